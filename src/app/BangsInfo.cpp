/*
 * Measures the screen's size, its orientation and the margins outside the safe area, and keeps
 * them in static fields until the next measurement. GetBangsInfo first runs the branch for the
 * platform's name, then may replace the top margin on a vertical screen. Phones and desktops read
 * their size from different Screen calls but share the margin and orientation steps, which work on
 * the stored size, so it has to be set first.
 */
#include "app/BangsInfo.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/GameInfoBase.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "core/state/ProgramState.h"
#include "platform/device/Device.h"
#include "platform/scene/Screen.h"

namespace tez {

namespace {

int32_t Truncate(float value) {
    return NumberUtils::TruncToInt(value);
}

}  // namespace

std::string_view SystemOSTypeName(SystemOSType type) {
    switch (type) {
        case SystemOSType::Windows:
            return "Windows";
        case SystemOSType::Android:
            return "Android";
        case SystemOSType::iOS:
            return "iOS";
        case SystemOSType::MacOS:
            return "MacOS";
        case SystemOSType::WebGL:
            return "WebGL";
        case SystemOSType::WXMiniGame:
            return "WXMiniGame";
        case SystemOSType::HarmonyNext:
            return "HarmonyNext";
    }
    // Reached for a value that has no case above, which an enum variable can hold.
    return "Windows";
}

void BangsInfo::GetBangsInfo() {
    GetBangsInfo_Run();
    // The measurement has to come first: it sets the orientation tested here, and it would
    // overwrite a TOP set earlier. gameInfo is tested before the cookie mode is asked for.
    if (screenOrientationType == ScreenOrientationType::VerticalScreen && GameInfoBase::gameInfo &&
        GameInfoBase::GetCookieTopMode() == 1) {
        // Replaces the measured margin and does not add to it.
        TOP = Truncate(translateCmToPx(0.7f));
    }
}

void BangsInfo::GetBangsInfo_Run() {
    const std::string_view platformName = platform::Device::PlatformName();
    Logger::Info("[BangsInfo] operatingSystem = " + platform::Device::OperatingSystem());
    Logger::Info("[BangsInfo] platform = " + std::string(platformName));
    caseDesktop = false;
    std::string name(platformName);
    // Lower case makes the searches below ignore case, so "Mac OS X" matches "mac os". The
    // unsigned char parameter matters because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("android") != std::string::npos) {
        GetBangs_Android();
    } else if (name.find("ios") != std::string::npos) {
        GetBangs_iOS();
    } else {
        // Another desktop system keeps the type of the last measurement.
        if (name.find("windows") != std::string::npos) {
            systemOSType = SystemOSType::Windows;
            Logger::Info("[BangsInfo] systemOSType = Windows");
        } else if (name.find("mac os") != std::string::npos) {
            systemOSType = SystemOSType::MacOS;
            Logger::Info("[BangsInfo] systemOSType = MacOS");
        }
        // Set for every name without "android" or "ios" in it, including names that match no known
        // system.
        caseDesktop = true;
        GetBangs_Desktop();
    }
}

void BangsInfo::GetBangs_Phone(SystemOSType type) {
    systemOSType = type;
    SCREEN_WIDTH = platform::Screen::SystemWidth();
    SCREEN_HEIGHT = platform::Screen::SystemHeight();
    CaseScreenOrientationType();
    GetBangs_SafeArea();
}

void BangsInfo::GetBangs_Android() {
    GetBangs_Phone(SystemOSType::Android);
}

void BangsInfo::GetBangs_iOS() {
    GetBangs_Phone(SystemOSType::iOS);
}

void BangsInfo::GetBangs_Desktop() {
    SCREEN_WIDTH = platform::Screen::width();
    SCREEN_HEIGHT = platform::Screen::height();
    TOP = BOTTOM = LEFT = RIGHT = 0;
    GetBangs_SafeArea();
    CaseScreenOrientationType();
}

void BangsInfo::GetBangs_SafeArea() {
    const platform::Rect area = platform::Screen::SafeArea();
    // The area's y counts from the bottom edge. With a height of 2400, y = 60 and an area height
    // of 2240, TOP is 2400 - 2300 = 100 and BOTTOM is 60. An area that fills the screen gives four
    // zeros.
    LEFT = Truncate(area.x);
    RIGHT = Truncate(static_cast<float>(SCREEN_WIDTH) - (area.x + area.width));
    TOP = Truncate(static_cast<float>(SCREEN_HEIGHT) - (area.y + area.height));
    BOTTOM = Truncate(area.y);
}

void BangsInfo::CaseScreenOrientationType() {
    // A square screen counts as horizontal, since 1000 < 1000 is false.
    screenOrientationType = SCREEN_WIDTH < SCREEN_HEIGHT ? ScreenOrientationType::VerticalScreen
                                                         : ScreenOrientationType::HorizontalScreen;
}

void BangsInfo::ResetForTests() {
    SCREEN_WIDTH = SCREEN_HEIGHT = 0;
    TOP = BOTTOM = LEFT = RIGHT = 0;
    systemOSType = SystemOSType::Windows;
    // Agrees with the zero size above, for which the orientation test also gives horizontal.
    screenOrientationType = ScreenOrientationType::HorizontalScreen;
    caseDesktop = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"BangsInfo.ResetForTests", [] { BangsInfo::ResetForTests(); }};
}  // namespace

}  // namespace tez
