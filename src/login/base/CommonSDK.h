// The generic Android SDK: its native functions by name with their argument records, and its
// answers (the callback records that SDK_Object hands on through SDKManager). All state is
// static. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKManager.h"

namespace tez {

class CommonSDK {
  public:
    // The one argument record of every outgoing call; cleared before each call that builds one.
    static inline TezJson::JsonData paramJson{TezJson::JsonType::Object};  // kept: renewed by the reset below
    // A copied default would share the object's contents.
    static inline StateReset paramJsonReset{"CommonSDK.paramJson",
                                            [] { paramJson = TezJson::JsonData(TezJson::JsonType::Object); }};
    // The SDK answered "SDKInit" with success.
    static inline ProgramState<bool> isInit{"CommonSDK.isInit", false};
    static inline ProgramState<std::string> openid{"CommonSDK.openid"};
    static inline ProgramState<std::string> sdkToken{"CommonSDK.sdkToken"};
    static inline ProgramState<std::string> sdkNick{"CommonSDK.sdkNick"};
    static inline ProgramState<std::string> sdkUserName{"CommonSDK.sdkUserName"};
    static inline ProgramState<std::string> channelUid{"CommonSDK.channelUid"};
    static inline ProgramState<int32_t> sdk_platform{"CommonSDK.sdk_platform", 1};
    // The record of the last successful SDK login; none after a failed login or a logout.
    static inline ProgramState<std::optional<TezJson::JsonData>> sdkLoginJson{"CommonSDK.sdkLoginJson"};
    // The player accepted the SDK's privacy dialog.
    static inline ProgramState<bool> isPrivace{"CommonSDK.isPrivace", false};

    static void initSDK(bool isAuto, bool isLog);
    static void login(int loginType, bool isContinueLogin);
    static void logout();
    static void onRoleCreate(const RoleReport& role);
    static void onRoleLogin(const RoleReport& role);
    static void onRoleLevelUp(const RoleReport& role);
    static void onRoleExitServer(const RoleReport& role);
    static void sdkExit();
    static void showGameCenter();
    static void hideAgeFitView();
    static void insideLogin();
    static void showPrivace();
    // Sends paramJson as the previous call left it.
    static void hideSplash();

    static void ProcessCallback(const TezJson::JsonData& json);

  private:
    static void Send(std::string_view funName);
    static void SendEmpty(std::string_view funName);
    static void SendRole(std::string_view funName, const RoleReport& role, std::string_view logPrefix);
    static void LoginSuccess(const TezJson::JsonData& json);
};

}  // namespace tez
