/*
 * Passes the client's login, logout, role and privacy calls on to the channel SDK wrapper and acts
 * on the answers that come back later. Answers arrive by two routes: the listener callbacks, and
 * ProcessCallback for records from the generic bridge. On either route a successful login stores
 * its record in sdkLoginJson and then calls VerifyLogin, which reads it from there. A logout or
 * account switch goes through BackToAccountLogin, which drops that record. initSDK has to run
 * first, as it registers the listener.
 */
#include "login/base/ChannelSdkManager.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKManager.h"
#include "login/base/SdkApi.h"
#include "platform/native/Application.h"

namespace tez {

using platform::ChannelLoginSdk;
using platform::ChannelRoleInfo;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// All nine values are strings, so two swapped arguments would still compile. The order follows the
// onRole... methods without power, while the fields are set by name because the struct is filled
// in a different order.
ChannelRoleInfo RoleInfo(const std::string& roleCreateTime, const std::string& roleId,
                         const std::string& roleLv, const std::string& roleName, const std::string& serverId,
                         const std::string& serverName, const std::string& vipLv,
                         const std::string& ownerMoney, const std::string& partyName) {
    ChannelRoleInfo info;
    info.gameRoleBalance = ownerMoney;
    info.gameRoleID = roleId;
    info.gameRoleLevel = roleLv;
    info.gameRoleName = roleName;
    info.partyName = partyName;
    info.serverID = serverId;
    info.serverName = serverName;
    info.vipLevel = vipLv;
    info.roleCreateTime = roleCreateTime;
    return info;
}

// Each callback's first line, at error level so a channel build's log always shows it.
void LogCallback(std::string_view name) {
    Logger::Error("----------------" + std::string(name) + "------------------");
}

}  // namespace

// Can be called repeatedly: the object and the component are each looked up before being made, so
// there is no second component on it. getInstance() is not set here but in Start, so use the
// returned pointer until then.
ChannelSdkManager* ChannelSdkManager::addComponent() {
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (object == nullptr) object = platform::SceneObject::Create(std::string(kObjectName));
    if (auto* existing = object->GetComponent<ChannelSdkManager>()) return existing;
    return object->AddComponent<ChannelSdkManager>();
}

void ChannelSdkManager::Start() {
    instance_ = this;
}

// Both pointers are compared with this first, so that destroying one component does not unhook
// another that has taken its place. The listener is a plain pointer; left set, the wrapper would
// call into a destroyed object.
void ChannelSdkManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    ChannelLoginSdk::Implementation& impl = ChannelLoginSdk::Instance().implementation();
    if (impl.listener() == this) impl.setListener(nullptr);
}

void ChannelSdkManager::initSDK(bool, bool) {
    addComponent();
    ChannelLoginSdk::Implementation& impl = ChannelLoginSdk::Instance().implementation();
    // Set before init(), so that an answer given while init() is still running already finds its
    // listener.
    impl.setListener(this);
    impl.init();
}

// The login type is not used. The outcome is not known on return; it comes through onLoginSuccess
// or onLoginFailed.
void ChannelSdkManager::login(int32_t, bool continueLogin) {
    isContinueLogin = continueLogin;
    ChannelLoginSdk::Instance().login();
}

void ChannelSdkManager::logout() {
    ChannelLoginSdk::Instance().logout();
}
void ChannelSdkManager::sdkExit() {
    ChannelLoginSdk::Instance().exit();
}
bool ChannelSdkManager::isChannelHasExitDialog() {
    return ChannelLoginSdk::Instance().isChannelHasExitDialog();
}
void ChannelSdkManager::showGameCenter() {
    ChannelLoginSdk::Instance().enterUserCenter();
}

// Contrary to the name, this shows the channel's toolbar; insideLogin is the call that hides it.
void ChannelSdkManager::hideAgeFitView() {
    ChannelLoginSdk::Instance().showToolBar(ChannelLoginSdk::kToolBarBotLeft);
}

void ChannelSdkManager::insideLogin() {
    ChannelLoginSdk::Instance().hideToolBar();
}

void ChannelSdkManager::showPrivace() {
    addComponent();
    ChannelLoginSdk::Instance().showPrivace();
}

// Power is not passed to the channel.
void ChannelSdkManager::onRoleCreate(const std::string& roleCreateTime, const std::string& roleId,
                                     const std::string& roleLv, const std::string& roleName,
                                     const std::string& serverId, const std::string& serverName,
                                     const std::string& vipLv, const std::string&,
                                     const std::string& ownerMoney, const std::string& partyName) {
    ChannelLoginSdk::Instance().createRole(RoleInfo(roleCreateTime, roleId, roleLv, roleName, serverId,
                                                    serverName, vipLv, ownerMoney, partyName));
}

// The three role reports build the same record and differ in the wrapper call: createRole,
// enterGame here, and updateRole for a level-up. The unnamed parameter is power.
void ChannelSdkManager::onRoleLogin(const std::string& roleCreateTime, const std::string& roleId,
                                    const std::string& roleLv, const std::string& roleName,
                                    const std::string& serverId, const std::string& serverName,
                                    const std::string& vipLv, const std::string&,
                                    const std::string& ownerMoney, const std::string& partyName) {
    ChannelLoginSdk::Instance().enterGame(RoleInfo(roleCreateTime, roleId, roleLv, roleName, serverId,
                                                   serverName, vipLv, ownerMoney, partyName));
}

void ChannelSdkManager::onRoleLevelUp(const std::string& roleCreateTime, const std::string& roleId,
                                      const std::string& roleLv, const std::string& roleName,
                                      const std::string& serverId, const std::string& serverName,
                                      const std::string& vipLv, const std::string&,
                                      const std::string& ownerMoney, const std::string& partyName) {
    ChannelLoginSdk::Instance().updateRole(RoleInfo(roleCreateTime, roleId, roleLv, roleName, serverId,
                                                    serverName, vipLv, ownerMoney, partyName));
}

// Leaving a server is not reported to the channel; the method does nothing with its arguments.
void ChannelSdkManager::onRoleExitServer(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) {}

// Goes through SdkApi by function name, not through the wrapper. It sends the shared paramJson as
// it stands, which is an empty object unless something has added keys.
void ChannelSdkManager::hideSplash() {
    SdkApi::CallSDKFunc("hideSplash", paramJson.ToJson());
}

// ---- callbacks

void ChannelSdkManager::onInitSuccess() {
    LogCallback("onInitSuccess");
    isInit = true;
}

// Leaves isInit as it was and drops the channel's message.
void ChannelSdkManager::onInitFailed(const std::string&) {
    LogCallback("onInitFailed");
}

void ChannelSdkManager::onLoginSuccess(const platform::ChannelUserInfo& userInfo) {
    LogCallback("onLoginSuccess");
    openid = userInfo.uid;
    // A new object for each login: copies of a JsonData share their contents, so refilling the old
    // one would also change it for anyone still holding it.
    JsonData record = JsonData::NewObject();
    record.SetString("uid", userInfo.uid);
    record.SetString("sdk_userName", userInfo.userName);
    record.SetString("sdk_token", userInfo.token);
    sdkLoginJson = record;
    // The logger masks "sdk_token".
    Logger::Info("sdkLoginJson = " + sdkLoginJson.ToJson());
    // Must come after sdkLoginJson is set, because VerifyLogin takes no argument and reads the
    // record from there.
    VerifyLogin();
}

// The new account's data is not used: the player returns to the account login and the new account
// has to sign in from there.
void ChannelSdkManager::onSwitchAccountSuccess(const platform::ChannelUserInfo&) {
    LogCallback("onSwitchAccountSuccess");
    BackToAccountLogin();
}

// The record is cleared before the event goes out, so a handler that looks at sdkLoginJson finds
// null and not an earlier login. openid is not cleared.
void ChannelSdkManager::onLoginFailed(const std::string&) {
    LogCallback("onLoginFailed");
    sdkLoginJson = JsonData(nullptr);
    Notice::DispatchEvent("ACCOUNT_LOGIN_FAILED");
}

void ChannelSdkManager::onLogoutSuccess() {
    LogCallback("onLogoutSuccess");
    BackToAccountLogin();
}

void ChannelSdkManager::onSucceed(const std::string&) {
    LogCallback("onSucceed");
}
void ChannelSdkManager::onFailed(const std::string&) {
    LogCallback("onFailed");
}

void ChannelSdkManager::onExitSuccess() {
    LogCallback("onExitSuccess");
    platform::Application::Quit();
}

// The consent is stored before the SDK starts, so it is kept even if initialisation then fails.
// initSDK ignores both flags.
void ChannelSdkManager::onPrivaceAgree() {
    LogCallback("onPrivaceAgree");
    isPrivace = true;
    setFirst1(1);
    initSDK(false, false);
}

void ChannelSdkManager::onPrivaceRefuse() {
    LogCallback("onPrivaceRefuse");
    isPrivace = false;
    // Stored before Quit, so that the refusal is recorded by the time the program begins to close.
    setFirst1(0);
    platform::Application::Quit();
}

void ChannelSdkManager::onCallbackSuccess(const std::string&) {
    LogCallback("onCallbackSuccess");
}
void ChannelSdkManager::onCallbackFaild(const std::string&) {
    LogCallback("onCallbackFaild");
}

// The record goes first, so nothing run by the logout can still see the old login. isInit is set
// last and is therefore true on return, whatever the logout did to it.
void ChannelSdkManager::BackToAccountLogin() {
    sdkLoginJson = JsonData(nullptr);
    SDKManager::logoutToUidLogin();
    isInit = true;
}

// The completion is read from LoginManager at the moment of the call, so it has to be installed
// before a login answer arrives.
void ChannelSdkManager::VerifyLogin() {
    SDKLoginCheck::Instance().ClientEditorLoginDone(sdkLoginJson, LoginManager::loginComplete.Get());
}

// Handles SDKExit, SDKInit, SDKLogin and SDKLogout; a record with another name is logged and
// otherwise ignored. The code is compared as text and only "0" is success, so "00" or "1" counts
// as failure. SDKExit quits whatever the code is.
void ChannelSdkManager::ProcessCallback(const JsonData& json) {
    if (json.IsNull() || !json.IsObject()) {
        Logger::Error("[ChannelSdkManager] callback record is no object");
        return;
    }
    const std::string funName = JsonReads::TextIfText(json, "funName");
    const std::string code = JsonReads::TextForm(json, "code");
    Logger::Info("ProcessCallback funName:" + funName + " code:" + code);
    const bool success = code == "0";
    if (funName == "SDKExit") {
        platform::Application::Quit();
    } else if (funName == "SDKInit") {
        if (success)
            isInit = true;
        else
            Logger::Error("初始化失败，请检查sdk接入。");
    } else if (funName == "SDKLogin") {
        if (!success) {
            sdkLoginJson = JsonData(nullptr);
            Logger::Error("SDKFunName.SDK_LOGIN error");
            Notice::DispatchEvent("ACCOUNT_LOGIN_FAILED");
            Logger::Error(JsonReads::TextIfText(json, "sdk_msg"));
            return;
        }
        // Assigned without the key check used for the fields below, so the id of an earlier
        // account is never carried into this login.
        openid = JsonReads::TextIfText(json, "sdk_openid");
        // An absent key keeps the value of an earlier login.
        if (json.ContainsKey("sdk_token")) sdkToken = JsonReads::TextForm(json, "sdk_token");
        if (json.ContainsKey("sdk_nick")) sdkNick = JsonReads::TextForm(json, "sdk_nick");
        if (json.ContainsKey("sdk_username")) sdkUserName = JsonReads::TextForm(json, "sdk_username");
        if (json.ContainsKey("sdk_channeluid")) channelUid = JsonReads::TextForm(json, "sdk_channeluid");
        // The present value is also the fallback, so a platform that cannot be read leaves it
        // unchanged; it starts at 1.
        if (json.ContainsKey("sdk_platform"))
            sdk_platform = JsonReads::IntOrNumberText(json, "sdk_platform", sdk_platform);
        JsonData record = JsonData::NewObject();
        // The openid goes in under both "uid" and "sdk_uid", while the channel's own id has its
        // own key. onLoginSuccess writes just "uid", "sdk_userName" and "sdk_token", so code
        // reading the record cannot count on the other keys.
        record.SetString("uid", openid);
        record.SetString("sdk_uid", openid);
        record.SetString("sdk_token", sdkToken);
        record.SetString("channel_uid", channelUid);
        record.SetString("sdk_nick", sdkNick);
        record.SetString("sdk_userName", sdkUserName);
        record.SetInt("sdk_platform", sdk_platform);
        sdkLoginJson = record;
        Logger::Info("sdkLoginJson = " + sdkLoginJson.ToJson());
        VerifyLogin();
    } else if (funName == "SDKLogout") {
        if (success) {
            BackToAccountLogin();
        } else {
            // A failed logout keeps sdkLoginJson and does not return to the account login; the
            // player just gets the message.
            Logger::Error(JsonReads::TextIfText(json, "sdk_msg"));
            showMsg("logout failed");
        }
    }
}

}  // namespace tez
