// The client's side of the channel-login SDK: a component on "SDK_Object" that registers itself
// as the wrapper's listener, forwards the SDK switch's calls to the wrapper and turns the
// channel's answers into the login verification, the logout and the quit. What it needs of the
// layers above (the logout, the settings, the message box) comes through the hooks below. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKLoginCheck.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/ChannelLoginSdk.h"

namespace tez {

// The listener base of the channel glue: a component that the wrapper calls back.
class ChannelSdkListener : public platform::Component, public platform::ChannelLoginListener {};

class ChannelSdkManager : public ChannelSdkListener {
  public:
    static constexpr std::string_view ClassName = "ChannelSdkManager";
    static constexpr std::string_view kObjectName = "SDK_Object";

    // Stores the device-scope setting "first1"; default: nothing (no settings store).
    static inline ServiceHook<void(int32_t value)> setFirst1{"ChannelSdkManager.setFirst1", [](int32_t) {}};
    // A message box with the text; default: nothing (no window framework).
    static inline ServiceHook<void(const std::string& text)> showMsg{"ChannelSdkManager.showMsg",
                                                                     [](const std::string&) {}};

    // Adds the component to "SDK_Object" (made when missing) unless it is there; returns it.
    static ChannelSdkManager* addComponent();
    // The started component; null before.
    static ChannelSdkManager* getInstance() { return instance_; }

    bool isInit = false;
    bool isPrivace = false;
    bool isContinueLogin = true;

    static inline TezJson::JsonData paramJson =
        TezJson::JsonData::NewObject();  // kept: renewed by the reset below
    // A copied default would share the object's contents.
    static inline StateReset paramJsonReset{"ChannelSdkManager.paramJson",
                                            [] { paramJson = TezJson::JsonData::NewObject(); }};
    static inline ProgramState<std::string> openid{"ChannelSdkManager.openid"};
    static inline ProgramState<std::string> sdkToken{"ChannelSdkManager.sdkToken"};
    static inline ProgramState<std::string> sdkNick{"ChannelSdkManager.sdkNick"};
    static inline ProgramState<std::string> sdkUserName{"ChannelSdkManager.sdkUserName"};
    static inline ProgramState<std::string> channelUid{"ChannelSdkManager.channelUid"};
    static inline ProgramState<int32_t> sdk_platform{"ChannelSdkManager.sdk_platform", 1};
    // The last successful channel login's record; none after a failure, a logout or a switch.
    static inline ProgramState<TezJson::JsonData> sdkLoginJson{"ChannelSdkManager.sdkLoginJson",
                                                               TezJson::JsonData{nullptr}};

    // ---- calls into the wrapper
    void initSDK(bool isAuto, bool isLog);
    void login(int32_t loginType, bool isContinueLogin);
    void logout();
    void sdkExit();
    bool isChannelHasExitDialog();
    void showGameCenter();
    void hideAgeFitView();
    void insideLogin();
    void showPrivace();
    void onRoleCreate(const std::string& roleCreateTime, const std::string& roleId, const std::string& roleLv,
                      const std::string& roleName, const std::string& serverId, const std::string& serverName,
                      const std::string& vipLv, const std::string& power, const std::string& ownerMoney,
                      const std::string& partyName);
    void onRoleLogin(const std::string& roleCreateTime, const std::string& roleId, const std::string& roleLv,
                     const std::string& roleName, const std::string& serverId, const std::string& serverName,
                     const std::string& vipLv, const std::string& power, const std::string& ownerMoney,
                     const std::string& partyName);
    void onRoleLevelUp(const std::string& roleCreateTime, const std::string& roleId,
                       const std::string& roleLv, const std::string& roleName, const std::string& serverId,
                       const std::string& serverName, const std::string& vipLv, const std::string& power,
                       const std::string& ownerMoney, const std::string& partyName);
    void onRoleExitServer(const std::string& roleCreateTime, const std::string& roleId,
                          const std::string& roleLv, const std::string& roleName, const std::string& serverId,
                          const std::string& serverName, const std::string& vipLv, const std::string& power,
                          const std::string& ownerMoney, const std::string& partyName);
    void hideSplash();

    // ---- the wrapper's callbacks
    void onInitSuccess() override;
    void onInitFailed(const std::string& message) override;
    void onLoginSuccess(const platform::ChannelUserInfo& userInfo) override;
    void onSwitchAccountSuccess(const platform::ChannelUserInfo& userInfo) override;
    void onLoginFailed(const std::string& errMsg) override;
    void onLogoutSuccess() override;
    void onSucceed(const std::string& infos) override;
    void onFailed(const std::string& message) override;
    void onExitSuccess() override;
    void onPrivaceAgree() override;
    void onPrivaceRefuse() override;
    void onCallbackSuccess(const std::string& msg) override;
    void onCallbackFaild(const std::string& msg) override;

    // The generic bridge's callback record ({"funName", "code", ...}).
    void ProcessCallback(const TezJson::JsonData& json);

    void Start() override;
    void OnDestroy() override;

  private:
    // Verifies sdkLoginJson with the login manager's completion.
    static void VerifyLogin();
    // A logout or an account switch: the record cleared, back to the account login.
    void BackToAccountLogin();

    static inline ProgramState<ChannelSdkManager*> instance_{"ChannelSdkManager.instance_", nullptr};
};

}  // namespace tez
