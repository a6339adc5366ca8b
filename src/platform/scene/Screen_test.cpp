/*
 * Checks the screen's set and derived values, how a turn changes them, and the device facts reset
 * along with them. The values are static and outlive a test body, so what one step sets is still
 * there for the next. Tests that begin by reading defaults need fresh program state on entry.
 * ProgramStateBase::ResetAllForTests brings the defaults back, between the cases of the turn test
 * and as the subject of the last one.
 */
#include "platform/scene/Screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/device/Device.h"

namespace tez::platform {
namespace {

TEST(ScreenTest, SafeAreaStaysInsideTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        Rect set;
        Rect read;
    };
    // Each axis is clipped alone. From 80, a height of 3000 ends at 3080 and is cut at 2400,
    // leaving 2320; from -50, a width of 1000 ends at 950. An area beyond the right edge collapses
    // to width 0 at x 1920 but keeps its height of 100.
    const Case cases[] = {
        {"inside", 1080, 2400, {0, 80, 1080, 2220}, {0, 80, 1080, 2220}},
        {"past the top edge", 1080, 2400, {0, 80, 1080, 3000}, {0, 80, 1080, 2320}},
        {"left of the screen", 1920, 1080, {-50, 0, 1000, 1080}, {0, 0, 950, 1080}},
        {"outside altogether", 1920, 1080, {3000, 0, 100, 100}, {1920, 0, 0, 100}},
        {"not a number: the whole screen", 1920, 1080, {0, 0, std::nanf(""), 10}, {0, 0, 1920, 1080}},
    };
    // No reset between the cases: the last one follows a set area, so it also shows that a bad
    // area drops the earlier one instead of leaving it in force.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeArea(c.set);
        EXPECT_EQ(Screen::SafeArea(), c.read);
    }
    // A screen that shrinks takes the safe area with it; cleared, it is the whole screen again.
    Screen::SetSafeArea({100, 0, 1820, 1080});
    // Only the size changes here, so the clipping has to happen on reading: the right edge at 1920
    // is cut to 1280, which leaves 1180 from x 100.
    Screen::SetSize(1280, 720);
    EXPECT_EQ(Screen::SafeArea(), (Rect{100, 0, 1180, 720}));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1280, 720}));
}

TEST(ScreenTest, FactsFollowTheSizeUntilSet) {
    // Nothing is set yet: landscape-left comes from the default 1920x1080, and the system width
    // from the screen width.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SystemWidth(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi() / 2.54f, 120.0f) << "120 dots per centimetre";
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SystemHeight(), 2400);

    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    Screen::SetSystemSize(1440, 3200);
    // This size alone would read as plain portrait with a system size of 720x1600, so the checks
    // below show that set values win over derived ones.
    Screen::SetSize(720, 1600);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::SystemWidth(), 1440);
    EXPECT_EQ(Screen::SystemHeight(), 3200);

    Screen::SetSize(-5, 10);
    EXPECT_EQ(Screen::width(), 0);
    // A NaN that was stored would fail the check too, as it equals nothing, not even itself.
    for (float dpi : {0.0f, -3.0f, std::nanf("")}) {
        Screen::SetDpi(dpi);
        EXPECT_EQ(Screen::Dpi(), 0.0f) << dpi;
    }
}

TEST(ScreenTest, SetResolutionRendersAtTheSizeAndKeepsTheRequest) {
    EXPECT_FALSE(Screen::LastResolutionRequest().has_value());
    // Set first on purpose: an unset system width would follow the resolution and read 1536 at the
    // end.
    Screen::SetSystemSize(2400, 1080);
    Screen::SetResolution(1536, 691, false);
    EXPECT_EQ(Screen::width(), 1536);
    EXPECT_EQ(Screen::height(), 691);
    EXPECT_FALSE(Screen::FullScreen());
    // An empty optional never equals a plain value, so this also checks that a request is there.
    EXPECT_EQ(Screen::LastResolutionRequest(), (ResolutionRequest{1536, 691, false}));
    EXPECT_EQ(Screen::SystemWidth(), 2400) << "the display keeps its own size";
}

TEST(ScreenTest, AnOrientationRequestTurnsTheScreen) {
    using O = ScreenOrientation;
    struct Case {
        const char* name;
        int width, height;
        O request;
        int widthAfter, heightAfter;
        bool safeAreaKept;
    };
    // The sides swap when the asked shape differs from the present one. 1080x2400 asked for
    // landscape becomes 2400x1080; 2400x1080 asked for landscape-right has the right shape
    // already, so its sides and safe area stay.
    const Case cases[] = {
        {"portrait phone to landscape", 1080, 2400, O::LandscapeLeft, 2400, 1080, false},
        {"landscape phone to portrait", 2400, 1080, O::Portrait, 1080, 2400, false},
        {"landscape left to right keeps the sides", 2400, 1080, O::LandscapeRight, 2400, 1080, true},
        {"portrait to upside down keeps the sides", 1080, 2400, O::PortraitUpsideDown, 1080, 2400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramStateBase::ResetAllForTests();  // each case on a fresh screen
        Screen::SetSize(c.width, c.height);
        // With a system size set, the turn has to swap it as well; unset, it would just mirror the
        // screen's sides.
        Screen::SetSystemSize(c.width, c.height);
        Screen::SetSafeArea({0, 80, 100, 100});
        Screen::RequestOrientation(c.request);
        EXPECT_EQ(Screen::Orientation(), c.request);
        EXPECT_EQ(Screen::width(), c.widthAfter);
        EXPECT_EQ(Screen::height(), c.heightAfter);
        EXPECT_EQ(Screen::SystemWidth(), c.widthAfter);
        EXPECT_EQ(Screen::SystemHeight(), c.heightAfter);
        // The y edge tells the two outcomes apart: 80 lies inside either shape and survives
        // clipping, while a cleared area reads as the whole screen, whose y is 0.
        EXPECT_EQ(Screen::SafeArea().y == 80, c.safeAreaKept);
        // Exactly one request, because the reset at the top of the loop emptied the list.
        EXPECT_EQ(Screen::OrientationRequests(), std::vector<O>({c.request}));
    }
}

TEST(ScreenTest, AutoRotationIsKeptPerOrientation) {
    const ScreenOrientation all[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                     ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
    for (ScreenOrientation o : all) EXPECT_TRUE(Screen::AutoRotateTo(o));
    Screen::SetAutoRotateTo(ScreenOrientation::PortraitUpsideDown, false);
    EXPECT_FALSE(Screen::AutoRotateTo(ScreenOrientation::PortraitUpsideDown));
    // The neighbours are read again to show that one flag changed and not the whole set.
    EXPECT_TRUE(Screen::AutoRotateTo(ScreenOrientation::Portrait));
    EXPECT_TRUE(Screen::AutoRotateTo(ScreenOrientation::LandscapeRight));
}

TEST(ScreenTest, DeviceFactsAndBattery) {
    EXPECT_EQ(Device::OperatingSystem(), "");
    EXPECT_EQ(Device::Kind(), DeviceKind::Handheld);
    EXPECT_EQ(Device::BatteryLevel(), -1.0f) << "unknown until the device tells";
    const struct {
        OsKind os;
        const char* name;
    } platforms[] = {{OsKind::Android, "android"},    {OsKind::IOS, "ios"},     {OsKind::Windows, "windows"},
                     {OsKind::MacOS, "mac os"},       {OsKind::Linux, "linux"}, {OsKind::Web, "webgl"},
                     {OsKind::Harmony, "harmonynext"}};
    for (const auto& p : platforms) {
        SCOPED_TRACE(p.name);
        Device::SetOs(p.os);
        EXPECT_EQ(Device::PlatformName(), p.name);
    }
    // Above 1, below 0 and not a number all read as the same -1 that stands for unknown.
    for (float level : {1.5f, -0.1f, std::nanf("")}) {
        Device::SetBatteryLevel(level);
        EXPECT_EQ(Device::BatteryLevel(), -1.0f) << level;
    }
    // A valid level is taken after refused ones.
    Device::SetBatteryLevel(0.25f);
    EXPECT_EQ(Device::BatteryLevel(), 0.25f);
}

// Moves the facts off their defaults first, since a value still at its default would pass the
// checks after the reset without proving anything.
TEST(ScreenTest, AResetOfProgramStateRestoresScreenAndDeviceFacts) {
    Screen::SetResolution(100, 200, false);
    Screen::SetSafeArea({0, 10, 100, 100});
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetDpi(400);
    Screen::SetSystemSize(1, 2);
    Device::SetOs(OsKind::Windows);
    Device::SetDesktopWindow(true);
    // Negative memory reads 0, which also differs from the 4096 expected after the reset.
    Device::SetSystemMemoryMB(-1);
    EXPECT_EQ(Device::SystemMemoryMB(), 0);
    // The screen is 100x200 and thus portrait already, so nothing swaps and the safe area stays
    // set for the reset to clear. The request does replace landscape-right and adds an entry to
    // the list.
    Screen::RequestOrientation(ScreenOrientation::Portrait);
    Screen::SetAutoRotateTo(ScreenOrientation::Portrait, false);
    Device::SetOperatingSystem("Windows 11");
    Device::SetModel("m");
    Device::SetName("n");
    Device::SetUniqueId("id");
    Device::SetKind(DeviceKind::Desktop);
    Device::SetBatteryLevel(0.5f);
    Device::SetBattery(BatteryStatus::Charging);

    ProgramStateBase::ResetAllForTests();
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    // Needs both resets: the area gone and the size back at its default.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 304.8f);
    // The set 1x2 is forgotten, so the system width follows the screen width again.
    EXPECT_EQ(Screen::SystemWidth(), 1920);
    EXPECT_FALSE(Screen::LastResolutionRequest().has_value());
    // SetResolution above passed false, so true can only come from the reset.
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Device::Os(), OsKind::Android);
    EXPECT_FALSE(Device::DesktopWindow());
    EXPECT_EQ(Device::SystemMemoryMB(), 4096);
    EXPECT_TRUE(Screen::OrientationRequests().empty());
    EXPECT_TRUE(Screen::AutoRotateTo(ScreenOrientation::Portrait));
    EXPECT_EQ(Device::OperatingSystem() + Device::Model() + Device::Name() + Device::UniqueId(), "");
    EXPECT_EQ(Device::Kind(), DeviceKind::Handheld);
    EXPECT_EQ(Device::BatteryLevel(), -1.0f);
    EXPECT_EQ(Device::Battery(), BatteryStatus::Unknown);
}

}  // namespace
}  // namespace tez::platform
