/*
 * Runs the login check with recorders in place of its hooks: posts, notices, window openings and
 * user bindings land in vectors, so no HTTP layer is needed. A test starts a login, then hands a
 * reply to the call-back kept with the latest post, and the check goes on within that call. The
 * expected values pin the request body's key order, the resend count, the failure texts and what a
 * success changes in the account. The check and the account are shared state, so logins within one
 * test build on each other.
 */
#include "login/base/SDKLoginCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// uid, token and reg_time are text here, yet the success test expects the numbers 77 and 123456,
// so the check has to convert them. reg_time lies past the fixture's threshold, but idCheck stays
// 0 in that test, so no real-name window is due.
constexpr const char* kAccount =
    R"({"err_code":0,"err_text":"","uid":"77","token":"123456","openid":"op","user_name":"u","bind":0,)"
    R"("player_id":"9","reg_time":"1800000000","id_pi":"","server_list":{"servers":[]},"role_list":{"roles":{}}})";

// One recorded request; `done` is kept so that the test decides when and how it is answered.
struct Post {
    std::string url;
    std::string body;
    SDKLoginCheck::PostCallback done;
};

class SDKLoginCheckTest : public ::testing::Test {
  protected:
    SDKLoginCheckTest() {
        // Hooks are static and outlive a fixture, so they are put back to their defaults before
        // the recorders go in.
        ResetAll();
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        LoginConfig::roleLoginUrl.Install([] { return std::string("/user?role_login"); });
        SDKLoginCheck::postJson.Install(
            [this](const std::string& url, const std::string& body, SDKLoginCheck::PostCallback done) {
                posts.push_back({url, body, std::move(done)});
            });
        // Returns a copy of `facts` as it stands at each call, so a test can change a fact between
        // two logins without installing again.
        SDKLoginCheck::verifyFacts.Install([this] { return facts; });
        SDKLoginCheck::flyUpText.Install([this](const std::string& t) { flyUps.push_back(t); });
        SDKLoginCheck::openWindow.Install([this](const std::string& m) { windows.push_back(m); });
        SDKLoginCheck::otherLoginDone.Install([this](SDKLoginCheck::BindDone, SDKLoginCheck::BindError,
                                                     const std::string& uid, const std::string& platform,
                                                     bool) { bindings.push_back(uid + "@" + platform); });
        facts.sdkType = "pc_store";
        facts.version = "1.0.0";
        facts.realNameThreshold = 1739836800;
    }
    // The installed lambdas hold `this`; left in place they would point at a destroyed fixture.
    ~SDKLoginCheckTest() override { ResetAll(); }
    static void ResetAll() {
        // Picks the hooks by name prefix, so a new SDKLoginCheck or LoginConfig hook is covered
        // without a change here, and hooks of other classes keep their state.
        for (ServiceHookBase* hook : ServiceHookBase::All())
            if (hook->Name().starts_with("SDKLoginCheck.") || hook->Name().starts_with("LoginConfig."))
                hook->ResetForTests();
    }
    void Verify(const std::string& record) {
        SDKLoginCheck::Instance().ClientEditorLoginDone(
            JsonMapper::ToObject(record), [this](bool ok, const JsonData& js) {
                // "msg" is read only on failure, as a success hands over the account record. A
                // success is therefore the bare "ok " with its trailing space.
                results.push_back((ok ? "ok " : "fail ") + (ok ? std::string() : js["msg"].ToText()));
            });
    }
    // Answers the latest post.
    void Answer(bool isError, const std::string& text) {
        ASSERT_FALSE(posts.empty());
        // Copied out first: an empty reply makes the check post again, and that push_back may move
        // the elements of `posts` while the call-back is still running.
        auto done = posts.back().done;
        done(isError, text);
    }

    LoginVerifyFacts facts;
    std::vector<Post> posts;
    std::vector<std::string> results, flyUps, windows, bindings;
};

TEST_F(SDKLoginCheckTest, RequestKeepsTheServerOrderAndTakesRecordValuesInPlace) {
    // Shows up as "qdapi_name":5 in the body below.
    AccountCls::uid = 5;
    Verify(R"({"uid":"abc","sdkType":"steam","appid":"42"})");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].url, "https://login.example/user?role_login");
    // The record's "sdkType" replaces the fixture's "pc_store" where that key already stands,
    // while "uid" and "appid", which the base request lacks, are appended in record order.
    EXPECT_EQ(
        posts[0].body,
        R"({"qdapi_uid":"abc","qdapi_ext":"","qdapi_name":5,"server_id":"-1","version":"1.0.0",)"
        R"("language":"","source":"","sdkType":"steam","device_id":"","device_type":"","resolution":"",)"
        R"("os":"","ip":"","uid":"abc","appid":"42"})");
    // No reply has been given yet: the uid, the openid and the count are set when the request goes
    // out.
    EXPECT_EQ(SDKLoginCheck::Instance().sdkUID, "abc");
    EXPECT_EQ(AccountCls::openid, "abc");
    EXPECT_EQ(SDKLoginCheck::Instance().checkTimes, 1);
}

TEST_F(SDKLoginCheckTest, EmptyRepliesResendUpToFiveRequestsAndTheCountOutlivesAFailure) {
    Verify(R"({"uid":"1"})");
    // The first four empty replies each cause a resend, 1 + 4 = 5 posts; the fifth finds the count
    // used up and completes with the failure.
    for (int i = 0; i < 5; ++i) Answer(false, "");
    EXPECT_EQ(posts.size(), 5u);
    EXPECT_EQ(results,
              (std::vector<std::string>{"fail [QDSdkManager] VerifyCallback 通信信息为空 oauthStr = "}));
    results.clear();
    Verify(R"({"uid":"1"})");
    Answer(false, "");
    EXPECT_EQ(posts.size(), 6u) << "no resend: the count is not cleared by a failure";
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SDKLoginCheckTest, FailuresCompleteWithTheirTexts) {
    struct Case {
        bool isError;
        std::string reply;
        std::string result;
        size_t flyUps;
    };
    // Only a refusal by the server itself, a reply with a non-zero err_code, raises a notice;
    // network and decoding failures leave flyUps at 0.
    const Case cases[] = {
        {true, "timeout", "fail VerifyCallback 网络通讯失败 oauthStr = timeout", 0},
        {false, "<html>", "fail [QDSdkManager] VerifyCallback 通信解码错误 oauthStr = <html>", 0},
        {false, R"({"err_code":3,"err_text":"密码错误"})", "fail 密码错误", 1},
        // no "err_code": unreadable, so the start screen can retry
        {false, R"({"uid":"1"})", R"(fail [QDSdkManager] VerifyCallback 通信解码错误 oauthStr = {"uid":"1"})",
         0},
        // a server without its required keys: the account model is not half-read
        {false, R"({"err_code":0,"uid":"8","server_list":{"servers":[{"server_id":1}]}})",
         R"(fail [QDSdkManager] VerifyCallback 通信解码错误 oauthStr = {"err_code":0,"uid":"8","server_list":{"servers":[{"server_id":1}]}})",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        results.clear();
        flyUps.clear();
        // Cleared for each case, so the size of 1 below means that this reply caused no resend.
        posts.clear();
        Verify(R"({"uid":"1"})");
        Answer(c.isError, c.reply);
        EXPECT_EQ(posts.size(), 1u) << "never resent";
        EXPECT_EQ(results, (std::vector<std::string>{c.result}));
        EXPECT_EQ(flyUps.size(), c.flyUps);
        // Holds for the last case too, whose reply has err_code 0 and uid "8": nothing is stored
        // until the whole reply has proved readable.
        EXPECT_EQ(AccountCls::uid, 0);
        EXPECT_TRUE(AccountCls::servers.empty());
    }
}

TEST_F(SDKLoginCheckTest, SuccessFillsTheAccountAndBindsTheUserUnlessTheSdkDoes) {
    // The launch configuration's values: "android_tap" and "HarmonyNext" bind through their own SDK.
    for (const std::string type : {"steam", "", "android_tap", "HarmonyNext"}) {
        SCOPED_TRACE(type);
        facts.sdkType = type;
        bindings.clear();
        results.clear();
        int events = 0;
        Notice::Notices.clear();
        struct Count {
            int* n;
            void On(const std::string&, const std::any&) { ++*n; }
        } count{&events};
        // `count` is declared before the subscription, so it is destroyed after it and the
        // listener's target stays valid.
        NoticeSubscription countSub =
            Notice::AddListener("ACCOUNT_LOGIN_SUCCESS", NoticeCallback::Of<&Count::On>(&count), 0);
        Verify(R"({"uid":"sdk7"})");
        Answer(false, kAccount);
        EXPECT_EQ(results, (std::vector<std::string>{"ok "}));
        EXPECT_EQ(AccountCls::uid, 77);
        EXPECT_EQ(AccountCls::token, 123456);
        // A success clears the count, which gives the next login its full five requests again.
        EXPECT_EQ(SDKLoginCheck::Instance().checkTimes, 0);
        EXPECT_EQ(events, 1);
        const bool binds = type != "android_tap" && type != "HarmonyNext";
        // The binding gets the uid of the SDK's record, "sdk7", and not the account's 77.
        EXPECT_EQ(bindings, binds ? std::vector<std::string>{"sdk7@" + type} : std::vector<std::string>{});
    }
}

TEST_F(SDKLoginCheckTest, RealNameWindowOnlyForThePhoneAccountWithoutIdAfterTheThreshold) {
    struct Case {
        int loginType;
        int idCheck;
        std::string idPi;
        int64_t regTime;
        bool opens;
    };
    // The first two rows fix the boundary: 1739836801 opens the window and 1739836800, the
    // threshold itself, does not. Each other row changes one condition of the first and must keep
    // the window shut.
    const Case cases[] = {
        {1, 1, "", 1739836801, true},  {1, 1, "", 1739836800, false},  {2, 1, "", 1739836801, false},
        {1, 0, "", 1739836801, false}, {1, 1, "x", 1739836801, false},
    };
    for (const Case& c : cases) {
        facts.loginTypeSetting = c.loginType;
        facts.idCheck = c.idCheck;
        windows.clear();
        Verify(R"({"uid":"1"})");
        // reg_time is a bare number here and text in kAccount; both forms must work. The reply
        // also shows that a login succeeds without a token or a server list.
        Answer(false, R"({"err_code":0,"uid":"3","id_pi":")" + c.idPi + R"(","reg_time":)" +
                          std::to_string(c.regTime) + "}");
        EXPECT_EQ(windows, c.opens ? std::vector<std::string>{"IDCheckMod"} : std::vector<std::string>{})
            << c.loginType << " " << c.idCheck << " " << c.idPi << " " << c.regTime;
    }
}

TEST_F(SDKLoginCheckTest, TokenRenewalStoresANewTokenAndAlwaysCallsBack) {
    AccountCls::openid = "op";
    AccountCls::uid = 12;
    AccountCls::token = 1;
    std::vector<std::string> calls;
    const auto renew = [&] {
        SDKLoginCheck::Instance().ReClientLoginAccGetToken([&](bool isError, const std::string& reply) {
            calls.push_back((isError ? "error " : "") + reply);
        });
    };
    renew();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].url, "https://login.example/user?login_acc_get_token");
    EXPECT_EQ(posts[0].body, R"({"openid":"op","uid":12})");
    // An unreadable reply still reaches the call-back with isError false and the raw text; only
    // the stored token shows that nothing was renewed.
    Answer(false, "not json");
    EXPECT_EQ(AccountCls::token, 1);
    renew();
    Answer(true, "down");
    renew();
    Answer(false, R"({"token":99})");
    EXPECT_EQ(AccountCls::token, 99);
    EXPECT_EQ(calls, (std::vector<std::string>{"not json", "error down", R"({"token":99})"}));
}

TEST_F(SDKLoginCheckTest, APlainHttpLoginServerIsRefused) {
    // The fixture has already installed an https host, so the hook is reset before the other one
    // goes in.
    LoginConfig::loginSrvHost.ResetForTests();
    LoginConfig::loginSrvHost.Install([] { return std::string("http://login.example"); });
    Verify(R"({"uid":"1"})");
    // The refusal comes before any post, and the call-back has already run when Verify returns.
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(results, (std::vector<std::string>{
                           "fail login server address is not https: http://login.example/user?role_login"}));
}

}  // namespace
}  // namespace tez::test
