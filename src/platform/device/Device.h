// Facts about the device the game runs on, as the engine reports them: the operating system and
// its description, the build's platform name, whether the game runs in a window of a desktop
// system, the system memory, the device's model, name, kind and id, and the battery. Settable by
// the program and by tests (the screen's facts, orientation requests and auto-rotation are in
// scene/Screen.h). Main thread only.
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/state/ProgramState.h"

namespace tez::platform {

enum class OsKind { Android, IOS, Windows, MacOS, Linux, Web, Harmony };
enum class DeviceKind { Unknown, Handheld, Console, Desktop };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

class Device {
  public:
    // Android until set: the game's first platform.
    static OsKind Os() { return os_; }
    static void SetOs(OsKind os) { os_ = os; }
    // The game runs in a window of a desktop system (a desktop store build), not full screen on a
    // phone; false until set.
    static bool DesktopWindow() { return desktopWindow_; }
    static void SetDesktopWindow(bool desktop) { desktopWindow_ = desktop; }
    // Megabytes of system memory; 4096 until set, never below 0.
    static int SystemMemoryMB() { return systemMemoryMB_; }
    static void SetSystemMemoryMB(int megabytes) { systemMemoryMB_ = megabytes < 0 ? 0 : megabytes; }

    // The name the build was made for, fixed when the client is built: "android", "ios",
    // "windows", "mac os", "linux", "webgl" or "harmonynext", after the system kind.
    static std::string_view PlatformName();
    // The graphics interface the pictures are drawn with.
    static std::string_view GraphicsDeviceType() { return "Software (cairo)"; }

    // The engine's description of the operating system, e.g. "Android OS 13 / API-33 (TQ3A)";
    // "" until set (the device told nothing).
    static const std::string& OperatingSystem() { return operatingSystem_; }
    static void SetOperatingSystem(std::string text) { operatingSystem_ = std::move(text); }
    // The hardware model, the name the owner gave the device, and its unique id; "" until set.
    static const std::string& Model() { return model_; }
    static void SetModel(std::string model) { model_ = std::move(model); }
    static const std::string& Name() { return name_; }
    static void SetName(std::string name) { name_ = std::move(name); }
    static const std::string& UniqueId() { return uniqueId_; }
    static void SetUniqueId(std::string id) { uniqueId_ = std::move(id); }
    // A phone until set.
    static DeviceKind Kind() { return kind_; }
    static void SetKind(DeviceKind kind) { kind_ = kind; }

    // The charge from 0 to 1; -1 when the device cannot tell (so until set). A value outside
    // 0..1 or not a number reads -1.
    static float BatteryLevel() { return batteryLevel_; }
    static void SetBatteryLevel(float level) {
        batteryLevel_ = std::isfinite(level) && level >= 0.0f && level <= 1.0f ? level : -1.0f;
    }
    static BatteryStatus Battery() { return batteryStatus_; }
    static void SetBattery(BatteryStatus status) { batteryStatus_ = status; }

  private:
    static constexpr int kDefaultMemoryMB = 4096;
    static inline ProgramState<OsKind> os_{"Device.os_", OsKind::Android};
    static inline ProgramState<bool> desktopWindow_{"Device.desktopWindow_", false};
    static inline ProgramState<int> systemMemoryMB_{"Device.systemMemoryMB_", kDefaultMemoryMB};
    static inline ProgramState<std::string> operatingSystem_{"Device.operatingSystem_"};
    static inline ProgramState<std::string> model_{"Device.model_"};
    static inline ProgramState<std::string> name_{"Device.name_"};
    static inline ProgramState<std::string> uniqueId_{"Device.uniqueId_"};
    static inline ProgramState<DeviceKind> kind_{"Device.kind_", DeviceKind::Handheld};
    static inline ProgramState<float> batteryLevel_{"Device.batteryLevel_", -1.0f};
    static inline ProgramState<BatteryStatus> batteryStatus_{"Device.batteryStatus_", BatteryStatus::Unknown};
};

inline std::string_view Device::PlatformName() {
    switch (os_) {
        case OsKind::Android:
            return "android";
        case OsKind::IOS:
            return "ios";
        case OsKind::Windows:
            return "windows";
        case OsKind::MacOS:
            return "mac os";
        case OsKind::Linux:
            return "linux";
        case OsKind::Web:
            return "webgl";
        case OsKind::Harmony:
            return "harmonynext";
    }
    return "android";
}

}  // namespace tez::platform
