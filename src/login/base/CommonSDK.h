// The generic Android SDK: its native functions by name with their argument records, and its
// answers (the callback records that SDK_Object hands on through SDKManager). All state is
// static. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "login/base/SDKManager.h"

namespace tez {

class CommonSDK {
  public:
    // The one argument record of every outgoing call; cleared before each call that builds one.
    static inline TezJson::JsonData paramJson{TezJson::JsonType::Object};
    // The SDK answered "SDKInit" with success.
    static inline bool isInit = false;
    static inline std::string openid;
    static inline std::string sdkToken;
    static inline std::string sdkNick;
    static inline std::string sdkUserName;
    static inline std::string channelUid;
    static inline int32_t sdk_platform = 1;
    // The record of the last successful SDK login; none after a failed login or a logout.
    static inline std::optional<TezJson::JsonData> sdkLoginJson;
    // The player accepted the SDK's privacy dialog.
    static inline bool isPrivace = false;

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

    static void ResetForTests();

  private:
    static void Send(std::string_view funName);
    static void SendEmpty(std::string_view funName);
    static void SendRole(std::string_view funName, const RoleReport& role, std::string_view logPrefix);
    static void LoginSuccess(const TezJson::JsonData& json);
};

}  // namespace tez
