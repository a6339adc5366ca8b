/*
 * Drives LoginManager through its public entry points and checks what comes out at its edges:
 * windows queued in UIClass::pendingModList, boxes in MessageManager::shown, Notice events, and
 * the verification request caught by a replaced SDKLoginCheck::postJson. The login routine
 * advances by engine steps, so tests that expect a post call Steps first, while the reply handlers
 * are called directly and checked at once. Nearly everything touched is static state, which is why
 * the fixture resets it on both sides of a test and the table-driven tests clear it again for
 * every case.
 */
#include "login/base/LoginManager.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/LaunchManager.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/json/JsonMapper.h"
#include "login/LoginEvent.h"
#include "login/LoginRegistration.h"
#include "login/ModPar_QDSDKClientEditorLogin.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginBaseRegistration.h"
#include "login/base/LoginConfig.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "platform/PlatformRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// The login events raised, with their bodies as text.
struct Events {
    // One entry per event in the order raised, as "EVENT|text", or the bare event name when the
    // body is not a std::string.
    std::vector<std::string> seen;
    void On(const std::string& event, const std::any& body) {
        // The pointer form of any_cast gives null for another body type instead of throwing, so an
        // unexpected body shows up as a failed comparison.
        const auto* text = std::any_cast<std::string>(&body);
        seen.push_back(event + (text != nullptr ? "|" + *text : ""));
    }
};

// Shared fixture: an engine that is stepped by hand, a recorder for the four role events, and a
// post hook that records instead of sending. Tests that need another address or hook replace it in
// their own body.
class LoginManagerTest : public ::testing::Test {
  protected:
    FreshEngine engine{30};
    Events events;
    // Declared after events and so destroyed before it: the subscriptions hold a pointer to events
    // and must go first.
    std::vector<NoticeSubscription> eventSubs;
    std::vector<std::string> posted;

    void SetUp() override {
        // Has to come before the Install calls below, because Reset clears every registered hook
        // and would take the new ones with it.
        Reset();
        MessageManager::ResetForTests();
        for (const char* e : {LoginEvent::NEW_RID_CREATE_COMPLETE, LoginEvent::NEW_RID_CREATE_ERROR,
                              LoginEvent::RID_GET_TOKEN_COMPLETE, LoginEvent::RID_GET_TOKEN_ERROR})
            eventSubs.push_back(Notice::AddListener(e, NoticeCallback::Of<&Events::On>(&events), 0));
        // A fresh configuration per test; the tests write loginMode, sdkType and source straight
        // into it, so it must not be null.
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        // The verification's request stops here: what reaches it is what was posted.
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        LoginConfig::roleLoginUrl.Install([] { return std::string("/user?role_login"); });
        // The reply callback is left unnamed and is not called, so a verification stays unanswered
        // and a test sees the request alone. Entries read "url body", with one space between.
        SDKLoginCheck::postJson.Install(
            [this](const std::string& url, const std::string& body, SDKLoginCheck::PostCallback) {
                posted.push_back(url + " " + body);
            });
    }
    void TearDown() override { Reset(); }
    // Runs before and after each test, so neither hooks nor the launch configuration leak into a
    // test that uses another fixture.
    static void Reset() {
        LaunchManager::config.reset();
        for (ServiceHookBase* hook : ServiceHookBase::All()) hook->ResetForTests();
    }
    // Name of the window queued last, or "" when none is waiting, which lets a test compare
    // without checking the list first.
    static std::string LastWindow() {
        return UIClass::pendingModList.empty() ? "" : UIClass::pendingModList.back()->modName;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) platform::Engine::Step();
    }
};

// A loginMode of 1, 2 or 3 decides alone; with 0 the sdkType decides, and for some types the
// source too. For example, android_tap with and_tap opens LoginMobileMod, but with
// and_guanwang_tap it opens AccountMod, and quicksdk without a source falls to the development
// window.
TEST_F(LoginManagerTest, TheLaunchConfigurationChoosesTheAccountWindow) {
    const std::string dev = "QDSDKClientEditorLoginMod";
    struct Case {
        int32_t loginMode;
        std::string sdkType;
        std::string source;
        std::string window;
    } cases[] = {
        {1, "android_tap", "and_guanwang_tap", "LoginMobileMod"},
        {2, "", "", "AccountMod"},
        {3, "steam", "", dev},
        {0, "android_tap", "and_tap", "LoginMobileMod"},
        // the publisher's official build logs in through the account window
        {0, "android_tap", "and_guanwang_tap", "AccountMod"},
        {0, "steam", "", "AccountMod"},
        {0, "android_common", "", "AccountMod"},
        {0, "HarmonyNext", "", "AccountMod"},
        {0, "pc_wb", "", "AccountMod"},
        {0, "quicksdk", "and_guanwang_tap", "AccountMod"},
        {0, "quicksdk", "", dev},
        {0, "", "", dev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loginMode) + " " + c.sdkType + " " + c.source);
        // Without clearing the list and the flag, a case that opened nothing could pass on the
        // window, or on the isTest value, of the case before it.
        UIClass::ResetForTests();
        LoginManager::isTest = false;
        LaunchManager::config->loginMode = c.loginMode;
        LaunchManager::config->sdkType = c.sdkType;
        LaunchManager::config->source = c.source;
        LoginManager::Instance().ShowAccIDMod();
        ASSERT_FALSE(UIClass::pendingModList.empty());
        const UIClass::PendingMod& opened = *UIClass::pendingModList.back();
        EXPECT_EQ(opened.modName, c.window);
        EXPECT_EQ(LoginManager::isTest, c.window == dev);
        // The development window alone carries a parameter object, since its result comes back
        // through the callback inside it; the other windows open with a null modPar.
        if (c.window == dev) {
            EXPECT_EQ(opened.opener, "QDSDKClientEditor");
            EXPECT_EQ(opened.layerIndex, 3);
            EXPECT_NE(std::dynamic_pointer_cast<ModPar_QDSDKClientEditorLogin>(opened.modPar), nullptr);
        } else {
            EXPECT_EQ(opened.modPar, nullptr);
        }
    }
}

// The development window's record is verified as it is; the routine waits for it.
TEST_F(LoginManagerTest, TheDevelopmentLoginHandsItsRecordToTheVerification) {
    LoginManager& m = LoginManager::Instance();
    m.Login(nullptr, true);
    // Lets the routine open its window and then idle; the empty posted list below shows that it
    // really waits for the window's answer.
    Steps(3);
    ASSERT_EQ(LastWindow(), "QDSDKClientEditorLoginMod");
    EXPECT_TRUE(posted.empty());
    auto par =
        std::dynamic_pointer_cast<ModPar_QDSDKClientEditorLogin>(UIClass::pendingModList.back()->modPar);
    ASSERT_NE(par, nullptr);
    // Plays the part of the window: calling callBackFunc with a record is what lets the waiting
    // routine go on.
    par->callBackFunc(JsonMapper::ToObject(R"({"uid":"dev7"})"));
    Steps(3);
    ASSERT_EQ(posted.size(), 1u);
    // The space at the end of the searched text is the separator written by the fixture, so this
    // matches the address up to its end and not just a prefix.
    EXPECT_NE(posted[0].find("https://login.example/user?role_login "), std::string::npos);
    EXPECT_NE(posted[0].find(R"("uid":"dev7")"), std::string::npos);
    Steps(3);
    EXPECT_EQ(posted.size(), 1u) << "the routine ended";
}

// Runs both sides of the boundary in one login: 17 is refused with a box, then 18 passes. Login is
// not called a second time, so the routine has to be still waiting after the refusal.
TEST_F(LoginManagerTest, ThePhoneLoginPassesTheAgeGateOnlyFrom18) {
    LogCapture log;
    LaunchManager::config->loginMode = 1;
    LoginManager& m = LoginManager::Instance();
    m.Login(nullptr, true);
    // Set by hand here; the accepted login below has to carry both values in its request.
    m.phone = "13800000001";
    m.pwd = "secret-pw";
    m.loginDoneFun(17, "pub-1", "");
    Steps(3);
    EXPECT_TRUE(posted.empty()) << "never reaches verification";
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "本游戏仅支持18周岁以上的玩家，当前账号无法进入游戏。");
    EXPECT_EQ(MessageManager::shown[0].title, "");
    // Empties the window list, where the box itself was queued, so that the name read after
    // confirmFun is the window the confirmation opened.
    UIClass::ResetForTests();
    MessageManager::shown[0].confirmFun();
    EXPECT_EQ(LastWindow(), "LoginMobileMod") << "the confirmation opens the account window again";
    EXPECT_TRUE(AccountCls::openid.empty());

    m.loginDoneFun(18, "pub-1", "");
    Steps(3);
    ASSERT_EQ(posted.size(), 1u);
    // Matched as one run of text, which also fixes the order of the members and verifyPwd being
    // the number 1.
    EXPECT_NE(posted[0].find(R"("verifyPwd":1,"phone":"13800000001","pwd":"secret-pw","uid":"pub-1")"),
              std::string::npos)
        << posted[0];
    EXPECT_EQ(AccountCls::openid, "pub-1");
    EXPECT_EQ(log.Count(platform::LogType::Log, "secret-pw"), 0) << "the password is never logged";
}

// An openid that is already set wins over the id passed to loginDoneFun: held-9 is both sent and
// kept, and pub-1 is dropped.
TEST_F(LoginManagerTest, APhoneLoginKeepsTheOpenIdAlreadyHeld) {
    AccountCls::openid = "held-9";
    LoginManager& m = LoginManager::Instance();
    m.Login(nullptr, true);
    m.loginDoneFun(30, "pub-1", "");
    Steps(3);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_NE(posted[0].find(R"("uid":"held-9")"), std::string::npos);
    EXPECT_EQ(AccountCls::openid, "held-9");
}

TEST_F(LoginManagerTest, ALoginErrorShowsItsTextThenTheAccountWindow) {
    LaunchManager::config->loginMode = 2;
    LoginManager& m = LoginManager::Instance();
    // With an empty text there is nothing to show, so the account window opens directly; with a
    // text it waits for the box to be confirmed.
    m.loginErrorFun("");
    EXPECT_EQ(LastWindow(), "AccountMod");
    EXPECT_TRUE(MessageManager::shown.empty());
    UIClass::ResetForTests();
    m.loginErrorFun("链接发生错误");
    EXPECT_EQ(LastWindow(), "CommonWindow") << "the box only";
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "链接发生错误");
    MessageManager::shown[0].confirmFun();
    EXPECT_EQ(LastWindow(), "AccountMod");
}

TEST_F(LoginManagerTest, RoleCreationRepliesRaiseTheirEvents) {
    // The members both roles have in common; the replies below differ in the server ids alone. In
    // other, the roles sit on servers 5 and 6; in mine, role 72 sits on server 3, the current one.
    const std::string role = R"("level":0,"role_name":"","icon":"1","register_time":1700000000)";
    const std::string other = R"({"err_code":0,"roles":{"71":{"role_id":"71",)" + role +
                              R"(,"server_id":5},"72":{"role_id":"72",)" + role + R"(,"server_id":6}}})";
    const std::string mine = R"({"err_code":0,"roles":{"71":{"role_id":"71",)" + role +
                             R"(,"server_id":5},"72":{"role_id":"72",)" + role + R"(,"server_id":3}}})";
    const std::string noRoles = R"({"err_code":0,"roles":{}})";
    // Has a server_id but lacks the other role members, so it parses as JSON and fails when the
    // role is read.
    const std::string badRole = R"({"err_code":0,"roles":{"71":{"server_id":3}}})";
    struct Case {
        std::string name;
        std::string reply;
        std::string event;
    } cases[] = {
        {"all on other servers: the first", other, "NEW_RID_CREATE_COMPLETE|71"},
        {"the one on the current server", mine, "NEW_RID_CREATE_COMPLETE|72"},
        {"not JSON", "<html>", "NEW_RID_CREATE_ERROR|err_info <html>"},
        {"no err_code", R"({"roles":{}})", R"(NEW_RID_CREATE_ERROR|err_info {"roles":{}})"},
        {"a refusal", R"({"err_code":3,"err_text":"名字重复"})", "NEW_RID_CREATE_ERROR|名字重复"},
        {"a refusal without text", R"({"err_code":3})",
         R"(NEW_RID_CREATE_ERROR|创建RID失败了{"err_code":3})"},
        {"a success without roles", noRoles, "NEW_RID_CREATE_ERROR|err_info " + noRoles},
        {"a role that does not read", badRole, "NEW_RID_CREATE_ERROR|err_info " + badRole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful case fills the role map, so it is emptied to keep the count of two below
        // meaningful for the next case.
        AccountCls::roles.Clear();
        // Registers the three server ids that the replies refer to; 3 is then made the current
        // one.
        for (int32_t id : {3, 5, 6}) AccountCls::servers[id].id = id;
        AccountCls::current_srv_index = 3;
        events.seen.clear();
        LogCapture quiet;
        LoginManager::Instance().CreateRoleCallback(false, c.reply);
        EXPECT_EQ(events.seen, std::vector<std::string>{c.event});
        if (c.event.rfind("NEW_RID_CREATE_COMPLETE", 0) == 0) {
            EXPECT_EQ(AccountCls::roles.size(), 2u) << "the account's whole role map";
            // The last two characters of the event are the role id, as in
            // "NEW_RID_CREATE_COMPLETE|72"; a case with a longer id would need another cut.
            EXPECT_NE(AccountCls::GetRoleCls(c.event.substr(c.event.size() - 2)), nullptr);
        }
    }
}

// A token is stored when err_code is 0 and role_id equals the current role's id. In the mismatch
// text the id received comes first and the held one second, "1002:1001". The callback runs on
// failure as well, so a caller waiting on it is not left hanging.
TEST_F(LoginManagerTest, RoleTokenRepliesStoreTheTokenOnlyForTheCurrentRole) {
    struct Case {
        std::string name;
        std::string reply;
        std::string event;
        std::string token;
    } cases[] = {
        {"the role's token", R"({"err_code":0,"role_id":1001,"token":"rt-1"})", "RID_GET_TOKEN_COMPLETE",
         "rt-1"},
        {"another role id", R"({"err_code":0,"role_id":1002,"token":"rt-2"})",
         "RID_GET_TOKEN_ERROR|登陆失败，返回roleId出错，返回值：1002:1001", "old"},
        {"an error without msg", R"({"err_code":5})", "RID_GET_TOKEN_ERROR|login failed", "old"},
        {"an error with msg", R"({"err_code":5,"msg":"token expired"})", "RID_GET_TOKEN_ERROR|token expired",
         "old"},
        {"not JSON", "", "RID_GET_TOKEN_ERROR|网络返回数据出错，一般为偶发现象，请检查互联网，然后重试！",
         "old"},
        {"no err_code", "{}", "RID_GET_TOKEN_ERROR|网络链接失败，请检查互联网，然后重试！", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Sets the token back to "old" for every case, so an unchanged token can be told from one
        // stored earlier.
        RoleCls& role = SetCurrentRole(3, "1001", "old");
        events.seen.clear();
        int called = 0;
        LoginManager::Instance().GetRoleTokenCallback(false, c.reply, [&called] { ++called; });
        EXPECT_EQ(events.seen, std::vector<std::string>{c.event});
        EXPECT_EQ(role.token, c.token);
        EXPECT_EQ(called, 1) << "called in both cases";
        // Both test tokens start with "rt-", so one search finds either of them in the log.
        EXPECT_EQ(log.Count(platform::LogType::Log, "rt-"), 0) << "the role token is masked";
        if (c.reply.find("role_id") != std::string::npos)
            EXPECT_EQ(log.Count(platform::LogType::Log, "\"role_id\":"), 1)
                << "the rest of the reply is shown";
    }
}

TEST_F(LoginManagerTest, TheRoleLoginSendsTheOpenIdOnlyWhenHeld) {
    SetCurrentRole(3, "1001", "rt-1");
    AccountCls::current_srv_index = 3;
    // With no openid held, qdapi_uid is left out altogether, whereas openid stays in the record as
    // an empty text.
    JsonData info = LoginManager::RoleLoginInfo();
    EXPECT_FALSE(info.ContainsKey("qdapi_uid"));
    ASSERT_TRUE(info.ContainsKey("openid"));
    EXPECT_EQ(info["openid"].ToText(), "");
    EXPECT_EQ(info["roleId"].ToLong(), 1001);
    EXPECT_EQ(info["token"].ToText(), "rt-1");
    // The order of members is part of what is checked, and it is compared by the position of the
    // keys in the serialized text.
    const std::string text = info.ToJson();
    EXPECT_LT(text.find("\"roleId\""), text.find("\"token\""));
    EXPECT_LT(text.find("\"block\""), text.find("\"deviceId\""));
    EXPECT_LT(text.find("\"screenHeight\""), text.find("\"os\""));
    EXPECT_LT(text.find("\"id_pi\""), text.find("\"openid\""));

    AccountCls::openid = "pub-1";
    info = LoginManager::RoleLoginInfo();
    ASSERT_TRUE(info.ContainsKey("qdapi_uid"));
    EXPECT_EQ(info["qdapi_uid"].ToText(), "pub-1");
    const std::string withId = info.ToJson();
    EXPECT_LT(withId.find("\"block\""), withId.find("\"qdapi_uid\""));
    EXPECT_LT(withId.find("\"qdapi_uid\""), withId.find("\"deviceId\""));
}

// cities held + map index x 1000; reported only on a change after the first call
TEST_F(LoginManagerTest, TheLevelIsReportedOnlyWhenItChanges) {
    RegisterLogin();
    PublisherSdkInfo::isInit = true;
    // A reference to the SDK's own record, so levelCalls counts the calls made up to the moment it
    // is used.
    auto& calls = platform::PublisherSdk::Instance().calls;
    auto levelCalls = [&calls] { return std::count(calls.begin(), calls.end(), "AnalyticsSetLevel"); };
    OverrideRoleMap(2, "root2");
    // Map index 2 and no city held give 0 + 2 x 1000 = 2000; index 3 further down gives 3000.
    EXPECT_EQ(LoginManager::GetLevel(), 2000);
    LoginManager::StatSetLevel();
    EXPECT_EQ(levelCalls(), 0) << "the first call only records";
    EXPECT_EQ(LoginManager::lastLv, 2000);
    LoginManager::StatSetLevel();
    EXPECT_EQ(levelCalls(), 0) << "unchanged";
    OverrideRoleMap(3, "root3");
    LoginManager::StatSetLevel();
    EXPECT_EQ(levelCalls(), 1);
    EXPECT_EQ(platform::PublisherSdk::Instance().analyticsLevel, 3000);
    EXPECT_EQ(LoginManager::lastLv, 3000);
    EXPECT_EQ(SDKManager::GatherRoleReport(false).roleLv, "3000") << "the SDK reports' level";
}

// Anything but a list containing the source as text counts as not inner: a missing table, an empty
// list, a plain string equal to the source, or a list with other entries such as the number 3.
TEST_F(LoginManagerTest, TheInnerSourcesComeFromTheBasicTable) {
    GameCFG::ResetForTests();
    LaunchManager::config->source = "and_inner";
    struct Case {
        std::string basic;
        bool inner;
    } cases[] = {
        {R"({})", false},
        {R"({"public":{}})", false},
        {R"({"public":{"innerAppSourceList":[]}})", false},
        {R"({"public":{"innerAppSourceList":"and_inner"}})", false},
        {R"({"public":{"innerAppSourceList":["and_other",3]}})", false},
        {R"({"public":{"innerAppSourceList":["and_other","and_inner"]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basic);
        GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(c.basic));
        EXPECT_EQ(LoginManager::CaseInnerSource(), c.inner);
    }
    // SetUp and TearDown do not call this reset themselves, so the table set here is cleared
    // before the next test.
    GameCFG::ResetForTests();
}

// Plain http reaches only a loopback host; another address is answered as a network failure.
TEST_F(LoginManagerTest, TheLoginServerIsReachedOverHttpsOnly) {
    LogCapture quiet;
    // Drops the https address installed by SetUp before the plain http one takes its place.
    LoginConfig::loginSrvHost.ResetForTests();
    LoginConfig::loginSrvHost.Install([] { return std::string("http://login.example"); });
    LoginConfig::appPaths.Install([] { return LoginAppPaths{"/user?role_create", "/user?role_get_token"}; });
    SetCurrentRole(3, "1001", "old");
    LoginManager& m = LoginManager::Instance();
    // Both requests are turned down within the call itself, so the events are there without
    // stepping the engine.
    m.CreateRole();
    int called = 0;
    m.GetRoleToken([&called] { ++called; });
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"NEW_RID_CREATE_ERROR|err_info login server address is not https",
                                        "RID_GET_TOKEN_ERROR|网络链接失败，请检查互联网，然后重试！"}));
    // The token callback still runs when no request was sent, as it does for a bad reply.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(quiet.Count(platform::LogType::Error, "not https"), 2);
}

TEST_F(LoginManagerTest, ADeletionReplyThatDoesNotReadChangesNothing) {
    LogCapture quiet;
    AccountCls::openid = "pub-1";
    LoginManager& m = LoginManager::Instance();
    // An unreadable reply and a transport error each show a box and leave the openid alone; a
    // readable refusal shows the server's own err_text.
    m.DelAccountHandler(false, "<html>");
    m.DelAccountHandler(true, "timeout");
    ASSERT_EQ(MessageManager::shown.size(), 2u);
    EXPECT_EQ(AccountCls::openid, "pub-1");
    m.DelAccountHandler(false, R"({"err_code":2,"err_text":"签名错误"})");
    ASSERT_EQ(MessageManager::shown.size(), 3u);
    EXPECT_EQ(MessageManager::shown[2].msg, "签名错误");
}

}  // namespace
}  // namespace tez::test
