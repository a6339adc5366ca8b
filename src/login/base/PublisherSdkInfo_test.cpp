/*
 * Runs the publisher login, analytics, community, user binding and logout code against a
 * PublisherSdk object whose answers the tests set as fields and whose received calls they read
 * back from a list. The fixture installs hooks for the launch settings, the login server address
 * and the posting, so a verification is recorded and gets no reply. Answers arrive on later
 * frames, so a test sets them, starts an operation, steps frames and then checks. The tables of
 * cases reset the SDK before each row, because state such as a kept token would carry over.
 */
#include "login/base/PublisherSdkInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginBaseRegistration.h"
#include "login/base/LoginConfig.h"
#include "login/base/PublisherAnalytics.h"
#include "login/base/PublisherCommunity.h"
#include "login/base/PublisherSdkManager.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "login/base/SdkTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/sdk/PublisherSdk.h"

namespace tez {
namespace {

using platform::PublisherSdk;

// Goes in as the client token of the launch settings; the last test searches the log messages for
// this same text.
constexpr const char* kToken = "Secret0ClientToken0For0The0Tests00000000";

// At file level because the listener is a plain function given as a template argument, which can
// capture nothing. The fixture zeroes it, and the table of SDK manager logins does so again for
// each row.
int loginFailures = 0;
void CountLoginFailure(const std::string&, const std::any&) {
    ++loginFailures;
}
int notices = 0;
void CountNotice(const std::string&, const std::any&) {
    ++notices;
}

// What a login through the SDK's services reported.
struct Outcome {
    std::vector<std::string> done;  // "age uid msg"
    // One entry for each error callback, even for an empty text: {""} means one silent error, {}
    // means none.
    std::vector<std::string> errors;
};

class PublisherServices : public test::SdkTest {
  protected:
    PublisherServices() {
        // Frames pass when a test steps them, so the state before a later answer can be checked
        // too, as the logout test does.
        platform::Engine::UseManualClock();
        PublisherSdkInfo::launchSettings.Install([] {
            return PublisherLaunchSettings{"tezsample0client01", kToken,           "https://sdk.example",
                                           "tezsa0000000001",    "config_channel", "1.2.3"};
        });
        // The login server stands apart: each verification is kept, unanswered.
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        // The posting callback is dropped, so VerifyCallback does not run from here.
        // ClientEditorLoginDone stores loginExtJson before it posts, so the record read here
        // belongs to the current login, not to the previous one.
        SDKLoginCheck::postJson.Install(
            [this](const std::string&, const std::string&, SDKLoginCheck::PostCallback) {
                verified.push_back(SDKLoginCheck::Instance().loginExtJson.ToJson());
            });
        loginFailures = 0;
        failureSub = Notice::AddListener("ACCOUNT_LOGIN_FAILED", NoticeCallback::Of<&CountLoginFailure>(), 0);
    }

    static PublisherSdk& Sdk() { return PublisherSdk::Instance(); }
    // The SDK and its services back to their start; the hooks stay.
    static void ResetSdk() {
        // Set the SDK's answers after this call, not before: the reset puts them back as well.
        PublisherSdkInfo::ResetForTests();
        PublisherSdk::ResetForTests();
    }
    // The SDK's answers come on later frames.
    static void Frames(int n = 10) { platform::Engine::Step(n); }
    // The callbacks hold the outcome by reference, so it must outlive any answer still pending.
    // The ten frames stepped here let the answers arrive before the method returns.
    static void Login(Outcome& out) {
        PublisherSdkInfo::Login(
            [&out](int32_t age, const std::string& uid, const std::string& msg) {
                // An adult's login with message "msg" becomes "18 sample-union-id msg"; an empty
                // message leaves a trailing space, which the user binding test expects.
                out.done.push_back(std::to_string(age) + " " + uid + " " + msg);
            },
            [&out](const std::string& msg) { out.errors.push_back(msg); });
        Frames();
    }
    // Compares whole entries, so an entry with an argument, such as "CommunityInit China", is not
    // counted under "CommunityInit".
    static int Calls(const std::string& name) {
        return static_cast<int>(std::count(Sdk().calls.begin(), Sdk().calls.end(), name));
    }

    std::vector<std::string> verified;
    NoticeSubscription failureSub;
};

TEST_F(PublisherServices, InitStartsTheSdkOnceWithTheLaunchSettings) {
    PublisherSdkInfo::Init();
    PublisherSdkInfo::Init();
    // The second Init finds the SDK started and does not reach it again.
    EXPECT_EQ(Calls("Init"), 1);
    ASSERT_TRUE(Sdk().settings.has_value());
    const platform::PublisherSdkSettings& s = *Sdk().settings;
    EXPECT_EQ(s.clientId, "tezsample0client01");
    EXPECT_EQ(s.clientToken, kToken);
    EXPECT_EQ(s.serverUrl, "https://sdk.example");
    // The region, the two enabled flags and the empty properties are not in the installed launch
    // settings; Init itself supplies them.
    EXPECT_EQ(s.region, "China");
    EXPECT_TRUE(s.analyticsEnabled);
    EXPECT_EQ(s.analyticsChannel, "config_channel");
    EXPECT_EQ(s.analyticsGameVersion, "1.2.3");
    EXPECT_TRUE(s.advertiserIdEnabled);
    EXPECT_EQ(s.analyticsProperties, "");
    EXPECT_TRUE(PublisherSdkInfo::GetInit());
}

TEST_F(PublisherServices, APlainHttpBackendIsRefused) {
    // The fixture's constructor has already installed a hook, so that one is taken out before
    // another goes in.
    PublisherSdkInfo::launchSettings.ResetForTests();
    PublisherSdkInfo::launchSettings.Install(
        [] { return PublisherLaunchSettings{"id", kToken, "http://sdk.example", "", "", ""}; });
    PublisherSdkInfo::Init();
    // The refusal comes before the SDK is touched: the flag stays false, so the services do not
    // count as started, and no "Init" call is recorded.
    EXPECT_FALSE(PublisherSdkInfo::isInit);
    EXPECT_EQ(Calls("Init"), 0);
    EXPECT_EQ(log.Count(platform::LogType::Error, "the SDK backend address is not https: http://sdk.example"),
              1);
}

// The age check's codes, as the login's callbacks get them (profile union id "sample-union-id").
TEST_F(PublisherServices, AgeCheckCodesGiveTheirCallbacks) {
    struct Case {
        int32_t code;
        const char* ageRange;
        std::vector<std::string> done;
        std::vector<std::string> errors;
    };
    // Two empty lists mean that neither callback runs, as for 1000. With 500 the age range is read
    // as a number, so "16" gives 16 and "adult" gives 0. Code 1095 still ends in the done
    // callback, with its number put before the message, while 1030 puts it there in the error
    // text. A code without its own case, here 4711, becomes an error that names the code.
    const Case cases[] = {
        {500, "16", {"16 sample-union-id msg"}, {}},
        {500, "18", {"18 sample-union-id msg"}, {}},
        {500, "adult", {"0 sample-union-id msg"}, {}},  // not a number: under age
        {1000, "18", {}, {}},
        {1001, "18", {}, {""}},
        {9002, "18", {}, {""}},
        {1030, "18", {}, {"(1030)msg"}},
        {1095, "18", {"18 sample-union-id (1095)msg"}, {}},
        {1200, "18", {}, {"(1200)网络偶发错误，请稍候重试。msg"}},
        {4711, "18", {}, {"CreatTapTapUser: 实名认证获得未处理返回值：4711msg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row needs a login from the start, with its own init and age check.
        ResetSdk();
        Sdk().ageCheckCode = c.code;
        Sdk().ageCheckMessage = "msg";
        Sdk().ageRange = c.ageRange;
        Outcome out;
        Login(out);
        EXPECT_EQ(out.done, c.done);
        EXPECT_EQ(out.errors, c.errors);
        // Checked for every row, because the check is started with the union id before its code is
        // known. Its game id is the client id of the launch settings.
        EXPECT_EQ(Sdk().ageCheckUser, "sample-union-id");
        EXPECT_TRUE(Sdk().ageCheckSettings->useAgeRange);
        EXPECT_EQ(Sdk().ageCheckSettings->gameId, "tezsample0client01");
    }
}

// The publisher build's login: an adult goes to verification with the union id, a minor stops
// there without a failure, an error raises the failure.
TEST_F(PublisherServices, TheSdkManagersLoginVerifiesOnlyAnAdult) {
    struct Case {
        int32_t code;
        const char* ageRange;
        bool verifies;
        int failures;
    };
    const Case cases[] = {
        {500, "16", false, 0}, {500, "18", true, 0}, {500, "x", false, 0}, {1030, "18", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.ageRange);
        verified.clear();
        loginFailures = 0;
        ResetSdk();
        // ResetSdk does not clear the account model, so the openid of an adult's row would still
        // be there in the next one.
        AccountCls::openid.clear();
        // A marker that shows whether the error path replaced the record: the count stays 1 when
        // it did not run and is 0 when it did.
        PublisherSdkManager::sdkLoginJson.SetString("stale", "1");
        Sdk().ageCheckCode = c.code;
        Sdk().ageRange = c.ageRange;
        PublisherSdkManager::Login();
        Frames();
        // For code 500 and "18" the age is 18, which passes the "under 18" test, so the record is
        // built and posted. "16" gives 16 and "x" gives 0, and both stop before the openid, the
        // post and the analytics user.
        EXPECT_EQ(verified,
                  c.verifies
                      ? std::vector<std::string>{R"({"uid":"sample-union-id","sdk_uid":"sample-union-id"})"}
                      : std::vector<std::string>{});
        EXPECT_EQ(AccountCls::openid, c.verifies ? "sample-union-id" : "");
        EXPECT_EQ(Sdk().analyticsUser, c.verifies ? "sample-union-id" : "");
        EXPECT_EQ(loginFailures, c.failures);
        EXPECT_EQ(PublisherSdkManager::sdkLoginJson.Count(), c.failures > 0 ? 0 : 1);
    }
    // The log is not cleared between rows, so this total of 1 says that of the four rows only the
    // one with code 1030 reached the error path.
    EXPECT_EQ(log.Count(platform::LogType::Log, "SDKFunName.SDK_LOGIN error"), 1);
}

TEST_F(PublisherServices, LoginFailuresReportTheirMessages) {
    struct Case {
        const char* name;
        platform::PublisherLoginAnswer::Kind screen;
        // Without a value the profile fetch succeeds; it matters only when the login screen has
        // given a token.
        std::optional<platform::PublisherError> profileError;
        const char* unionId;
        std::string error;
    };
    // A failed and a cancelled login screen give the same text. At the profile step, code 80002 is
    // replaced by a cancel text, while another error, such as 500, passes the SDK's own message
    // through. A profile that arrives without a union id is an error too, since the later steps
    // are keyed by that id.
    const Case cases[] = {
        {"the login screen fails", platform::PublisherLoginAnswer::Kind::Failure, std::nullopt, "u",
         "登录失败"},
        {"the login screen is cancelled", platform::PublisherLoginAnswer::Kind::Cancel, std::nullopt, "u",
         "登录失败"},
        {"the profile fetch is cancelled", platform::PublisherLoginAnswer::Kind::Token,
         platform::PublisherError{80002, "cancel"}, "u", "登录取消"},
        {"the profile fetch fails", platform::PublisherLoginAnswer::Kind::Token,
         platform::PublisherError{500, "server busy"}, "u", "server busy"},
        {"the profile has no union id", platform::PublisherLoginAnswer::Kind::Token, std::nullopt, "",
         "profile without unionid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSdk();
        Sdk().loginAnswer.kind = c.screen;
        Sdk().profileError = c.profileError;
        Sdk().profile.unionId = c.unionId;
        Outcome out;
        Login(out);
        EXPECT_TRUE(out.done.empty());
        // Comparing the whole list also proves that the error is reported once, not once per step.
        EXPECT_EQ(out.errors, std::vector<std::string>{c.error});
        // Whichever step fails, the login ends before the age check.
        EXPECT_EQ(Calls("StartAgeCheck"), 0);
    }
}

// The switch's login for the publisher build: a token held on the device skips the login
// screen; without one the screen runs, and its token is kept for the next login.
TEST_F(PublisherServices, AHeldTokenSkipsTheLoginScreen) {
    // This sdkType leads the switch to the publisher's login.
    SDKManager::launchFacts.Install([] { return SdkLaunchFacts{.sdkType = "android_tap", .exists = true}; });
    SDKManager::OnLogin(nullptr, false);
    Frames();
    // The order matters here, not just the set: the token is looked up before the screen is shown,
    // the age check follows the profile because it needs the union id, and the analytics user
    // comes last because loginDoneFun sets it after handing the record to verification.
    EXPECT_EQ(Sdk().calls,
              (std::vector<std::string>{"Init", "GetCurrentToken", "LoginScreen", "FetchProfile",
                                        "StartAgeCheck", "CommunityInit China", "CommunitySetOrientation",
                                        "CommunitySetCallback", "AnalyticsSetUser"}));
    EXPECT_EQ(log.Count(platform::LogType::Log, "本地无有效 token"), 1);
    EXPECT_EQ(verified.size(), 1u);

    // Only the call list is emptied. ResetSdk would also drop the kept token that the second login
    // depends on.
    Sdk().calls.clear();
    SDKManager::OnLogin(nullptr, false);
    Frames();
    EXPECT_EQ(Calls("LoginScreen"), 0);
    // A held token replaces the screen alone; the profile is fetched and the login verified again,
    // which makes two verifications in all.
    EXPECT_EQ(Calls("FetchProfile"), 1);
    EXPECT_EQ(verified.size(), 2u);
    EXPECT_EQ(log.Count(platform::LogType::Log, "本地无有效 token"), 1);
    // The access token is never in the log.
    EXPECT_FALSE(log.Contains("sample-access-token"));
    // One line for each of the two logins, with the token masked.
    EXPECT_EQ(log.Count(platform::LogType::Log, "TapTap 登录成功 accessToken: ***"), 2);
}

TEST_F(PublisherServices, AnalyticsSendsNothingBeforeInitNorEmptyValues) {
    PublisherAnalytics::SetUser("u");
    PublisherAnalytics::SetServer("1");
    PublisherAnalytics::SetLevel(3);
    PublisherAnalytics::ClearUser();
    PublisherAnalytics::StoryFinishEvent("root1", "m1");
    // Before Init the calls are dropped quietly: nothing reaches the SDK and no error is logged.
    EXPECT_TRUE(Sdk().calls.empty());
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    PublisherSdkInfo::Init();
    // Removes the calls made by Init, so that an empty list below means the refused values sent
    // nothing.
    Sdk().calls.clear();
    PublisherAnalytics::SetServer("");
    PublisherAnalytics::SetUser("");
    PublisherAnalytics::SetNickName("");
    PublisherAnalytics::TrackEvent("", TezJson::JsonData::NewObject());
    PublisherAnalytics::TrackEvent("e", TezJson::JsonData(nullptr));
    EXPECT_TRUE(Sdk().calls.empty());
    // Each refused value logs its own error once; a null properties object is refused just as an
    // empty event name is.
    for (const char* line :
         {"TapTapDB.SetServer 送入不能为空", "TapTapDB.SetUser 送入不能为空",
          "TapTapDB.SetNickName 送入不能为空", "TapTapDB.TrackEvent 送入_eventName不能为空",
          "TapTapDB.TrackEvent 送入_propertiesData不能为空"})
        EXPECT_EQ(log.Count(platform::LogType::Error, line), 1) << line;

    PublisherAnalytics::SetServer("2");
    PublisherAnalytics::SetNickName("刘备");
    PublisherAnalytics::SetLevel(7);
    PublisherAnalytics::StoryFinishEvent("root0", "m12");
    EXPECT_EQ(Sdk().analyticsServer, "2");
    EXPECT_EQ(Sdk().analyticsName, "刘备");
    EXPECT_EQ(Sdk().analyticsLevel, 7);
    ASSERT_EQ(Sdk().analyticsEvents.size(), 1u);
    EXPECT_EQ(Sdk().analyticsEvents[0].first, "#storyFinish");
    // The first argument becomes "#rootID" and the second "#storyID", so swapping them would still
    // send a valid event with the wrong meaning.
    EXPECT_EQ(Sdk().analyticsEvents[0].second, R"({"#rootID":"root0","#storyID":"m12"})");
}

TEST_F(PublisherServices, RemainingTimeIs999UntilTheAgeCheckStarts) {
    EXPECT_EQ(PublisherSdkInfo::GetRemainingTime(), 999);
    Sdk().remainingTime = 1800;
    // With false the age check is not started, so the answer stays 999 although the SDK already
    // holds 1800. With true the SDK's value comes through.
    PublisherSdkInfo::LoginRun("u", false);
    EXPECT_EQ(PublisherSdkInfo::GetRemainingTime(), 999);
    PublisherSdkInfo::LoginRun("u", true);
    EXPECT_EQ(PublisherSdkInfo::GetRemainingTime(), 1800);
    PublisherSdkInfo::Exit();
    EXPECT_FALSE(Sdk().ageCheckRunning);
}

// Every verified login but the publisher's and the phone-OS's is bound through the library's
// registration: the store's user for the platform and id, its nickname saved, an adult's answer.
TEST_F(PublisherServices, TheUserBindingMakesTheStoreUser) {
    // Must come before otherLoginDone is called, since the registration installs the binding
    // behind that hook.
    RegisterLoginBase();
    Outcome out;
    SDKLoginCheck::otherLoginDone(
        [&out](int32_t age, const std::string& uid, const std::string& msg) {
            out.done.push_back(std::to_string(age) + " " + uid + " " + msg);
        },
        [&out](const std::string& msg) { out.errors.push_back(msg); }, "u1", "steam", false);
    Frames();
    // The id is derived from platform and user id, so the test can compute the expected one
    // itself.
    const std::string objectId = PublisherSdk::ObjectIdFor("steam", "u1");
    EXPECT_EQ(out.done, std::vector<std::string>{"18 " + objectId + " "});
    EXPECT_EQ(PublisherSdkInfo::userIdentifier, objectId);
    EXPECT_EQ(Sdk().userStoreSaved, (std::map<std::string, std::string>{{"nickname", "u1"}}));
    EXPECT_TRUE(Sdk().communityInit);
    // The last argument, false, keeps the age check out of this login, yet the age reported is 18.
    EXPECT_EQ(Calls("StartAgeCheck"), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning,
                        "其它登录，登录类型steam，送入UID：u1, 绑定Tap后ObjectId: " + objectId),
              1);

    // The same phone gives the same user; a failing store ends silently.
    Outcome phone;
    // A second login with the same number must find the same user, not make another. The error
    // callback is null here, which a successful login allows.
    for (int i = 0; i < 2; ++i) {
        PublisherSdkInfo::SMSLoginDone(
            [&phone](int32_t, const std::string& uid, const std::string&) { phone.done.push_back(uid); },
            nullptr, "13800000001", false);
        Frames();
    }
    EXPECT_EQ(phone.done,
              (std::vector<std::string>(2, PublisherSdk::ObjectIdFor("mobileSMS", "13800000001"))));
    // The store now refuses the user, and neither callback is called: a caller that waits for one
    // of them gets no answer.
    Sdk().userStoreError = platform::PublisherError{401, "denied"};
    Outcome failed;
    PublisherSdkInfo::OtherLoginDone(
        [&failed](int32_t, const std::string& uid, const std::string&) { failed.done.push_back(uid); },
        [&failed](const std::string& msg) { failed.errors.push_back(msg); }, "u2", "steam", false);
    Frames();
    EXPECT_TRUE(failed.done.empty());
    EXPECT_TRUE(failed.errors.empty());
    // The first error is lifted so that the next login gets as far as saving, and it is the save
    // that fails.
    Sdk().userStoreError.reset();
    Sdk().userStoreSaveFails = true;
    PublisherSdkInfo::OtherLoginDone(
        [&failed](int32_t, const std::string& uid, const std::string&) { failed.done.push_back(uid); },
        nullptr, "u3", "steam", false);
    Frames();
    EXPECT_TRUE(failed.done.empty());
}

// The switch's logout for the publisher build awaits the SDK's logout before the account login.
TEST_F(PublisherServices, TheLogoutEndsTheAgeCheckAndAwaitsTheStore) {
    SDKManager::launchFacts.Install([] { return SdkLaunchFacts{.sdkType = "android_tap", .exists = true}; });
    int toAccountLogin = 0;
    SDKManager::logoutToUidLogin.Install([&] { ++toAccountLogin; });
    Outcome out;
    Login(out);
    // The checks below prove something only if the age check was running before the logout.
    ASSERT_TRUE(Sdk().ageCheckRunning);
    // This login used the test's own callbacks, not loginDoneFun, so the analytics user is set by
    // hand to show that the logout clears it.
    PublisherAnalytics::SetUser("sample-union-id");
    // Start runs the routine up to its first wait. The age check and the analytics user have
    // therefore ended at once, while the return to the account login waits for the SDK and happens
    // within the next three frames.
    platform::RoutineHandle logout = platform::RoutineHost::Persistent().Start(SDKManager::OnLogout());
    EXPECT_EQ(toAccountLogin, 0);
    EXPECT_FALSE(Sdk().ageCheckRunning);
    EXPECT_EQ(Sdk().analyticsUser, "");
    Frames(3);
    EXPECT_EQ(toAccountLogin, 1);
    EXPECT_FALSE(logout.IsRunning());
    EXPECT_TRUE(PublisherSdkInfo::isAntiAddictionInit) << "a logout leaves it set";
    EXPECT_EQ(log.Count(platform::LogType::Warning, "TapTapInfo------------Logout-----------------"), 1);
}

TEST_F(PublisherServices, TheCommunityOpensTheShortcutPageAndRaisesTheNotice) {
    PublisherSdkInfo::Init();
    PublisherCommunity::Init(1);
    EXPECT_EQ(Sdk().communityClientId, "tezsample0client01");
    EXPECT_EQ(Sdk().communityOrientation, 1);
    notices = 0;
    NoticeSubscription noticeSub = Notice::AddListener(
        std::string(PublisherCommunity::PublisherCommunity_CALLBACK_CODE_GET_NOTICE_SUCCESS),
        NoticeCallback::Of<&CountNotice>(), 0);
    // Of the two codes raised, only 20000 turns into the notice; 20001 leaves the count at 0.
    ASSERT_TRUE(Sdk().RaiseCommunityCallback(20001, "other"));
    EXPECT_EQ(notices, 0);
    ASSERT_TRUE(Sdk().RaiseCommunityCallback(20000, "notice"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "20000---notice"), 1);

    PublisherCommunity::DirectlyOpen();
    // One DirectlyOpen opens the shortcut page twice with the same extras, first with orientation
    // -1 and then with none given.
    ASSERT_EQ(Sdk().communityPages.size(), 2u);
    const std::map<std::string, std::string> extras{{PublisherSdk::kShortcutKey, "tezsa0000000001"}};
    EXPECT_EQ(Sdk().communityPages[0].page, PublisherSdk::kShortcutPage);
    EXPECT_EQ(Sdk().communityPages[0].extras, extras);
    EXPECT_EQ(Sdk().communityPages[0].orientation, -1);
    EXPECT_EQ(Sdk().communityPages[1].extras, extras);
    EXPECT_FALSE(Sdk().communityPages[1].orientation.has_value());

    PublisherCommunity::Open();
    PublisherCommunity::FetchNotification();
    EXPECT_EQ(Sdk().communityOpens, 1);
    EXPECT_EQ(Sdk().communityFetches, 1);
    // An empty text closes the community directly. With a text, title and text go to the SDK in
    // the opposite order to the arguments of Close.
    PublisherCommunity::Close("", "title");
    EXPECT_EQ(Calls("CommunityClose"), 1);
    PublisherCommunity::Close("bye", "title");
    EXPECT_EQ(Sdk().communityCloseTips, (std::pair<std::string, std::string>{"title", "bye"}));
}

TEST_F(PublisherServices, TheClientTokenNeverReachesTheLog) {
    RegisterLoginBase();
    Outcome out;
    Login(out);
    // Both callbacks may be null on this path; the login is run only for what it logs.
    SDKLoginCheck::otherLoginDone(nullptr, nullptr, "u1", "steam", false);
    PublisherCommunity::DirectlyOpen();
    Frames();
    // With an empty log the loop below would pass without checking anything.
    ASSERT_FALSE(log.Messages().empty());
    for (const auto& m : log.Messages()) EXPECT_EQ(m.message.find(kToken), std::string::npos) << m.message;
}

}  // namespace
}  // namespace tez
