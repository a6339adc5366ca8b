// The device and application facts the client reports to its servers (the app-information form,
// the login requests), the cut-out insets and screen size the window framework applies, and the
// canvas size they leave. One instance, made on first use, which measures the device then; the
// insets change only through SetCutoutSizeAndStatusBarHeight. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/BangsInfo.h"
#include "app/GameInfoBase.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKManager.h"

namespace tez {

// The record with every empty value as the text "null", as the device facts keep it.
DeviceInfo DeviceInfoWithNulls(DeviceInfo info);

// The device record's fields (deviceId, deviceName, ... platform) are the instance's own, empty
// until Init.
class AppDevice : public DeviceInfo {
  public:
    // Made, and measured, on the first call.
    static AppDevice& Instance();
    // The first use made the instance.
    static bool Created() { return instance_ != nullptr; }

    // Measures the screen (BangsInfo) and takes the SDK layer's device record.
    void Init();

    // The facts as the device record of the form and the login requests.
    DeviceInfo Facts() const { return *this; }

    float dpi = 0;
    // Always empty.
    std::string os;

    // ---- the last applied measurement, 0 until one is. (Named LEFT_, S_WIDTH_, ...: a name
    // of an underscore and a capital is the compiler's.)
    static inline ProgramState<int32_t> LEFT_{"AppDevice.LEFT_", 0};
    static inline ProgramState<int32_t> RIGHT_{"AppDevice.RIGHT_", 0};
    static inline ProgramState<int32_t> TOP_{"AppDevice.TOP_", 0};
    static inline ProgramState<int32_t> BOTTOM_{"AppDevice.BOTTOM_", 0};
    static inline ProgramState<int32_t> S_WIDTH_{"AppDevice.S_WIDTH_", 0};
    static inline ProgramState<int32_t> S_HEIGHT_{"AppDevice.S_HEIGHT_", 0};
    static inline ProgramState<int32_t> _canvasWidth{"AppDevice._canvasWidth", 0};
    static inline ProgramState<int32_t> _canvasHeight{"AppDevice._canvasHeight", 0};
    // The engine's screen size, cached on first need.
    static inline ProgramState<int32_t> _staticScreenWidth{"AppDevice._staticScreenWidth", 0};
    static inline ProgramState<int32_t> _staticScreenHeight{"AppDevice._staticScreenHeight", 0};
    static inline ProgramState<SystemOSType> systemOSType{"AppDevice.systemOSType", SystemOSType::Windows};
    static inline ProgramState<ScreenOrientationType> screenOrientationType{
        "AppDevice.screenOrientationType", ScreenOrientationType::HorizontalScreen};

    // Applies a measurement (pixels): the insets, the screen size and the canvas they leave;
    // the engine's screen size is read afresh after it.
    static void SetCutoutSizeAndStatusBarHeight(int32_t left, int32_t right, int32_t top, int32_t bottom,
                                                int32_t sWidth, int32_t sHeight);
    // The applied size; before one is applied, the engine's, read once and kept.
    static int32_t ScreenWidth();
    static int32_t ScreenHeight();
    // The applied canvas; while none is, the screen size (then kept).
    static int32_t canvasWidth();
    static int32_t canvasHeight();
    static int32_t canvasX() { return LEFT_; }
    static int32_t canvasY() { return TOP_; }
    static int32_t RIGHT() { return RIGHT_; }
    static int32_t canvasTopGap() { return TOP_; }
    static int32_t canvasBottomGap() { return BOTTOM_; }
    static bool CaseWindowSystem() { return systemOSType == SystemOSType::Windows; }
    // The first IPv4 address of the device's own host name; "" when there is none.
    static std::string GetIP();

    // The orientation facts and requests, as the game information reads and asks for them.
    static ScreenOri CurrentOrientation();
    static void RequestOrientation(ScreenOri orientation);
    // No turning by itself towards any of the four orientations.
    static void StopAutoRotation();
    // The engine's own facts before the SDK layer formats them.
    static SdkRawDeviceFacts RawFacts();
    // What the SDK layer runs at the end of its start: the facts taken again, the screen measured.
    static void Refresh();

    static void ResetForTests();

  private:
    static inline ProgramState<std::unique_ptr<AppDevice>> instance_{"AppDevice.instance_"};
};

}  // namespace tez
