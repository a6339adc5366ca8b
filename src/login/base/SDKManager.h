// The platform SDK layer as the shell drives it: its start routine, the device record the
// login requests send, logout and exit, the group-join call and the cut-out re-apply. The SDK
// itself is the native side (CommonSDK.h); what this layer needs of the shell above it (the
// launch configuration, the device measurement, the window framework) comes through the hooks
// below. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "platform/frame/Routine.h"
#include "platform/native/Application.h"

namespace tez {

// What the SDK layer reads of the launch configuration.
struct SdkLaunchFacts {
    std::string sdkType;
    std::string sdkInitPre;
    std::string appId;
    std::string appKey;
    std::string gameName;
    // The user agreement needs acceptance.
    bool hasXieyi = true;
};

// The device facts as the engine reports them, before the SDK layer's formatting.
struct SdkRawDeviceFacts {
    // The measured system type's name ("Android", "Windows", ...).
    std::string systemTypeName;
    // The installed application's version and identifier.
    std::string appVersion;
    std::string packageName;
    // The engine's operating-system description, e.g. "Android OS 13 / API-33 (...)".
    std::string operatingSystem;
    // The engine's platform name.
    std::string platform;
};

// The device record of the login requests and the app-information form.
struct SdkDeviceInfo {
    std::string deviceId;
    std::string deviceName;
    std::string deviceType;
    std::string appVersion;
    std::string osVersion;
    std::string networkName;
    std::string operatorName;
    std::string packageName;
    std::string platform;
};

class SDKManager {
  public:
    // The launch configuration; default: a record of defaults (no SDK, agreement needed).
    static inline ServiceHook<SdkLaunchFacts()> launchFacts{"SDKManager.launchFacts",
                                                            [] { return SdkLaunchFacts{}; }};
    // Measures the device again (AppDevice.Init, BangsInfo.GetBangsInfo); default: nothing.
    static inline ServiceHook<void()> refreshDevice{"SDKManager.refreshDevice", [] {}};
    // The engine's device facts; default: all empty (nothing measured).
    static inline ServiceHook<SdkRawDeviceFacts()> rawDeviceFacts{"SDKManager.rawDeviceFacts",
                                                                   [] { return SdkRawDeviceFacts{}; }};
    // Applies the fresh measurement to the UI (UIClass.ResetDeviceCutout), forced or not;
    // default: nothing.
    static inline ServiceHook<void(bool force)> resetDeviceCutout{"SDKManager.resetDeviceCutout",
                                                                  [](bool) {}};
    // RU3CommonFunc.TryQuit(force); default: the application quits.
    static inline ServiceHook<void(bool force)> tryQuit{"SDKManager.tryQuit", [](bool) {
                                                             platform::Application::Quit();
                                                         }};
    // A confirm window with the text of the language key, quitting on confirm; default: nothing
    // (no window framework yet).
    static inline ServiceHook<void(const std::string& textKey)> confirmQuit{"SDKManager.confirmQuit",
                                                                            [](const std::string&) {}};

    // Set while an account is signed in through the SDK.
    static inline bool accountSignedIn = false;
    // The channel SDK brings its own exit dialog ("quicksdk").
    static inline bool channelExitDialog = false;

    // Starts the SDK (OnStart), runs its initialisation; with sdkInitPre "1" logs the account in
    // and waits, once per frame, for the login result; then measures the device.
    static platform::Routine InitSDK();
    static void OnStart();
    // False when the bridge could not pass the call on.
    static bool OnLogin();
    static SdkDeviceInfo GetDeviceInfo();
    static void LogoutClear();
    static void OnExit(bool forceQuit);
    static void OnJoinQQ(const std::string& key);
    static void OnRelease();
    static void ResetDeviceCutout(bool force);

    // The osVersion rule: up to the first "/", letters removed, trimmed.
    static std::string OsVersionOf(const std::string& operatingSystem);

    static void ResetForTests();
};

}  // namespace tez
