/*
 * Turns an SDK's login record into a request to the login server and its reply into the account
 * model. ClientEditorLoginDone keeps the record and the callback, then posts; VerifyCallback sorts
 * the reply into failure, repeat or success. On success it fills AccountCls, calls back, raises
 * the notice and then starts the user binding and the identity check. The single instance holds
 * one login at a time, so a new one replaces the stored record and callback.
 */
#include "login/base/SDKLoginCheck.h"

#include <exception>
#include <utility>

#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "login/base/SDKBasic.h"
#include "login/base/SDKType.h"
#include "platform/net/UrlPolicy.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonMapper;
using TezJson::JsonReads;

namespace {

// The count rises before each post. Starting from 0, empty replies to requests one to four cause
// another post, and the fifth reports failure.
constexpr int kMaxRequests = 5;
const std::string kEmptyReply = "[QDSdkManager] VerifyCallback 通信信息为空 oauthStr = ";
const std::string kDecodeError = "[QDSdkManager] VerifyCallback 通信解码错误 oauthStr = ";

// Login types whose own SDK binds the user already: the launch configuration's values, not the
// constants' names.
bool SkipsUserBinding(const std::string& sdkType) {
    return sdkType == SDKType::android_publisher || sdkType == SDKType::phone_os;
}

// Text is returned without quotes, any other value as JSON: "a1" gives a1 and the number 12 gives
// 12.
std::string TextOf(const JsonData& v) {
    if (v.IsNull()) return "";
    return v.IsString() ? v.ToText() : v.ToJson();
}

// The login server must be reached over https, a loopback stand-in excepted.
bool UsableAddress(const std::string& url) {
    if (!url.empty() && platform::UrlPolicy::IsSecureOrLoopback(url)) return true;
    Logger::Error("[SDKLoginCheck] login server address is not https: " + url);
    return false;
}

}  // namespace

SDKLoginCheck& SDKLoginCheck::Instance() {
    static ProgramState<SDKLoginCheck> instance{"SDKLoginCheck.instance"};
    return instance;
}

JsonData SDKLoginCheck::BuildRequest(const JsonData& extJson) {
    const LoginVerifyFacts facts = verifyFacts();
    JsonData body = JsonData::NewObject();
    // A null or non-object record still gives a full request, with an empty qdapi_uid and no extra
    // members.
    const bool isRecord = !extJson.IsNull() && extJson.IsObject();
    body.SetString("qdapi_uid", isRecord && extJson.ContainsKey("uid") ? TextOf(extJson["uid"]) : "");
    body.SetString("qdapi_ext", "");
    body.SetInt64("qdapi_name", AccountCls::uid);
    body.SetString("server_id", std::to_string(AccountCls::current_srv_index));
    body.SetString("version", facts.version);
    body.SetString("language", facts.language);
    body.SetString("source", facts.source);
    body.SetString("sdkType", facts.sdkType);
    body.SetString("device_id", facts.deviceId);
    body.SetString("device_type", facts.deviceType);
    body.SetString("resolution", facts.resolution);
    body.SetString("os", facts.os);
    body.SetString("ip", facts.ip);
    // The record's members are added under their own names, so its uid is sent both as qdapi_uid
    // and as uid.
    if (isRecord)
        for (const auto& member : extJson.Members()) body.SetJsonData(member.key.View(), member.value);
    return body;
}

void SDKLoginCheck::ClientEditorLoginDone(const JsonData& extJson, LoginCallback callBackFun) {
    // Stored before posting, because a repeat after an empty reply sends this record again.
    loginExtJson = extJson;
    LoginResult = std::move(callBackFun);
    const bool isRecord = !extJson.IsNull() && extJson.IsObject();
    sdkUID = isRecord && extJson.ContainsKey("uid") ? TextOf(extJson["uid"]) : "";
    // Already set while the reply is pending, so an openid alone does not mean a verified login.
    AccountCls::openid = sdkUID;

    const std::string url = LoginConfig::loginVerify();
    const std::string body = BuildRequest(extJson).ToJson();
    // The logger masks every password and token value of the body.
    Logger::Info(url + " pm = " + body);
    ++checkTimes;
    if (!UsableAddress(url)) {
        Fail("login server address is not https: " + url, true);
        return;
    }
    postJson(url, body, [this](bool isError, const std::string& reply) { VerifyCallback(isError, reply); });
}

void SDKLoginCheck::Fail(const std::string& msg, bool reachFailure) {
    if (!LoginResult) return;
    JsonData record = JsonData::NewObject();
    record.SetString("msg", msg);
    // Marks failures to reach the server or read its reply; a refusal by the server comes without
    // netError.
    if (reachFailure) record.SetBool("netError", true);
    LoginResult(false, record);
}

void SDKLoginCheck::VerifyCallback(bool isError, const std::string& reply) {
    // A failed transfer is reported at once. Only an empty reply is tried again.
    if (isError) {
        const std::string text = "VerifyCallback 网络通讯失败 oauthStr = " + reply;
        Logger::Warning(text);
        Fail(text, true);
        return;
    }
    Logger::Info("VerifyCallback 登录验证返回:" + reply);
    if (reply.empty()) {
        const std::string text = kEmptyReply + reply;
        Logger::Error(text);
        if (checkTimes < kMaxRequests) {
            // A separate variable, because ClientEditorLoginDone takes the record by reference and
            // assigns it to loginExtJson. The callback is passed by value and so survives being
            // stored again.
            const JsonData record = loginExtJson;
            ClientEditorLoginDone(record, LoginResult);
        } else {
            Fail(text, true);
        }
        return;
    }
    JsonData js;
    try {
        js = JsonMapper::ToObject(reply);
    } catch (const std::exception&) {
        // Text that cannot be parsed becomes null and takes the same error path as a reply without
        // a numeric err_code.
        js = JsonData();
    }
    // A reply without "err_code" is no answer the client can read.
    if (js.IsNull() || !js.IsObject() || !js.ContainsKey("err_code") ||
        !JsonReads::IsNumber(js["err_code"])) {
        const std::string text = kDecodeError + reply;
        Logger::Error(text);
        Fail(text, true);
        return;
    }
    if (js["err_code"].ToLong() != 0) {
        const std::string errText = JsonReads::TextIfText(js, "err_text");
        Logger::Error(errText);
        // The server answered and refused, so its own text goes to the caller and is also shown on
        // screen.
        Fail(errText);
        flyUpText(errText);
        return;
    }
    try {
        AccountCls::ResetData(js, true);
    } catch (const std::exception& e) {
        // Never a half-read account: the start screen retries on a clear model.
        AccountCls::Clear();
        const std::string text = kDecodeError + reply;
        Logger::Error(text + " (" + e.what() + ")");
        Fail(text, true);
        return;
    }
    if (LoginResult)
        LoginResult(true, js);
    else
        Logger::Error("LoginResult is null");
    // A verified login gives the next one its full five requests.
    checkTimes = 0;
    Notice::DispatchEvent("ACCOUNT_LOGIN_SUCCESS");

    // Read anew, since the facts used for the request are not kept.
    const LoginVerifyFacts facts = verifyFacts();
    if (!SkipsUserBinding(facts.sdkType))
        otherLoginDone(&SDKLoginCheck::loginDoneFunPublisher, &SDKLoginCheck::loginErrorFunPublisher, sdkUID,
                       facts.sdkType, false);
    // Only a bind value of 0 asks the current SDK to bind, and with no current SDK nothing is
    // called.
    if (AccountCls::bind == 0) {
        Logger::Info("------start bindplayer--------");
        if (SDKBasic::nowSdk != nullptr)
            SDKBasic::nowSdk->BindPlayer(AccountCls::openid, AccountCls::user_name);
    }
    // All four conditions must hold, and the registration time must be strictly later: an account
    // registered exactly at the threshold does not get the window.
    if (facts.loginTypeSetting == 1 && facts.idCheck == 1 && AccountCls::id_pi.empty() &&
        AccountCls::reg_time > facts.realNameThreshold)
        openWindow("IDCheckMod");
}

void SDKLoginCheck::ReClientLoginAccGetToken(TokenCallback reloginCompFunc) {
    JsonData body = JsonData::NewObject();
    body.SetString("openid", AccountCls::openid);
    body.SetInt64("uid", AccountCls::uid);
    const std::string url = LoginConfig::loginVerifyGetToken();
    // Shared by the refused address and the posted request, so the caller is answered either way.
    // The token changes only for an object with a numeric "token"; an unreadable reply still
    // reaches the callback with isError false.
    auto done = [callback = std::move(reloginCompFunc)](bool isError, const std::string& reply) {
        if (!isError) {
            try {
                const JsonData js = JsonMapper::ToObject(reply);
                if (!js.IsNull() && js.IsObject() && js.ContainsKey("token") &&
                    JsonReads::IsNumber(js["token"]))
                    AccountCls::token = js["token"].ToLong();
            } catch (const std::exception&) {
                // An unreadable reply keeps the token as it was.
            }
        }
        if (callback) callback(isError, reply);
    };
    if (!UsableAddress(url)) {
        done(true, "login server address is not https: " + url);
        return;
    }
    postJson(url, body.ToJson(), std::move(done));
}

// The age is only logged here; the user is set for statistics whatever it is.
void SDKLoginCheck::loginDoneFunPublisher(int32_t age, const std::string& uid, const std::string& errMsg) {
    Logger::Info("loginDoneFunTapTap:" + std::to_string(age) + " uid:" + uid + "  errMsg:" + errMsg);
    statSetUser(uid);
}

// The login has already been reported as successful, so a failed binding is logged and undoes
// nothing.
void SDKLoginCheck::loginErrorFunPublisher(const std::string& errMsg) {
    Logger::Info("loginErrorFunTapTap:" + errMsg);
}

void LogNoPublisherBinding() {
    Logger::Info("[SDKLoginCheck] user binding skipped: no publisher SDK services installed");
}

// Resets the fields of the one instance in place, so references to it stay valid.
void SDKLoginCheck::ResetForTests() {
    SDKLoginCheck& self = Instance();
    self.loginType = 1;
    self.checkTimes = 0;
    self.LoginResult = nullptr;
    self.loginExtJson = JsonData(nullptr);
    self.sdkUID.clear();
}

}  // namespace tez
