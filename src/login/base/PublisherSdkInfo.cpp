/*
 * Runs the publisher SDK's login, age check and user-store binding as routines that wait for the
 * SDK's answers. Each entry keeps the caller's callbacks, makes sure the SDK was initialised and
 * starts a routine; the routine obtains an id, and LoginRun then either starts the age check or
 * reports success at once. With the age check, its result code decides which kept callback runs.
 * The direct phone binding stands apart, with its own pair of callbacks and an HTTP request in
 * place of the SDK.
 */
#include "login/base/PublisherSdkInfo.h"

#include <charconv>
#include <map>
#include <memory>
#include <utility>

#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/base/PublisherAnalytics.h"
#include "login/base/PublisherCommunity.h"
#include "login/base/UserStoreHttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/sdk/PublisherSdk.h"

namespace tez {

namespace {

using platform::PublisherSdk;

// The age reported where no age check runs: LoginRun without the check, and the direct phone
// binding.
constexpr int32_t kAdult = 18;
const std::string kSmsPlatform = "mobileSMS";

// An answer of the SDK that a routine waits for; shared, so a late answer to a routine that has
// gone writes nowhere harmful.
template <class T>
using Slot = std::shared_ptr<std::optional<T>>;

template <class T>
Slot<T> NewSlot() {
    // Starts empty, which means still pending; the routine and the SDK's callback each hold a
    // share.
    return std::make_shared<std::optional<T>>();
}

// The condition is built before the co_await: GCC 12 destroys a capturing lambda written inside
// a co_await expression twice.
template <class T>
std::function<bool()> Answered(const Slot<T>& slot) {
    // Tests that an answer is there, not what it says: a save that answered false has still
    // answered. The captured copy keeps the slot alive while the condition is in use.
    return [slot] { return slot->has_value(); };
}

void Run(platform::Routine routine) {
    // The handle is given up at once, so callers cannot stop the routine through it and learn the
    // outcome only from the callbacks.
    platform::RoutineHost::Persistent().Start(std::move(routine)).Detach();
}

// The SDK's age range is outside input: what is not a whole number counts as under age.
int32_t AgeRangeOf(const std::string& text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "18" gives 18, while "18+" parses its digits but stops before the end
    // and gives 0. Empty text and a number too large for 32 bits fail through ec and also give 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void CallError(const std::string& message) {
    if (PublisherSdkInfo::loginErrorFun) PublisherSdkInfo::loginErrorFun(message);
}

void CallDone(int32_t age, const std::string& uid, const std::string& message) {
    if (PublisherSdkInfo::loginDoneFun) PublisherSdkInfo::loginDoneFun(age, uid, message);
}

}  // namespace

ProgramState<std::function<void(int32_t, const std::string&)>> PublisherSdkInfo::AntiAddictionCallback{
    "PublisherSdkInfo.AntiAddictionCallback", &PublisherSdkInfo::OnAntiAddiction};

// Run by Init and by the direct phone binding, which needs the id and token without starting the
// SDK.
void PublisherSdkInfo::ReadSettings() {
    const PublisherLaunchSettings s = launchSettings();
    ClientID = s.clientId;
    ClientToken = s.clientToken;
    ServerUrl = s.serverUrl;
}

std::string PublisherSdkInfo::PageKey() {
    return launchSettings().pageKey;
}

void PublisherSdkInfo::Init() {
    Logger::Info(" taptap init 0============= ");
    // The flag is set only after the address checks below, so a refused start reads the settings
    // again at the next call, while a successful one keeps its first settings.
    if (isInit) return;
    ReadSettings();
    if (ServerUrl.empty()) {
        // A deployment without the publisher's backend: the SDK's tasks still answer, unstarted.
        Logger::Info("[PublisherSdkInfo] no SDK backend address in the launch settings; SDK not started");
        return;
    }
    if (!platform::UrlPolicy::IsSecureOrLoopback(ServerUrl)) {
        // The SDK would send the player's login there: only https, or a loopback stand-in.
        Logger::Error("[PublisherSdkInfo] the SDK backend address is not https: " + ServerUrl +
                      "; SDK not started");
        return;
    }
    // From here on PublisherAnalytics lets its calls through.
    isInit = true;
    const PublisherLaunchSettings s = launchSettings();
    platform::PublisherSdkSettings settings;
    settings.clientId = ClientID;
    settings.clientToken = ClientToken;
    settings.serverUrl = ServerUrl;
    settings.region = PublisherSdk::kRegionChina;
    settings.analyticsEnabled = true;
    settings.analyticsChannel = s.source;
    settings.analyticsGameVersion = s.clientVersion;
    settings.advertiserIdEnabled = true;
    settings.analyticsProperties = "";
    PublisherSdk::Instance().Init(settings);
    Logger::Info(" taptap in============= ");
}

void PublisherSdkInfo::CaseCurrentToken(std::function<void(bool)> callbackFun) {
    Init();
    // Cleared before asking, so an answer without a token leaves none held and a following login
    // shows the login screen.
    currentToken.reset();
    PublisherSdk::Instance().GetCurrentToken(
        [callbackFun = std::move(callbackFun)](bool held, const std::string& token) {
            if (held)
                currentToken = token;
            else
                Logger::Info("本地无有效 token");
            if (callbackFun) callbackFun(currentToken.has_value());
        });
}

void PublisherSdkInfo::Login(LoginDone done, LoginError error) {
    Logger::Error("开始tap登录");
    // One pair of callbacks serves this login and both SDK bindings; a new login replaces the
    // pair. It is set before the routine starts, because the routine reports through it.
    loginDoneFun = std::move(done);
    loginErrorFun = std::move(error);
    Init();
    Run(LoginIE());
}

platform::Routine PublisherSdkInfo::LoginIE() {
    PublisherSdk& sdk = PublisherSdk::Instance();
    // A token already held skips the login screen and goes straight to the profile.
    if (!currentToken) {
        auto screen = NewSlot<platform::PublisherLoginAnswer>();
        sdk.LoginScreen([screen](const platform::PublisherLoginAnswer& a) { *screen = a; });
        const std::function<bool()> screenAnswered = Answered(screen);
        co_await platform::WaitUntil(screenAnswered);
        // Refers into the slot, which this routine's own share keeps alive to the end of the
        // block.
        const platform::PublisherLoginAnswer& answer = **screen;
        // Only a token answer with non-empty text goes on. A cancel and an error reach the caller
        // with the same text; the difference is only in the log.
        if (answer.kind != platform::PublisherLoginAnswer::Kind::Token || answer.token.empty()) {
            const std::string why = answer.kind == platform::PublisherLoginAnswer::Kind::Cancel
                                        ? "cancelled (" + std::to_string(PublisherSdk::kCancelCode) + ")"
                                        : answer.message;
            Logger::Warning("登录失败 " + why);
            CallError("登录失败");
            co_return;
        }
        currentToken = answer.token;
    }

    struct ProfileAnswer {
        bool ok;
        platform::PublisherProfile profile;
        platform::PublisherError error;
    };
    auto fetched = NewSlot<ProfileAnswer>();
    sdk.FetchProfile(
        [fetched](bool ok, const platform::PublisherProfile& p, const platform::PublisherError& e) {
            *fetched = ProfileAnswer{ok, p, e};
        });
    const std::function<bool()> fetchedAnswered = Answered(fetched);
    co_await platform::WaitUntil(fetchedAnswered);
    platform::PublisherError error = (*fetched)->error;
    const platform::PublisherProfile profile = (*fetched)->profile;
    const bool ok = (*fetched)->ok;
    if (ok) Logger::Info("TapTap 登录成功 profile: " + profile.ToJson());
    // A fetch that succeeds without a union id counts as a failure. It gets an error of its own
    // here, so that the branch below has a text to report.
    if (ok && profile.unionId.empty()) error = platform::PublisherError{0, "profile without unionid"};
    if (!ok || profile.unionId.empty()) {
        Logger::Warning("encounter exception:" + std::to_string(error.code) + " message:" + error.message);
        CallError(error.code == PublisherSdk::kCancelCode ? "登录取消" : error.message);
        co_return;
    }
    // This starts the age check and does not wait for it; the caller hears of success only when
    // OnAntiAddiction handles the result.
    LoginRun(profile.unionId, true);
    Logger::Info("TapTap 登录成功 accessToken: ***");
    Logger::Info("TapTap 登录成功 unionid: " + profile.unionId);
    PublisherCommunity::Init(1);
}

void PublisherSdkInfo::LoginRun(const std::string& id, bool needAntiAddiction) {
    // Kept because the age check's answer carries only a code and a message; OnAntiAddiction takes
    // the id from here.
    userIdentifier = id;
    if (needAntiAddiction)
        AntiAddictionLogin();
    else
        CallDone(kAdult, userIdentifier, "");
}

void PublisherSdkInfo::AntiAddictionLogin() {
    Logger::Error("开始tap防沉迷");
    platform::PublisherAgeCheckSettings settings;
    settings.gameId = ClientID;
    settings.useAgeRange = true;
    settings.showSwitchAccount = showSwitchAccount;
    PublisherSdk::Instance().StartAgeCheck(settings, userIdentifier,
                                           [](int32_t code, const std::string& msg) {
                                               // The handler is looked up when the answer arrives,
                                               // so one installed after the start is the one
                                               // called.
                                               if (AntiAddictionCallback) AntiAddictionCallback(code, msg);
                                           });
    // Lets Logout and Exit end the age check and GetRemainingTime ask the SDK. It records that a
    // check was started, not that it was passed.
    isAntiAddictionInit = true;
}

// Maps the age check's code to at most one of the kept callbacks: 500 and 1095 end the login as
// done, 1000 calls neither, and the others end it as an error.
void PublisherSdkInfo::OnAntiAddiction(int32_t code, const std::string& errorMsg) {
    Logger::Warning("防沉迷回调：code: " + std::to_string(code) + " error Message: " + errorMsg);
    const std::string ageText = PublisherSdk::Instance().AgeRange();
    const int32_t age = AgeRangeOf(ageText);
    switch (code) {
        case 500:
            Logger::Error("CreatTapTapUser: 玩家年龄段：" + ageText);
            CallDone(age, userIdentifier, errorMsg);
            break;
        case 1000:
            break;
        // Reported as an error with an empty text, so the receiver must not take an empty message
        // for success.
        case 1001:
        case 9002:
            CallError("");
            break;
        case 1030:
            CallError("(1030)" + errorMsg);
            break;
        // Counts as done although it carries a message: an errorMsg of "x" arrives as "(1095)x",
        // together with the age and the id.
        case 1095:
            CallDone(age, userIdentifier, "(1095)" + errorMsg);
            break;
        case 1200:
            CallError("(1200)网络偶发错误，请稍候重试。" + errorMsg);
            break;
        // An unknown code is reported as an error, so the login does not stay without an answer.
        default:
            CallError("CreatTapTapUser: 实名认证获得未处理返回值：" + std::to_string(code) + errorMsg);
            break;
    }
}

void PublisherSdkInfo::OtherLoginDone(LoginDone done, LoginError error, const std::string& loginID,
                                      const std::string& loginKey, bool needAntiAddiction) {
    loginDoneFun = std::move(done);
    loginErrorFun = std::move(error);
    Init();
    // BindIE takes its strings by value because the routine runs on after this call returns, when
    // the caller's references may no longer be valid.
    Run(BindIE(loginID, loginKey, needAntiAddiction, false));
}

void PublisherSdkInfo::SMSLoginDone(LoginDone done, LoginError error, const std::string& mobPhoneNum,
                                    bool needAntiAddiction) {
    loginDoneFun = std::move(done);
    loginErrorFun = std::move(error);
    Init();
    // The phone number serves as the account id under the fixed SMS platform name; the last flag
    // only selects the log line.
    Run(BindIE(mobPhoneNum, kSmsPlatform, needAntiAddiction, true));
}

// Any failed step ends the binding without a call-back: the login itself is done already.
platform::Routine PublisherSdkInfo::BindIE(std::string id, std::string platformName, bool needAntiAddiction,
                                           bool phone) {
    PublisherSdk& sdk = PublisherSdk::Instance();
    // Logged as a warning: it runs after every verified login, and a normal login logs no error.
    Logger::Warning("LWADS:{ uid:" + id);
    struct StoreAnswer {
        bool ok;
        std::string objectId;
        platform::PublisherError error;
    };
    auto login = NewSlot<StoreAnswer>();
    sdk.UserStoreLogin({{"uid", id}}, platformName,
                       [login](bool ok, const std::string& objectId, const platform::PublisherError& e) {
                           *login = StoreAnswer{ok, objectId, e};
                       });
    const std::function<bool()> loginAnswered = Answered(login);
    co_await platform::WaitUntil(loginAnswered);
    // A successful answer without an object id is treated as a failure too, since the steps below
    // need the id.
    if (!(*login)->ok || (*login)->objectId.empty()) {
        Logger::Info("[PublisherSdkInfo] user store login failed: " + (*login)->error.message);
        co_return;
    }
    const std::string objectId = (*login)->objectId;
    if (phone)
        Logger::Warning("手机登录，送入手机号：" + id + ", 绑定Tap后ObjectId: " + objectId);
    else
        Logger::Warning("其它登录，登录类型" + platformName + "，送入UID：" + id +
                        ", 绑定Tap后ObjectId: " + objectId);
    // Set before the save, whose answer is awaited; a failed save stops the routine before
    // LoginRun.
    sdk.UserStoreSet("nickname", id);
    auto saved = NewSlot<bool>();
    sdk.UserStoreSave([saved](bool ok) { *saved = ok; });
    const std::function<bool()> savedAnswered = Answered(saved);
    co_await platform::WaitUntil(savedAnswered);
    if (!**saved) {
        Logger::Info("[PublisherSdkInfo] user store save failed");
        co_return;
    }
    // The store's object id, not the account id passed in, becomes the user identifier that the
    // age check and the done callback receive.
    LoginRun(objectId, needAntiAddiction);
    PublisherCommunity::Init(1);
}

void PublisherSdkInfo::SMSLoginDoneWeb(LoginDone done, LoginError error, const std::string& mobPhoneNum) {
    // A separate pair from the SDK logins', so this request and a login through the SDK do not
    // replace each other's callbacks.
    loginDoneFunCallback = std::move(done);
    loginErrorFunCallback = std::move(error);
    ReadSettings();
    UserStoreHttpClient::PostToUserStoreAsync(
        ClientID, ClientToken, mobPhoneNum, [](bool ok, const std::string& reply, const std::string& error) {
            if (!ok) {
                Logger::Info("Request error: " + error);
                // A failed request is the one failure reported to the caller here; a reply that
                // cannot be used ends without a callback.
                if (loginErrorFunCallback) loginErrorFunCallback("链接发生错误");
                return;
            }
            Logger::Info(reply);
            try {
                const TezJson::JsonData js = TezJson::JsonMapper::ToObject(reply);
                const std::string objectId = TezJson::JsonReads::TextIfText(js, "objectId");
                // Leaves before the assignment, so a reply without an object id keeps the earlier
                // identifier.
                if (objectId.empty()) return;
                userIdentifier = objectId;
            } catch (const std::exception&) {
                // Not JSON: ends here, as the binding's other failures do.
                return;
            }
            // Reached only with a new, non-empty identifier; no age check runs on this path.
            if (loginDoneFunCallback) loginDoneFunCallback(kAdult, userIdentifier, "");
        });
}

platform::Routine PublisherSdkInfo::Logout() {
    Logger::Warning("TapTapInfo------------Logout-----------------");
    PublisherSdk& sdk = PublisherSdk::Instance();
    // Ended only if a check was started in this process.
    if (isAntiAddictionInit) sdk.EndAgeCheck();
    PublisherAnalytics::ClearUser();
    auto out = NewSlot<bool>();
    // The store's logout gives no result, so the value only marks that the answer came.
    sdk.UserStoreLogout([out] { *out = true; });
    const std::function<bool()> outAnswered = Answered(out);
    co_await platform::WaitUntil(outAnswered);
}

void PublisherSdkInfo::Exit() {
    if (isAntiAddictionInit) PublisherSdk::Instance().EndAgeCheck();
}

int32_t PublisherSdkInfo::GetRemainingTime() {
    // Without a started age check the SDK is not asked, and 999 is returned in place of its value.
    return isAntiAddictionInit ? PublisherSdk::Instance().RemainingTime() : 999;
}

void PublisherSdkInfo::ResetForTests() {
    isInit = false;
    userIdentifier.clear();
    ClientID.clear();
    ClientToken.clear();
    ServerUrl.clear();
    showSwitchAccount = true;
    loginDoneFun = nullptr;
    loginErrorFun = nullptr;
    isAntiAddictionInit = false;
    currentToken.reset();
    // Put back to the default handler, not to null: with a null handler, age-check results would
    // be dropped and neither login callback would run.
    AntiAddictionCallback = &PublisherSdkInfo::OnAntiAddiction;
    loginDoneFunCallback = nullptr;
    loginErrorFunCallback = nullptr;
}

}  // namespace tez
