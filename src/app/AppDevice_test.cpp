/*
 * Checks how safe area, platform and top mode turn into insets, how the canvas follows from
 * applied insets, what the device record holds when facts are missing, and how orientation choices
 * reach the screen. The tests set values on Screen, Device or GameInfoBase, run a measurement or
 * an installed hook, and compare the static results. Because that state is static, they count on
 * starting from a reset one, as the assertion that no AppDevice exists yet shows.
 */
#include "app/AppDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BangsInfo.h"
#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/LaunchTestFixture.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

using platform::Device;
using platform::OsKind;
using platform::Rect;
using platform::Screen;
using platform::ScreenOrientation;

class DeviceFacts : public test::LaunchTest {
  protected:
    // GoogleTest constructs a new fixture for each test, so this runs again before each body.
    DeviceFacts() { CookieUtils::ForceInitDataList(nullptr); }
};

// The safe area is x, y, width, height with y counted from the bottom edge. For {0, 80, 1080,
// 2220} on a height of 2400 the bottom inset is 80 and the top one 2400 - 80 - 2220 = 100.
TEST_F(DeviceFacts, InsetsFromTheSafeAreaAndTheTopMode) {
    struct Case {
        const char* name;
        int width, height;
        Rect safeArea;
        bool gameInfo;
        int topMode;
        // Expected insets, in the order top, bottom, left, right. In the landscape case right is
        // 2400 - 90 - 2250 = 60; in the fractional one 2400 - 90.7 - 2250 = 59.3 becomes 59, and
        // the top 1080 - 0.5 - 1079 = 0.5 becomes 0.
        int top, bottom, left, right;
        ScreenOrientationType orientation;
    };
    using enum ScreenOrientationType;
    const Case cases[] = {
        {"the whole screen is safe", 1080, 2400, {0, 0, 1080, 2400}, true, 0, 0, 0, 0, 0, VerticalScreen},
        {"a portrait cut-out", 1080, 2400, {0, 80, 1080, 2220}, true, 0, 100, 80, 0, 0, VerticalScreen},
        // 0.7 cm at the 120 pixels per centimetre of the density before it is measured.
        {"top mode in portrait", 1080, 2400, {0, 80, 1080, 2220}, true, 1, 84, 80, 0, 0, VerticalScreen},
        {"top mode without the game information",
         1080,
         2400,
         {0, 80, 1080, 2220},
         false,
         1,
         100,
         80,
         0,
         0,
         VerticalScreen},
        {"never in landscape", 2400, 1080, {90, 0, 2250, 1080}, true, 1, 0, 0, 90, 60, HorizontalScreen},
        {"fractions truncate",
         2400,
         1080,
         {90.7f, 0.5f, 2250, 1079},
         true,
         0,
         0,
         0,
         90,
         59,
         HorizontalScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeArea(c.safeArea);
        // Without a game information object the stored top mode has no effect: that case keeps the
        // cut-out's 100 instead of 84.
        GameInfoBase::gameInfo = c.gameInfo ? std::make_shared<GameInfoBase>() : nullptr;
        GameInfoBase::SetCookieTopMode(c.topMode);
        BangsInfo::GetBangsInfo();
        EXPECT_EQ(BangsInfo::SCREEN_WIDTH, c.width);
        EXPECT_EQ(BangsInfo::SCREEN_HEIGHT, c.height);
        EXPECT_EQ(BangsInfo::TOP, c.top);
        EXPECT_EQ(BangsInfo::BOTTOM, c.bottom);
        EXPECT_EQ(BangsInfo::LEFT, c.left);
        EXPECT_EQ(BangsInfo::RIGHT, c.right);
        EXPECT_EQ(BangsInfo::screenOrientationType, c.orientation);
        // No case sets an operating system, so this is the one the fixture starts with.
        EXPECT_EQ(BangsInfo::systemOSType, SystemOSType::Android);
        EXPECT_FALSE(BangsInfo::caseDesktop);
    }
}

TEST_F(DeviceFacts, TopModeTakesTheWindowFrameworksCentimetres) {
    // The installed conversion takes the place of the default density: 0.7 cm * 160 = 112 pixels,
    // where the table above expects 0.7 * 120 = 84.
    BangsInfo::translateCmToPx.Install([](float cm) { return cm * 160.0f; });
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    GameInfoBase::SetCookieTopMode(1);
    Screen::SetSize(1080, 2400);
    BangsInfo::GetBangsInfo();
    EXPECT_EQ(BangsInfo::TOP, 112);
}

TEST_F(DeviceFacts, ThePlatformChoosesThePath) {
    struct Case {
        const char* name;
        OsKind os;
        SystemOSType type;
        bool desktop;
        int width, height;
    };
    // The Android and iOS paths read the display's own size, the desktop one the render size.
    const Case cases[] = {
        {"android", OsKind::Android, SystemOSType::Android, false, 1080, 2400},
        {"ios", OsKind::IOS, SystemOSType::iOS, false, 1080, 2400},
        {"windows", OsKind::Windows, SystemOSType::Windows, true, 1280, 720},
        {"mac os", OsKind::MacOS, SystemOSType::MacOS, true, 1280, 720},
        {"another desktop keeps the last type", OsKind::Linux, SystemOSType::MacOS, true, 1280, 720},
    };
    // The two sizes differ on purpose, so the width and height expected below show which of them a
    // platform's path has read.
    Screen::SetSystemSize(1080, 2400);
    Screen::SetSize(1280, 720);
    Screen::SetSafeArea({10, 0, 1260, 720});
    // The order of the cases matters: Linux sets no type of its own, so it expects the MacOS left
    // by the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device::SetOs(c.os);
        BangsInfo::GetBangsInfo();
        EXPECT_EQ(BangsInfo::systemOSType, c.type);
        EXPECT_EQ(BangsInfo::caseDesktop, c.desktop);
        EXPECT_EQ(BangsInfo::SCREEN_WIDTH, c.width);
        EXPECT_EQ(BangsInfo::SCREEN_HEIGHT, c.height);
        // The left inset comes from the safe area's x and is the same on the display-size and
        // render-size paths.
        EXPECT_EQ(BangsInfo::LEFT, 10);
    }
}

TEST_F(DeviceFacts, TheCanvasIsWhatTheInsetsLeave) {
    Screen::SetSize(1920, 1080);
    // Before any measurement is applied: the engine's size, read once.
    EXPECT_EQ(AppDevice::ScreenWidth(), 1920);
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(AppDevice::ScreenWidth(), 1920) << "kept until a measurement is applied";

    // From here the applied size wins over the cached 1920: the canvas is 2400 - (90 + 0) = 2310
    // wide and, with no vertical insets, the full 1080 high.
    AppDevice::SetCutoutSizeAndStatusBarHeight(90, 0, 0, 0, 2400, 1080);
    EXPECT_EQ(AppDevice::canvasWidth(), 2310);
    EXPECT_EQ(AppDevice::canvasHeight(), 1080);
    EXPECT_EQ(AppDevice::canvasX(), 90);
    EXPECT_EQ(AppDevice::ScreenWidth(), 2400);
    EXPECT_EQ(AppDevice::ScreenHeight(), 1080);
    EXPECT_TRUE(log.Contains("_canvasWidth = 2310"));

    // Now the vertical insets count: 2400 - (100 + 80) = 2220.
    AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 100, 80, 1080, 2400);
    EXPECT_EQ(AppDevice::canvasHeight(), 2220);
    EXPECT_EQ(AppDevice::canvasTopGap(), 100);
    EXPECT_EQ(AppDevice::canvasBottomGap(), 80);

    // Insets that leave nothing: the canvas falls back to the screen.
    AppDevice::SetCutoutSizeAndStatusBarHeight(0, 0, 0, 0, 0, 0);
    // Set after the apply, yet still seen, because the apply only clears the cache and the engine
    // is asked on the next getter call.
    Screen::SetSize(800, 600);
    EXPECT_EQ(AppDevice::canvasWidth(), 800) << "the engine's size is read afresh after an apply";
}

TEST_F(DeviceFacts, FactsTheSdkLayerLacksReadNull) {
    Device::SetOperatingSystem("Android OS 13 / API-33 (TQ3A)");
    platform::Application::version.clear();
    // Must be set before the first Instance call, since Init reads the density once into dpi.
    Screen::SetDpi(400);
    // An instance left over from another test would have been measured with other values, so the
    // test stops here if there is one.
    ASSERT_FALSE(AppDevice::Created());
    AppDevice& device = AppDevice::Instance();
    EXPECT_TRUE(log.Contains("[AppDevice] Init force BangsInfo.GetBangsInfo();"));
    EXPECT_TRUE(log.Contains("[AppDevice] Init systemOSType = Android"));
    EXPECT_EQ(device.dpi, 400.0f);
    EXPECT_EQ(device.os, "");
    EXPECT_EQ(device.deviceId, "null");
    EXPECT_EQ(device.deviceName, "null");
    EXPECT_EQ(device.appVersion, "null");
    EXPECT_EQ(device.networkName, "null");
    EXPECT_EQ(device.operatorName, "null");
    EXPECT_EQ(device.deviceType, "android");
    // Only the version number is kept from "Android OS 13 / API-33 (TQ3A)".
    EXPECT_EQ(device.osVersion, "13");
    // Compared with the engine's identifier rather than a literal, so the check holds whatever the
    // identifier is.
    EXPECT_EQ(device.packageName, platform::Application::identifier);
    EXPECT_EQ(device.platform, "android");
    EXPECT_EQ(AppDevice::systemOSType, SystemOSType::Android);
    EXPECT_FALSE(AppDevice::CaseWindowSystem());
    EXPECT_EQ(&AppDevice::Instance(), &device) << "one instance";
}

TEST_F(DeviceFacts, OrientationRequestsReachTheScreen) {
    GameInfoBase info;
    Screen::SetSize(1080, 2400);
    // A fresh install stays in portrait; nothing was chosen to repeat.
    GameInfoBase::AdjustOri();
    EXPECT_TRUE(Screen::OrientationRequests().empty());

    // Choice 1 stands for landscape left and, further down, 5 for landscape right; each has to
    // pass through the hook that ends in AppDevice::RequestOrientation.
    GameInfoBase::SetScreenOri(1);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 2400) << "the screen turned";
    EXPECT_EQ(GameInfoBase::GetScreenOri(), 1);
    // Shown already: not asked again.
    GameInfoBase::AdjustOri();
    // The single entry is the one SetScreenOri made; AdjustOri added none because the screen
    // already matched.
    EXPECT_EQ(Screen::OrientationRequests().size(), 1u);

    GameInfoBase::SetScreenOri(5);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    // Upside down is not the portrait that was chosen.
    GameInfoBase::SetCookie(0);
    // Turns the screen without a request, so the portrait request checked next can only come from
    // AdjustOri.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    GameInfoBase::AdjustOri();
    EXPECT_EQ(Screen::OrientationRequests().back(), ScreenOrientation::Portrait);

    GameInfoBase::stopAutoRotation();
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        EXPECT_FALSE(Screen::AutoRotateTo(o));
    }
}

TEST_F(DeviceFacts, TheSdkStartMeasuresTheDevice) {
    Screen::SetSize(1080, 2400);
    Screen::SetSystemSize(1080, 2400);
    // Calls the hook the way the SDK layer does. It leads to AppDevice::Refresh, which makes the
    // instance when there is none.
    SDKManager::refreshDevice();
    ASSERT_TRUE(AppDevice::Created());
    EXPECT_EQ(BangsInfo::screenOrientationType, ScreenOrientationType::VerticalScreen);
    // Checks the copy in AppDevice as well as the source in BangsInfo: the two are separate
    // states, and Init carries the value over.
    EXPECT_EQ(AppDevice::screenOrientationType, ScreenOrientationType::VerticalScreen);
    // The SDK layer's device record reads the measured type and the engine's facts.
    EXPECT_EQ(SDKManager::GetDeviceInfo().deviceType, "android");
    EXPECT_EQ(SDKManager::GetDeviceInfo().platform, "android");
}

}  // namespace
}  // namespace tez
