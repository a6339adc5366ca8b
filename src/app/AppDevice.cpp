/*
 * Gathers the device record, the screen measurement and the engine's orientation into one lazily
 * made instance plus static state. Init measures through BangsInfo first, then takes the SDK
 * layer's record and copies the measured types. SetCutoutSizeAndStatusBarHeight stores the insets
 * and sizes, and the width and height getters fall back from the applied value to a cached engine
 * value, with 0 standing for "none yet". The orientation functions translate between the app's
 * enum and the engine's.
 */
#include "app/AppDevice.h"

#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/net/HostAddress.h"
#include "platform/scene/Screen.h"

namespace tez {

using platform::Screen;
using platform::ScreenOrientation;

// Works on its own copy, so the caller's record stays as it was. The list names the fields by
// hand: a text field added to DeviceInfo stays empty unless it is added here too.
DeviceInfo DeviceInfoWithNulls(DeviceInfo info) {
    for (std::string* field :
         {&info.deviceId, &info.deviceName, &info.deviceType, &info.appVersion, &info.osVersion,
          &info.networkName, &info.operatorName, &info.packageName, &info.platform}) {
        if (field->empty()) *field = "null";
    }
    return info;
}

AppDevice& AppDevice::Instance() {
    // The pointer is set before Init runs, so a nested call to Instance during Init gets this
    // object instead of making a second one.
    if (!instance_) {
        instance_ = std::make_unique<AppDevice>();
        instance_->Init();
    }
    return *instance_;
}

void AppDevice::Init() {
    Logger::Info("[AppDevice] Init force BangsInfo.GetBangsInfo();");
    // Must come before the device record is taken: RawFacts reports the system type that this
    // measurement leaves in BangsInfo.
    BangsInfo::GetBangsInfo();
    dpi = Screen::Dpi();
    os.clear();
    // Assigns the DeviceInfo base part only; dpi and os belong to the derived class and keep their
    // values.
    static_cast<DeviceInfo&>(*this) = DeviceInfoWithNulls(SDKManager::GetDeviceInfo());
    systemOSType = BangsInfo::systemOSType;
    screenOrientationType = BangsInfo::screenOrientationType;
    Logger::Info("[AppDevice] Init systemOSType = " + std::string(SystemOSTypeName(systemOSType)));
}

void AppDevice::SetCutoutSizeAndStatusBarHeight(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                                int32_t sWidth, int32_t sHeight) {
    Logger::Info(
        "[AppDevice] SetCutoutSizeAndStatusBarHeight left = {0} right = {1} top = {2} bottom = {3} "
        "sWidth = {4} sHeight = {5}",
        left, right, top, bottom, sWidth, sHeight);
    // Stored as given, without a range check. Example: left 90, right 0 and sWidth 2400 give a
    // canvas width of 2400 - (90 + 0) = 2310.
    LEFT_ = left;
    RIGHT_ = right;
    TOP_ = top;
    BOTTOM_ = bottom;
    S_WIDTH_ = sWidth;
    S_HEIGHT_ = sHeight;
    // In 64 bits: a hostile or broken measurement must not overflow the subtraction.
    _canvasWidth = static_cast<int32_t>(static_cast<int64_t>(sWidth) - (static_cast<int64_t>(left) + right));
    _canvasHeight =
        static_cast<int32_t>(static_cast<int64_t>(sHeight) - (static_cast<int64_t>(top) + bottom));
    Logger::Info("[AppDevice] _LEFT = {0} _RIGHT = {1} _TOP = {2} _BOTTOM = {3}", LEFT_.Get(), RIGHT_.Get(),
                 TOP_.Get(), BOTTOM_.Get());
    Logger::Info("[AppDevice] __S_WIDTH = {0} __S_HEIGHT = {1} _canvasWidth = {2} _canvasHeight = {3}",
                 S_WIDTH_.Get(), S_HEIGHT_.Get(), _canvasWidth.Get(), _canvasHeight.Get());
    // Drops the cached engine size, so that if the applied size is 0 the next getter asks the
    // engine again.
    _staticScreenWidth = 0;
    _staticScreenHeight = 0;
}

int32_t AppDevice::ScreenWidth() {
    if (S_WIDTH_ != 0) return S_WIDTH_;
    if (_staticScreenWidth == 0) _staticScreenWidth = Screen::width();
    return _staticScreenWidth;
}

int32_t AppDevice::ScreenHeight() {
    if (S_HEIGHT_ != 0) return S_HEIGHT_;
    if (_staticScreenHeight == 0) _staticScreenHeight = Screen::height();
    return _staticScreenHeight;
}

// A result of 0 counts as unset, even with a size applied: width 100 with insets 60 and 40 leaves
// 0, so 100 is returned. The fallback is stored and stays until the next apply.
int32_t AppDevice::canvasWidth() {
    if (_canvasWidth == 0) _canvasWidth = ScreenWidth();
    return _canvasWidth;
}

int32_t AppDevice::canvasHeight() {
    if (_canvasHeight == 0) _canvasHeight = ScreenHeight();
    return _canvasHeight;
}

std::string AppDevice::GetIP() {
    return platform::HostAddress::FirstIPv4OfOwnHost();
}

ScreenOri AppDevice::CurrentOrientation() {
    switch (Screen::Orientation()) {
        case ScreenOrientation::Portrait:
            return ScreenOri::Portrait;
        case ScreenOrientation::PortraitUpsideDown:
            return ScreenOri::PortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft:
            return ScreenOri::LandscapeLeft;
        case ScreenOrientation::LandscapeRight:
            return ScreenOri::LandscapeRight;
    }
    // Reached only by a value outside the four cases, which then reads as portrait.
    return ScreenOri::Portrait;
}

// A value outside the four cases makes no request at all.
void AppDevice::RequestOrientation(ScreenOri orientation) {
    switch (orientation) {
        case ScreenOri::Portrait:
            Screen::RequestOrientation(ScreenOrientation::Portrait);
            return;
        case ScreenOri::PortraitUpsideDown:
            Screen::RequestOrientation(ScreenOrientation::PortraitUpsideDown);
            return;
        case ScreenOri::LandscapeLeft:
            Screen::RequestOrientation(ScreenOrientation::LandscapeLeft);
            return;
        case ScreenOri::LandscapeRight:
            Screen::RequestOrientation(ScreenOrientation::LandscapeRight);
            return;
    }
}

void AppDevice::StopAutoRotation() {
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        Screen::SetAutoRotateTo(o, false);
    }
}

// Takes the type from BangsInfo, not from this class's copy, which Init updates only after the SDK
// record is in. The values are positional and must follow the member order of SdkRawDeviceFacts.
SdkRawDeviceFacts AppDevice::RawFacts() {
    return SdkRawDeviceFacts{std::string(SystemOSTypeName(BangsInfo::systemOSType)),
                             platform::Application::version,
                             platform::Application::identifier,
                             platform::Device::OperatingSystem(),
                             std::string(platform::Device::PlatformName()),
                             platform::Device::Name()};
}

void AppDevice::Refresh() {
    // The first use measures already.
    if (Created())
        Instance().Init();
    else
        Instance();
    BangsInfo::GetBangsInfo();
}

void AppDevice::ResetForTests() {
    // The statics outlive the instance, so they are put back one by one to the initial values
    // given in the header.
    instance_.reset();
    LEFT_ = RIGHT_ = TOP_ = BOTTOM_ = 0;
    S_WIDTH_ = S_HEIGHT_ = 0;
    _canvasWidth = _canvasHeight = 0;
    _staticScreenWidth = _staticScreenHeight = 0;
    systemOSType = SystemOSType::Windows;
    screenOrientationType = ScreenOrientationType::HorizontalScreen;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"AppDevice.ResetForTests", [] { AppDevice::ResetForTests(); }};
}  // namespace

}  // namespace tez
