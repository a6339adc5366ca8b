// The one switch through which the client reaches the platform SDK that the launch
// configuration's sdkType names: its start, login, logout and exit, the role reports, the routing
// of its callbacks, the device record and the screen cut-out. What this layer needs of the
// libraries above it (the launch configuration, the device measurement, the role data, the
// windows, the logout) comes through the hooks below. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKBasic.h"
#include "login/base/SDKLoginCheck.h"
#include "platform/frame/Routine.h"
#include "platform/native/Application.h"

namespace tez {

class ChannelSdkManager;

class SDK_Object;

// What the SDK layer reads of the launch configuration.
struct SdkLaunchFacts {
    std::string sdkType;
    std::string sdkInitPre;
    std::string appId;
    std::string appKey;
    std::string gameName;
    std::string source;
    // The user agreement needs acceptance.
    bool hasXieyi = true;
    // The configuration exists.
    bool exists = false;
};

// The device facts as the engine reports them, before the SDK layer's formatting.
struct SdkRawDeviceFacts {
    // The measured system type's member name ("Android", "Windows", ...).
    std::string systemTypeName;
    // The installed application's version and identifier.
    std::string appVersion;
    std::string packageName;
    // The engine's operating-system description, e.g. "Android OS 13 / API-33 (...)".
    std::string operatingSystem;
    // The engine's platform name.
    std::string platform;
    std::string deviceName;
    std::string hostName;
    // "NotReachable", "5G_4G_3G", "wifi" or "".
    std::string reachability;
};

// The device record of the login requests and the app-information form.
struct DeviceInfo {
    DeviceInfo() = default;
    // The values a record fills by itself, before GetDeviceInfo replaces them.
    explicit DeviceInfo(const SdkRawDeviceFacts& raw);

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

// The role's values that the role reports send.
struct SdkRoleFacts {
    int64_t regTimestamp = 0;
    std::string nick;
    int64_t power = 0;
    int64_t gold = 0;
    // The wealth amount of type 9 "gold".
    int64_t goldWealth = 0;
    // The current server timestamp.
    int64_t serverTimestamp = 0;
};

// The role report record, every value a text.
struct RoleReport {
    std::string roleCreateTime;
    std::string roleId;
    std::string roleLv;
    std::string roleName;
    std::string serverId;
    std::string serverName;
    std::string vipLv = "0";
    std::string power;
    std::string ownerMoney;
    std::string party;
    std::string circleLv = "0";
};

class SDKManager {
  public:
    // "CLIENT_RES_COPY" as the default hooks keep it, without a settings store.
    static inline ProgramState<int64_t> clientResCopyKept{"SDKManager.clientResCopyKept", 0};

    // The launch configuration; default: none (no SDK, agreement needed).
    static inline ServiceHook<SdkLaunchFacts()> launchFacts{"SDKManager.launchFacts",
                                                            [] { return SdkLaunchFacts{}; }};
    // AppDevice.Init then BangsInfo.GetBangsInfo; default: nothing.
    static inline ServiceHook<void()> refreshDevice{"SDKManager.refreshDevice", [] {}};
    // The engine's device facts; default: all empty (nothing measured).
    static inline ServiceHook<SdkRawDeviceFacts()> rawDeviceFacts{"SDKManager.rawDeviceFacts",
                                                                  [] { return SdkRawDeviceFacts{}; }};
    // The cut-out steps after the re-read: the insets into AppDevice, UiConfig.ResetCustScreen,
    // TezSceneBase.SetLH; default: nothing.
    static inline ServiceHook<void(bool force)> resetDeviceCutout{"SDKManager.resetDeviceCutout",
                                                                  [](bool) {}};
    // RU3CommonFunc.TryQuit(force); default: the application quits.
    static inline ServiceHook<void(bool force)> tryQuit{"SDKManager.tryQuit",
                                                        [](bool) { platform::Application::Quit(); }};
    // A confirmation box with the text of the language key, running onConfirm on confirm; default:
    // nothing (no window framework yet).
    static inline ServiceHook<void(const std::string& textKey, std::function<void()> onConfirm)> confirmQuit{
        "SDKManager.confirmQuit", [](const std::string&, std::function<void()>) {}};
    // A message box with the text (common window, no title, no action); default: nothing.
    static inline ServiceHook<void(const std::string& text)> showMsg{"SDKManager.showMsg",
                                                                     [](const std::string&) {}};
    // ApplicationLogout.LogoutToUIDLogin; default: nothing (no logout sequence yet).
    static inline ServiceHook<void()> logoutToUidLogin{"SDKManager.logoutToUidLogin", [] {}};
    // The role's values for the reports; default: all zero (no role data).
    static inline ServiceHook<SdkRoleFacts()> roleFacts{"SDKManager.roleFacts",
                                                        [] { return SdkRoleFacts{}; }};
    // The role's level in the reports (LoginManager.GetLevel); default: 0.
    static inline ServiceHook<int32_t()> roleLevel{"SDKManager.roleLevel", [] { return 0; }};
    // The device-scope setting "CLIENT_RES_COPY", read and written; default: kept here.
    static inline ServiceHook<int64_t()> clientResCopy{"SDKManager.clientResCopy",
                                                       [] { return clientResCopyKept.Get(); }};
    static inline ServiceHook<void(int64_t)> setClientResCopy{"SDKManager.setClientResCopy",
                                                              [](int64_t v) { clientResCopyKept = v; }};
    // Opens a window by name without a parameter record; default: nothing (no window framework).
    static inline ServiceHook<void(const std::string& modName)> openMod{"SDKManager.openMod",
                                                                        [](const std::string&) {}};

    // Copied from the launch configuration when the SDK init runs.
    static inline ProgramState<std::string> sdkType{"SDKManager.sdkType"};
    // The component of the scene object "SDK_Object", found at init.
    static inline ProgramState<SDK_Object*> SDK_ObjectObj{"SDKManager.SDK_ObjectObj", nullptr};
    // The running init time-out routine, or none.
    static inline ProgramState<platform::RoutineHandle> initCor{"SDKManager.initCor"};
    // The channel SDK brings its own exit dialog.
    static inline ProgramState<bool> isChannelHasExitDialog{"SDKManager.isChannelHasExitDialog", false};

    // The launch's SDK start; ends after the start (at most the init time-out) and the device
    // measurement.
    static platform::Routine InitSDK();
    // Copies sdkType and runs the per-type start to its end.
    static platform::Routine Init();
    static void OnLogin(SDKLoginCheck::LoginComplete loginComplete, bool isContinueLogin);
    // OnLogin starts a login for the configured sdkType on this build: false for no SDK, "pc_q",
    // "android_phone" or an unknown type, and for an SDK object or glue not started.
    static bool HasLogin();
    // The SDK logout; the routine ends when the logout step returns.
    static platform::Routine OnLogout();
    static void LogoutClear();
    static void OnExit(bool forceQuit);
    static void OnRelease();
    static void OnCreateRoleLog();
    static void OnRoleLogEnter();
    static void OnRoleLevelUpLog();
    static void OnJoinQQ(const std::string& qKey);
    static void ProcessSDKCallback(const TezJson::JsonData& json);
    static void ResetDeviceCutout(bool force);
    static DeviceInfo GetDeviceInfo();
    // The part before the first "/", every ASCII letter removed, trimmed.
    static std::string filterSystemverson(const std::string& osStr);
    static std::string GetSDKOpenId();
    static std::string GetRealFinalPlatform(const std::string& platformId, const std::string& gameId);
    static bool ShowPrivace();
    static void OnLoginSuccessLog(const TezJson::JsonData* obj);
    static bool IsNewClient();
    static platform::Routine CopyToPersistant();

    // The role report record of the generic bridge ("0" party) or the channel glue ("" party).
    static RoleReport GatherRoleReport(bool channelGlue);
    // The phone-OS role map, in its key order.
    static SDKBasic::RoleMap PhoneOsRoleMap();

    // No effect.
    static void OnAccountRegister() {}
    static void OnAccountLogin() {}
    static void OnAccountLogout() {}
    static void OnSelectServerLog() {}
    static void OnEnterGameLog() {}
    static void OnContact() {}
    static void showAds() {}
    // Never calls its callback.
    static void checkChat(const std::string& /*content*/, std::function<void(bool)> /*checkMsgCallback*/) {}

    // A JSON text with the value of every "sdk_token" masked.
    static std::string MaskedJson(const TezJson::JsonData& json);

  private:
    static platform::Routine PerTypeStart();
    static platform::Routine InitTimeOutIE();
    static ChannelSdkManager* ChannelGlue();
};

}  // namespace tez
