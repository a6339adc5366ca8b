/*
 * Turns each SDK request into a native call made of a function name and a JSON text, and turns the
 * SDK's answers into login state. Requests fill the shared paramJson and pass it to Send; they
 * return nothing, as results come in separately through ProcessCallback. That method picks a
 * branch by funName and takes the code text "0" as success. A successful login goes on to
 * LoginSuccess, which merges the answer into the static fields, stores the record and starts its
 * verification.
 */
#include "login/base/CommonSDK.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/base/LoginManager.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKType.h"
#include "login/base/SdkApi.h"
#include "platform/native/Application.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;
using TezJson::JsonType;

// Leaves paramJson filled after the call, so a request that does not renew it sends the previous
// fields again.
void CommonSDK::Send(std::string_view funName) {
    SdkApi::CallSDKFunc(std::string(funName), paramJson.ToJson());
}

// Renews the record first, so the native side gets {} and no fields of an earlier request.
void CommonSDK::SendEmpty(std::string_view funName) {
    paramJson = JsonData(JsonType::Object);
    Send(funName);
}

// Does not touch isInit; that turns true when ProcessCallback receives the init answer with code
// 0.
void CommonSDK::initSDK(bool isAuto, bool isLog) {
    const SdkLaunchFacts facts = SDKManager::launchFacts();
    paramJson = JsonData(JsonType::Object);
    paramJson.SetJsonData("isAuto", isAuto);
    paramJson.SetJsonData("isLog", isLog);
    paramJson.SetJsonData("gameId", facts.appId);
    paramJson.SetJsonData("gameName", facts.gameName);
    paramJson.SetJsonData("gameKey", facts.appKey);
    paramJson.SetJsonData("isEnableAds", false);
    paramJson.SetJsonData("isDebug", false);
    Send(SDKFunName::SDK_INIT);
}

void CommonSDK::login(int loginType, bool /*isContinueLogin*/) {
    paramJson = JsonData(JsonType::Object);
    paramJson.SetJsonData("loginType", loginType);
    Send(SDKFunName::SDK_LOGIN);
}

void CommonSDK::logout() {
    SendEmpty(SDKFunName::SDK_LOGOUT);
}

// The four role reports share this record, so a field added here reaches all of them. An empty
// logPrefix means no log line, as for the exit report.
void CommonSDK::SendRole(std::string_view funName, const RoleReport& role, std::string_view logPrefix) {
    paramJson = JsonData(JsonType::Object);
    paramJson.SetJsonData("roleCreateTime", role.roleCreateTime);
    // Not part of the role report: the server time is read from the role facts at the moment of
    // sending.
    paramJson.SetJsonData("roleUpdateTime", JsonData::Wrap(SDKManager::roleFacts().serverTimestamp));
    paramJson.SetJsonData("roleId", role.roleId);
    paramJson.SetJsonData("roleLv", role.roleLv);
    paramJson.SetJsonData("roleName", role.roleName);
    paramJson.SetJsonData("serverId", role.serverId);
    paramJson.SetJsonData("serverName", role.serverName);
    paramJson.SetJsonData("vipLv", role.vipLv);
    paramJson.SetJsonData("power", role.power);
    paramJson.SetJsonData("ownerMoney", role.ownerMoney);
    paramJson.SetJsonData("party", role.party);
    paramJson.SetJsonData("circleLv", role.circleLv);
    if (!logPrefix.empty()) Logger::Info(std::string(logPrefix) + paramJson.ToJson());
    Send(funName);
}

void CommonSDK::onRoleCreate(const RoleReport& role) {
    SendRole(SDKFunName::SDK_ROLE_CREATE, role, "onRoleCreate:");
}
void CommonSDK::onRoleLogin(const RoleReport& role) {
    SendRole(SDKFunName::SDK_ROLE_LOGIN, role, "onRoleLogin:");
}
void CommonSDK::onRoleLevelUp(const RoleReport& role) {
    SendRole(SDKFunName::SDK_ROLE_LVUP, role, "onRoleLevelUp:");
}
void CommonSDK::onRoleExitServer(const RoleReport& role) {
    SendRole(SDKFunName::SDK_ROLE_EXIT, role, "");
}
void CommonSDK::sdkExit() {
    SendEmpty(SDKFunName::SDK_EXIT);
}
void CommonSDK::showGameCenter() {
    SendEmpty(SDKFunName::SDK_SHOW_GAME_CENTER);
}
void CommonSDK::hideAgeFitView() {
    SendEmpty(SDKFunName::SDK_HIDE_AGE_VIEW);
}
void CommonSDK::insideLogin() {
    SendEmpty(SDKFunName::SDK_INSIDELOGIN);
}
void CommonSDK::showPrivace() {
    SendEmpty(SDKFunName::SDK_SHOWPRIVACE);
}
void CommonSDK::hideSplash() {
    // Uses Send, not SendEmpty: after login(1, false) the record is {"loginType":1}, after
    // logout() it is {}.
    Send(SDKFunName::SDK_HIDESPLASH);
}

// A record without a code counts as a failure, so {"funName":"SDKShowPrivace"} withdraws the
// consent and quits. A name that matches no branch is logged and changes nothing.
void CommonSDK::ProcessCallback(const JsonData& json) {
    const std::string funName = JsonReads::TextIfText(json, SDKFunName::SDK_FUNNAMEKEY);
    // By its text, so a number 0 is success too.
    const std::string code = JsonReads::TextForm(json, SDKFunName::SDK_FUNCODEKEY);
    Logger::Info("CommonSDK ProcessCallback funName = " + funName + " code = " + code);
    const bool ok = code == "0";
    if (funName == SDKFunName::SDK_INIT) {
        if (ok) {
            isInit = true;
        } else {
            Logger::Error("初始化失败，请检查sdk接入。");
        }
    } else if (funName == SDKFunName::SDK_LOGIN) {
        if (ok) {
            LoginSuccess(json);
        } else {
            // Cleared before the event goes out, so its listeners already find no login record.
            sdkLoginJson.reset();
            Logger::Info("SDKFunName.SDK_LOGIN error");
            Notice::DispatchEvent("ACCOUNT_LOGIN_FAILED");
            Logger::Error(JsonReads::TextForm(json, LoginKey::SDK_MSG));
        }
    } else if (funName == SDKFunName::SDK_LOGOUT) {
        if (ok) {
            // Cleared before the hook runs, so the account login it returns to does not see the
            // old record. A failed logout keeps the record and only reports.
            sdkLoginJson.reset();
            SDKManager::logoutToUidLogin();
            isInit = true;
        } else {
            Logger::Error(JsonReads::TextForm(json, LoginKey::SDK_MSG));
            SDKManager::showMsg("logout failed");
        }
    } else if (funName == SDKFunName::SDK_SHOWPRIVACE) {
        isPrivace = ok;
        if (!ok) {
            // Withdrawn first, so the next start asks again.
            PrivacyAgreement::SetXieyi(0);
            platform::Application::Quit(0);
        }
    } else if (funName == SDKFunName::SDK_NOUIEXIT) {
        // The code is not looked at here, while a failed SDK_EXIT below leaves the game running.
        SDKManager::tryQuit(true);
    } else if (funName == SDKFunName::SDK_EXIT) {
        if (ok) platform::Application::Quit(0);
    }
}

// Fields missing from the answer keep their earlier values: after a login with token "tk", an
// answer holding only sdk_openid "o2" gives a record with uid "o2" and token "tk".
void CommonSDK::LoginSuccess(const JsonData& json) {
    // Every value read before any is kept: an answer that fails on one (a platform that is no
    // number) leaves the earlier login whole.
    const int32_t platform = json.ContainsKey("sdk_platform")
                                 ? JsonReads::ToIntIfPresent(json, "sdk_platform", sdk_platform)
                                 : sdk_platform;
    // Replaced on every success, without the key check of the fields below, so an old id is never
    // paired with a new answer.
    openid = JsonReads::TextIfText(json, LoginKey::SDK_OPENID);
    if (json.ContainsKey(LoginKey::SDK_TOKEN)) sdkToken = JsonReads::TextIfText(json, LoginKey::SDK_TOKEN);
    if (json.ContainsKey(LoginKey::SDK_NICK)) sdkNick = JsonReads::TextIfText(json, LoginKey::SDK_NICK);
    if (json.ContainsKey(LoginKey::SDK_USERNAME))
        sdkUserName = JsonReads::TextIfText(json, LoginKey::SDK_USERNAME);
    // TextForm takes a number as well, so a channel uid sent as 42 is kept as "42".
    if (json.ContainsKey(LoginKey::SDK_CHANNELUID))
        channelUid = JsonReads::TextForm(json, LoginKey::SDK_CHANNELUID);
    sdk_platform = platform;
    // A local and not kept state: without the key the record gets an empty text, not the previous
    // login's value.
    const std::string extend = json.ContainsKey("sdk_extend") ? JsonReads::TextForm(json, "sdk_extend") : "";
    JsonData record(JsonType::Object);
    record.SetJsonData("uid", openid);
    record.SetJsonData("sdk_uid", openid);
    record.SetJsonData("sdk_token", sdkToken);
    record.SetJsonData("channel_uid", channelUid);
    record.SetJsonData("sdk_nick", sdkNick);
    record.SetJsonData("sdk_userName", sdkUserName);
    record.SetJsonData("sdk_platform", sdk_platform.Get());
    record.SetJsonData("sdk_extend", extend);
    sdkLoginJson = record;
    // The record holds the token, so the masked form is what gets logged.
    Logger::Info("CommonSDK sdkLoginJson = " + SDKManager::MaskedJson(record));
    // Passes on the completion callback that loginComplete holds at this moment, so it must be set
    // before the SDK's answer arrives.
    SDKLoginCheck::Instance().ClientEditorLoginDone(record, LoginManager::loginComplete.Get());
}

}  // namespace tez
