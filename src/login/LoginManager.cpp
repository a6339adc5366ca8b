// The login members of LoginManager (the reconnect members are in login/base/).
#include "login/base/LoginManager.h"

#include <charconv>
#include <optional>
#include <random>

#include "app/AppDevice.h"
#include "app/ApplicationConfigure.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/launch/ApplicationLogout.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/StringUtils.h"
#include "core/json/JsonMapper.h"
#include "login/LoginEvent.h"
#include "login/ModPar_QDSDKClientEditorLogin.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "login/base/PublisherAnalytics.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKManager.h"
#include "login/base/SDKType.h"
#include "net/HttpNetworkManager.h"
#include "net/LongConnection.h"
#include "platform/net/UrlPolicy.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr std::string_view kOpener = "LoginManager";
constexpr std::string_view kAgeGate = "本游戏仅支持18周岁以上的玩家，当前账号无法进入游戏。";

// Role ids are decimal texts; one that is not reads as 0, which matches no role.
int64_t RoleIdOf(const std::string& text) {
    int64_t v = 0;
    // The whole text must be digits: "12a" stops at the "a" and gives 0, and so do an empty text
    // and a number too large for 64 bits.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

// Any JSON value except null passes, so a caller that needs an object still has to test IsObject.
std::optional<JsonData> ParseObject(const std::string& text) {
    // The reader takes a blank text for an empty value; it is no reply.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    // The reader's exception ends here and becomes nullopt, so the reply handlers have a single
    // "does not read" case and nothing is thrown out of the network callback.
    try {
        JsonData js = TezJson::JsonMapper::ToObject(text);
        if (js.IsNull()) return std::nullopt;
        return js;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The value must be a JSON integer. A missing key and a text such as "0" both give nullopt, so a
// reply whose "err_code" is the text "0" counts as refused in the handlers below.
std::optional<int64_t> LongMember(const JsonData& js, std::string_view key) {
    if (!js.ContainsKey(key)) return std::nullopt;
    const JsonData v = js[key];
    if (!v.IsInt() && !v.IsLong()) return std::nullopt;
    return v.ToLong();
}

// A missing or null member gives "", a string comes without its quotes, and another value as its
// JSON text: the number 12 gives "12". The callers make sure first that js is an object.
std::string TextMember(const JsonData& js, std::string_view key) {
    if (!js.ContainsKey(key)) return "";
    const JsonData v = js[key];
    if (v.IsNull()) return "";
    return v.IsString() ? v.ToText() : v.ToJson();
}

// Without a current server the requests carry block 0.
int32_t CurrentBlock() {
    const SrvCls* srv = AccountCls::current_srv();
    return srv != nullptr ? srv->block : 0;
}

// The login server is reached over https, a loopback stand-in excepted; another address gets
// the HTTP layer's failure text, which every reply handler reads as a network failure.
void PostToLoginServer(const std::string& url, const JsonData& body, HttpNetworkManager::Callback done) {
    // On this path done runs before the function returns, so a caller must have its state ready
    // before it posts. The text is not JSON, which also fails the handlers that ignore the error
    // flag.
    if (url.empty() || !platform::UrlPolicy::IsSecureOrLoopback(url)) {
        Logger::Error("[LoginManager] login server address is not https: " + url);
        done(true, "login server address is not https");
        return;
    }
    HttpNetworkManager::Instance()->PostJson(url, body.ToJson(), std::move(done));
}

// The event carries a std::string inside the std::any; a listener has to cast to exactly that
// type.
void RaiseCreateError(const std::string& text) {
    Notice::DispatchEvent(LoginEvent::NEW_RID_CREATE_ERROR, std::any(text));
}

void RaiseTokenError(const std::string& text) {
    Notice::DispatchEvent(LoginEvent::RID_GET_TOKEN_ERROR, std::any(text));
}

}  // namespace

// ---- the account login

void LoginManager::Login(SDKLoginCheck::LoginComplete complete, bool /*isLogin*/) {
    // The old routine is stopped before its callback is replaced. The record is cleared before the
    // new routine starts, since a record left from an earlier login would end the wait at once and
    // log that account in again.
    corLogin.Stop();
    loginComplete = std::move(complete);
    accLoginJs = JsonData(nullptr);
    corLogin = UIClass::StartRoutine(LoginIE());
}

platform::Routine LoginManager::LoginIE() {
    ShowAccIDMod();
    // The instance outlives its routine: its handle stops the routine when the instance goes.
    const std::function<bool()> held = [this] { return !accLoginJs.IsNull(); };
    // The record is set by an accepted test account or by loginDoneFun. Refusals and errors leave
    // it null and bring a login window back, so this one wait lasts through all the player's
    // retries.
    co_await platform::WaitUntil(held);
    // The logger masks "pwd" (and every other secret) in the line.
    Logger::Info("LoginManager.Login accLoginJs: " + accLoginJs.ToJson());
    SDKLoginCheck::Instance().ClientEditorLoginDone(accLoginJs, loginComplete.Get());
}

// Modes 1 and 2 name the window directly, and mode 0 decides by SDK and source. For example, mode
// 0 with android_publisher opens LoginMobileMod, but with the source and_official_publisher it
// fails the third test and the fourth opens AccountMod. A missing configuration counts as mode 0
// with empty texts.
void LoginManager::ShowAccIDMod() {
    const std::shared_ptr<LaunchBaseConfig> cfg = LaunchManager::config;
    const int32_t loginMode = cfg ? cfg->loginMode : 0;
    const std::string sdkType = cfg ? cfg->sdkType : "";
    const std::string source = cfg ? cfg->source : "";
    std::string modName;
    if (loginMode == 1) {
        modName = "LoginMobileMod";
    } else if (loginMode == 2) {
        modName = "AccountMod";
    } else if (loginMode == 0 && sdkType == SDKType::android_publisher &&
               source != SDKSource::and_official_publisher) {
        modName = "LoginMobileMod";
    } else if (loginMode == 0 && (sdkType == SDKType::pc_store || sdkType == SDKType::android_common ||
                                  sdkType == SDKType::phone_os || sdkType == SDKType::pc_wangba ||
                                  source == SDKSource::and_official_publisher)) {
        modName = "AccountMod";
    }
    // No rule matched, for example with a login mode of 3: the account is typed into the test
    // window instead.
    if (modName.empty()) {
        TestAcctountInput();
        return;
    }
    UIClass::OpenUIMod(modName, nullptr, std::string(kOpener));
}

// The window's record goes through CallChkAccIDThird. If accepted it becomes accLoginJs, otherwise
// the window choice starts again. The inner callback holds its own copy of the record, so it does
// not depend on the window's reference staying valid.
void LoginManager::TestAcctountInput() {
    isTest = true;
    auto par = ModPar_QDSDKClientEditorLogin::CreatePar([](const JsonData& record) {
        LoginManager& self = Instance();
        const std::string uid = record.IsObject() ? TextMember(record, "uid") : "";
        self.CallChkAccIDThird(uid, [record](bool ok, const std::string& error) {
            LoginManager& m = Instance();
            if (ok) {
                // This assignment is what lets LoginIE go on.
                m.accLoginJs = record;
                return;
            }
            if (!error.empty()) FlyUpText::AddFlyUpText(error);
            m.ShowAccIDMod();
        });
    });
    UIClass::OpenUIMod("QDSDKClientEditorLoginMod", par, "QDSDKClientEditor", true, false, 3);
}

// The callback is kept in the member and called from there before this function returns; an empty
// one is skipped.
void LoginManager::CallChkAccIDThird(const std::string& /*accID*/, CheckCallback callBackFunc) {
    _callBackFunc = std::move(callBackFunc);
    if (_callBackFunc) _callBackFunc(true, "");
}

// ---- the phone login and the age gate

void LoginManager::ProcessMobileLogin(const std::string& phoneNum, const std::string& password) {
    // Both are stored before the SDK is asked, because loginDoneFun receives only the age, the uid
    // and a message and builds the login record from these members.
    phone = phoneNum;
    pwd = password;
    PublisherSdkInfo::SMSLoginDone(
        [](int32_t age, const std::string& uid, const std::string& errMsg) {
            Instance().loginDoneFun(age, uid, errMsg);
        },
        [](const std::string& errMsg) { Instance().loginErrorFun(errMsg); }, phoneNum, false);
}

// The limit is inclusive: 18 passes, 17 gets the box. A refusal returns before anything is stored,
// so LoginIE keeps waiting while the box's button leads back to the login window.
void LoginManager::loginDoneFun(int32_t age, const std::string& uid, const std::string& /*errMsg*/) {
    if (age < 18) {
        MessageManager::ShowMsg(
            kOpener, kAgeGate, [] { Instance().ShowAccIDMod(); }, "");
        return;
    }
    // An openid that is already known wins over the uid just received. The chosen id goes into the
    // record, the account and the analytics alike, so that later requests name the same player.
    const std::string id = AccountCls::openid.empty() ? uid : AccountCls::openid;
    JsonData record = JsonData::NewObject();
    record.SetInt("verifyPwd", 1);
    record.SetString("phone", phone);
    record.SetString("pwd", pwd);
    record.SetString("uid", id);
    accLoginJs = record;
    AccountCls::openid = id;
    StatSetUser(id);
}

// An empty message means there is nothing to tell, so the login window returns at once; otherwise
// it returns when the player closes the box.
void LoginManager::loginErrorFun(const std::string& errMsg) {
    if (errMsg.empty()) {
        ShowAccIDMod();
        return;
    }
    MessageManager::ShowMsg(
        kOpener, errMsg, [] { Instance().ShowAccIDMod(); }, "");
}

// ---- role creation

bool LoginManager::CaseInnerSource() {
    // True when this build's source is in the public configuration's list. A missing or wrongly
    // typed list counts as not listed, and entries that are not texts are skipped.
    const JsonData pub = BasicCFG::publicObj();
    if (pub.IsNull() || !pub.IsObject() || !pub.ContainsKey("innerAppSourceList")) return false;
    const JsonData list = pub["innerAppSourceList"];
    if (!list.IsArray()) return false;
    const std::string source = ApplicationConfigure::SOURCE();
    for (const JsonData& e : list.Elements())
        if (e.IsString() && e.ToText() == source) return true;
    return false;
}

void LoginManager::CreateRole() {
    static std::mt19937 random{std::random_device{}()};  // kept: seeded once from the device, never replayed
    const int64_t now = GameTime::GetTimestamp();
    JsonData body = JsonData::NewObject();
    body.SetString("game_id", "");
    body.SetString("platform", "");
    body.SetInt64("user_id", AccountCls::uid);
    body.SetString("openid", AccountCls::openid);
    body.SetInt("server_id", AccountCls::current_srv_index);
    body.SetInt("block", CurrentBlock());
    body.SetInt64("player_id", AccountCls::player_id);
    body.SetInt64("token", AccountCls::token);
    // The name joins a draw from 0 to 9999, without padding, and the timestamp, for example
    // "DN_42_1700000000". The timestamp keeps equal draws at different times apart.
    body.SetString("name", "DN_" + std::to_string(std::uniform_int_distribution<int>(0, 9999)(random)) + "_" +
                               std::to_string(now));
    body.SetInt("gender", 1);
    body.SetInt("character_id", 4321);
    body.SetInt("career_id", 2341);
    // The member is left out altogether for other sources, not sent as 0.
    if (CaseInnerSource()) body.SetInt("inner_id", 1);
    Logger::Info("LoginManager.CreateRole: " + body.ToJson());
    PostToLoginServer(LoginConfig::loginCreateRole(), body, [](bool isError, const std::string& text) {
        Instance().CreateRoleCallback(isError, text);
    });
}

// The error flag is not needed, since a failure text does not parse. Each way out raises one
// event, either NEW_RID_CREATE_ERROR with a text or NEW_RID_CREATE_COMPLETE with the new role's
// id, so a waiting screen gets an answer.
void LoginManager::CreateRoleCallback(bool /*isError*/, const std::string& reply) {
    const std::optional<JsonData> parsed = ParseObject(reply);
    if (!parsed) {
        Logger::Error("err:" + reply);
        RaiseCreateError("err_info " + reply);
        return;
    }
    JsonData js = *parsed;
    if (js.IsNull() || !js.IsObject() || !js.ContainsKey("err_code")) {
        RaiseCreateError("err_info " + reply);
        return;
    }
    const std::optional<int64_t> code = LongMember(js, "err_code");
    // An "err_code" that is not an integer is a refusal too. When the server gives no text, the
    // whole reply is shown behind a fixed one.
    if (!code || *code != 0) {
        std::string text = TextMember(js, "err_text");
        if (text.empty()) text = "创建RID失败了" + js.ToJson();
        RaiseCreateError(text);
        return;
    }
    // A success without a role to take is as malformed as one without "err_code".
    const JsonData roles = js.ContainsKey("roles") ? js["roles"] : JsonData(nullptr);
    if (roles.IsNull() || !roles.IsObject() || roles.Count() == 0) {
        RaiseCreateError("err_info " + reply);
        return;
    }
    // Here ct is a reference to the manager's own object, not a copy. Only its roles and last role
    // id are written; whatever else it holds goes into ResetData unchanged.
    JsonData& ct = CtNewRIDJs();
    ct["role_list"].SetJsonData("roles", roles);
    // The new role is the first one on the current server: with server 2 current and the roles
    // "1001" on server 1 and "2002" on server 2, it is "2002".
    std::string newId;
    for (const auto& member : roles.Members()) {
        const JsonData role = member.value;
        if (role.IsObject() &&
            LongMember(role, "server_id") == std::optional<int64_t>(AccountCls::current_srv_index)) {
            newId = std::string(member.key.View());
            break;
        }
    }
    // With no role on the current server the first of the reply is taken. The count test above
    // guarantees that there is a first one.
    if (newId.empty()) newId = std::string(roles.Members().begin()->key.View());
    ct.SetString("last_role_id", newId);
    js.Remove("roles");
    try {
        AccountCls::ResetData(ct, false);
    } catch (const std::exception& e) {
        Logger::Error(std::string("LoginManager.CreateRoleCallback: a role does not read: ") + e.what());
        RaiseCreateError("err_info " + reply);
        return;
    }
    // Raised only after ResetData, so that listeners looking up the id find the account data
    // already renewed.
    Notice::DispatchEvent(LoginEvent::NEW_RID_CREATE_COMPLETE, std::any(newId));
}

// ---- the role token

void LoginManager::GetRoleToken(std::function<void()> tokenCallFunc) {
    // The request object is a member and is used again for each request. These four values are
    // therefore set anew every time, or the request would name the role and server of the previous
    // one.
    getTkPm.SetInt64("role_id", RoleIdOf(AccountCls::current_role_id));
    getTkPm.SetInt("server_id", AccountCls::current_srv_index);
    getTkPm.SetInt("block", CurrentBlock());
    getTkPm.SetInt64("token", AccountCls::token);
    Logger::Info("LoginManager.GetRoleToken request " + getTkPm.ToJson());
    PostToLoginServer(LoginConfig::loginGetRoleToken(), getTkPm,
                      [done = std::move(tokenCallFunc)](bool isError, const std::string& text) {
                          Instance().GetRoleTokenCallback(isError, text, done);
                      });
}

// The branches do not return early, because tokenCallFunc at the end has to run after success and
// failure alike. It gets no result; which of the two happened is told only by the event raised
// before it.
void LoginManager::GetRoleTokenCallback(bool /*isError*/, const std::string& reply,
                                        const std::function<void()>& tokenCallFunc) {
    const std::optional<JsonData> parsed = ParseObject(reply);
    if (!parsed) {
        RaiseTokenError("网络返回数据出错，一般为偶发现象，请检查互联网，然后重试！");
    } else if (parsed->IsNull() || !parsed->IsObject() || !parsed->ContainsKey("err_code")) {
        RaiseTokenError("网络链接失败，请检查互联网，然后重试！");
    } else {
        const JsonData& js = *parsed;
        Logger::Info("LoginManager.GetRoleTokenCallback reply " + js.ToJson());
        const std::optional<int64_t> code = LongMember(js, "err_code");
        // The reply is compared with the role that is current now, not with the one asked for. If
        // 1001 was requested and the player has since changed to 2002, the late reply for 1001 is
        // an error and its token is not stored under 2002.
        const int64_t current = RoleIdOf(AccountCls::current_role_id);
        const std::optional<int64_t> replyId = LongMember(js, "role_id");
        RoleCls* role = AccountCls::current_role();
        if (!code || *code != 0) {
            RaiseTokenError(js.ContainsKey("msg") ? TextMember(js, "msg") : "login failed");
        } else if (!replyId || *replyId != current || role == nullptr) {
            RaiseTokenError("登陆失败，返回roleId出错，返回值：" + TextMember(js, "role_id") + ":" +
                            std::to_string(current));
        } else {
            // A token sent as a number is stored as its decimal text. It is stored before the
            // event, because RoleLoginInfo reads it from the role and a listener may log in
            // straight away.
            role->token = TextMember(js, "token");
            Notice::DispatchEvent(LoginEvent::RID_GET_TOKEN_COMPLETE);
        }
    }
    if (tokenCallFunc) tokenCallFunc();
}

// ---- the role login

JsonData LoginManager::RoleLoginInfo() {
    // There may be no current role; the token is then sent empty. Callers wanting a usable login
    // wait for RID_GET_TOKEN_COMPLETE first.
    const RoleCls* role = AccountCls::current_role();
    AppDevice& device = AppDevice::Instance();
    const DeviceInfo facts = device.Facts();
    JsonData info = JsonData::NewObject();
    info.SetInt64("roleId", RoleIdOf(AccountCls::current_role_id));
    info.SetString("token", role != nullptr ? role->token : "");
    // The server id goes out under two names, which must stay equal.
    info.SetInt("srvId", AccountCls::current_srv_index);
    info.SetInt("server_id", AccountCls::current_srv_index);
    info.SetInt("block", CurrentBlock());
    // This member is absent when the openid is empty, while "openid" itself is always sent.
    if (!AccountCls::openid.empty()) info.SetString("qdapi_uid", AccountCls::openid);
    info.SetString("deviceId", facts.deviceId);
    info.SetString("deviceName", facts.deviceName);
    info.SetString("deviceType", facts.deviceType);
    info.SetString("appVersion", facts.appVersion);
    info.SetString("osVersion", facts.osVersion);
    info.SetString("networkName", facts.networkName);
    info.SetString("operatorName", facts.operatorName);
    info.SetString("packageName", facts.packageName);
    info.SetString("real_final_platform", facts.platform);
    info.SetString("qd_content_uid", AccountCls::qd_content_uid());
    info.SetString("qd_content_name", AccountCls::qd_content_name());
    info.SetString("roleName", "");
    info.SetString("clientVersion", ApplicationConfigure::CLIENT_VER());
    info.SetString("gameType", ApplicationConfigure::GAME_TYPE());
    info.SetString("source", ApplicationConfigure::SOURCE());
    info.SetString("language", ApplicationConfigure::Language);
    info.SetString("clientIP", AppDevice::GetIP());
    info.SetDouble("dpi", device.dpi);
    info.SetInt("screenWidth", AppDevice::ScreenWidth());
    info.SetInt("screenHeight", AppDevice::ScreenHeight());
    info.SetString("os", device.os);
    info.SetString("id_pi", AccountCls::id_pi);
    info.SetString("openid", AccountCls::openid);
    return info;
}

// The type only chooses the word in the log line, login for 0 and reconnect otherwise; the command
// and its data are the same for both.
void LoginManager::ReqRoleIDLoginLongNetSrv(int32_t type) {
    const JsonData info = RoleLoginInfo();
    // The logger masks the token (and the device id and real-name id) in the line.
    Logger::Info(std::string("LoginManager.ReqRoleIDLoginLongNetSrv ") + (type == 0 ? "登录" : "重连") + " " +
                 info.ToJson());
    LongConnection::PutCommand("c2s_role_id_login", info);
}

// ---- account deletion

void LoginManager::DelAccount() {
    // The time is read once, because the body and the signature must carry the same value. The
    // signature is the MD5 of the openid directly followed by the decimal time: "abc" and
    // 1700000000 give the hash of "abc1700000000".
    const int64_t time = GameTime::GetTimestamp();
    JsonData body = JsonData::NewObject();
    body.SetInt64("time", time);
    body.SetString("openid", AccountCls::openid);
    body.SetString("sign", StringUtils::Md5Str(AccountCls::openid + std::to_string(time)));
    Logger::Info("LoginManager.DelAccount: " + body.ToJson());
    PostToLoginServer(LoginConfig::delAccount(), body, [](bool isError, const std::string& text) {
        Instance().DelAccountHandler(isError, text);
    });
}

// Unlike the role handlers, this one heeds the error flag: after a failed transport the text is
// not parsed at all.
void LoginManager::DelAccountHandler(bool isNetError, const std::string& result) {
    const std::optional<JsonData> parsed = isNetError ? std::nullopt : ParseObject(result);
    // A reply that does not read changes nothing.
    if (!parsed || parsed->IsNull() || !parsed->IsObject() || !parsed->ContainsKey("err_code")) {
        Logger::Warning("LoginManager.DelAccountHandler: no reply to read: " + result);
        MessageManager::ShowMsg(kOpener, LanguageCFG::GetText("net_error"));
        return;
    }
    Logger::Info("LoginManager.DelAccountHandler: " + result);
    const std::optional<int64_t> code = LongMember(*parsed, "err_code");
    const std::string text = TextMember(*parsed, "err_text");
    // Only an integer 0 logs the player out to the account login. Any other code, or one that is
    // not an integer, shows the server's text in a box and leaves the player logged in.
    if (code && *code == 0) {
        FlyUpText::AddFlyUpText(text);
        ApplicationLogout::LogoutToUIDLogin();
        return;
    }
    MessageManager::ShowMsg(kOpener, text);
}

// ---- analytics

void LoginManager::StatSetUser(const std::string& uid) {
    PublisherAnalytics::SetUser(uid);
}

void LoginManager::StatSetServer(int32_t serverID) {
    PublisherAnalytics::SetServer(std::to_string(serverID));
}

void LoginManager::StatSetNickName() {
    PublisherAnalytics::SetNickName(RBasic::GetNick());
}

int32_t LoginManager::GetLevel() {
    int cur = 0;
    int top = 0;
    RCurMapInfo::CalcCityNum(cur, top);
    // Map and city count share one number: map index 3 with a count of 12 gives 3012. The two stay
    // apart as long as a map's count is below 1000.
    return cur + RCurMapInfo::GetMapIndex() * 1000;
}

// The first reading only sets the starting point: with lastLv at 0, a level of 3012 is stored
// without a report, and a later 3013 is reported. Any change counts, a drop included.
void LoginManager::StatSetLevel() {
    const int32_t level = GetLevel();
    if (level != lastLv && lastLv > 0) {
        PublisherAnalytics::SetLevel(level);
        SDKManager::OnRoleLevelUpLog();
    }
    // Stored outside the condition, or the first level would never become the starting point.
    lastLv = level;
}

void LoginManager::StatMapMissComplete(const std::string& misID) {
    // The map id is read at the moment of the call, so a finished mission must be reported before
    // the current map changes.
    PublisherAnalytics::StoryFinishEvent(RCurMapInfo::GetMapID(), misID);
}

}  // namespace tez
