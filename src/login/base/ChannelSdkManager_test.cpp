/*
 * Checks the channel login glue from both sides: calls made on the glue are compared with the call
 * list the wrapper singleton records, and the channel's answers are raised by hand through the
 * listener the glue registered. The fixture replaces the hooks for the login post, the logout, the
 * setFirst1 write and the message with lambdas that write into its own fields. Tests then read
 * those fields, the static login record and the count of quit requests. JSON answers through
 * ProcessCallback are a second way in, and the last test enters from above, through SDKManager.
 */
#include "login/base/ChannelSdkManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "login/base/SDKManager.h"
#include "login/base/SdkTestFixture.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"

namespace tez::test {
namespace {

using platform::ChannelLoginSdk;
using TezJson::JsonData;

// Hooks go in before the component exists, so nothing the glue does while starting can reach the
// real layers. The lambdas hold this, so they must not be called after the fixture is gone.
class ChannelSdkManagerTest : public SdkTest {
  protected:
    ChannelSdkManagerTest() {
        // The login server, the logout and the settings stand for the layers above.
        SDKLoginCheck::postJson.Install([this](const std::string&, const std::string& body,
                                               SDKLoginCheck::PostCallback) { posted.push_back(body); });
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        SDKManager::logoutToUidLogin.Install([this] { logouts++; });
        ChannelSdkManager::setFirst1.Install([this](int32_t v) { first1.push_back(v); });
        ChannelSdkManager::showMsg.Install([this](const std::string& t) { shown.push_back(t); });
        glue = ChannelSdkManager::addComponent();
        // A frame runs between adding the component and initSDK, so what the component does on its
        // first frame is done before the SDK is set up.
        platform::Engine::Step(1);
        // Once this returns, the wrapper has recorded setListener and then init, and Listener()
        // yields the glue. The init answer is still open, so every test starts with isInit false.
        glue->initSDK(false, false);
    }
    // The tests' listeners live on their stacks.
    ~ChannelSdkManagerTest() override { SDKManager::logoutToUidLogin.ResetForTests(); }
    // Asks the wrapper each time instead of using glue, so an answer takes the same path as a real
    // one and a lost registration shows up.
    platform::ChannelLoginListener* Listener() { return ChannelLoginSdk::Instance().listener(); }

    ChannelSdkManager* glue = nullptr;
    // Only the request bodies are kept, and the callback is dropped, so no verification ever
    // completes in these tests.
    std::vector<std::string> posted, shown;
    // Keeps the values in the order they were written, which lets a test tell consent followed by
    // refusal from the reverse.
    std::vector<int32_t> first1;
    int logouts = 0;
};

TEST_F(ChannelSdkManagerTest, StartsOnTheSdkObjectAndListensToTheWrapper) {
    EXPECT_EQ(ChannelSdkManager::getInstance(), glue);
    EXPECT_EQ(ChannelSdkManager::addComponent(), glue) << "added once";
    EXPECT_EQ(Listener(), glue);
    EXPECT_EQ(ChannelLoginSdk::Instance().calls, (std::vector<std::string>{"setListener", "init"}));
    EXPECT_FALSE(glue->isInit);
    Listener()->onInitFailed("no network");
    EXPECT_FALSE(glue->isInit);
    Listener()->onInitSuccess();
    EXPECT_TRUE(glue->isInit);
    // The success line is logged at error level, so it has to be counted under Error.
    EXPECT_EQ(log.Count(platform::LogType::Error, "----------------onInitSuccess------------------"), 1);
}

TEST_F(ChannelSdkManagerTest, CallsGoToTheWrapperWithTheRoleMappedFieldByField) {
    ChannelLoginSdk& sdk = ChannelLoginSdk::Instance();
    // Drops the setListener and init entries from the fixture, so the exact list compared below
    // holds this test's calls alone.
    sdk.calls.clear();
    glue->login(1, false);
    EXPECT_FALSE(glue->isContinueLogin);
    // Despite its name this shows the wrapper's tool bar, at place 5; insideLogin then hides it
    // and the place reads -1.
    glue->hideAgeFitView();
    EXPECT_EQ(sdk.toolBarPlace, 5) << "bottom left";
    glue->insideLogin();
    EXPECT_EQ(sdk.toolBarPlace, -1);
    glue->showGameCenter();
    glue->logout();
    glue->showPrivace();
    // All ten arguments differ, so two fields swapped in the mapping would break one of the checks
    // below.
    glue->onRoleCreate("1700000000", "1001", "12", "刘备", "3", "桃园", "0", "99999", "500", "");
    glue->onRoleLogin("1700000000", "1001", "12", "刘备", "3", "桃园", "0", "99999", "500", "");
    glue->onRoleLevelUp("1700000000", "1001", "13", "刘备", "3", "桃园", "0", "99999", "500", "");
    // The exit report makes no wrapper call: the list below ends with updateRole and reportedRoles
    // stays at three.
    glue->onRoleExitServer("1700000000", "1001", "13", "刘备", "3", "桃园", "0", "99999", "500", "");
    // hideSplash goes through the native bridge and not the wrapper, so the platform is set to
    // Android and the activity method gets a scripted reply before the call.
    platform::Device::SetOs(platform::OsKind::Android);
    platform::NativeBridge::Script(std::string(platform::NativeBridge::kActivity), "CallSDKFunc",
                                   [](const std::vector<std::string>&) { return std::string(); });
    glue->hideSplash();
    EXPECT_EQ(sdk.calls,
              (std::vector<std::string>{"login", "showToolBar 5", "hideToolBar", "enterUserCenter", "logout",
                                        "showPrivace", "createRole", "enterGame", "updateRole"}));
    ASSERT_EQ(sdk.reportedRoles.size(), 3u);
    const platform::ChannelRoleInfo& r = sdk.reportedRoles[0];
    EXPECT_EQ(r.gameRoleBalance, "500");
    EXPECT_EQ(r.gameRoleID, "1001");
    EXPECT_EQ(r.gameRoleLevel, "12");
    EXPECT_EQ(r.gameRoleName, "刘备");
    EXPECT_EQ(r.serverID, "3");
    EXPECT_EQ(r.serverName, "桃园");
    EXPECT_EQ(r.vipLevel, "0");
    EXPECT_EQ(r.roleCreateTime, "1700000000");
    EXPECT_EQ(r.gameRolePower, "") << "power is not passed";
    // Index 2 is the level-up report, which carries level 13 where the creation at index 0 carried
    // 12.
    EXPECT_EQ(sdk.reportedRoles[2].gameRoleLevel, "13");
    const auto bridged = platform::NativeBridge::CallsOf(platform::NativeBridge::kActivity, "CallSDKFunc");
    ASSERT_EQ(bridged.size(), 1u) << "through the generic bridge";
    EXPECT_EQ(bridged[0].args, (std::vector<std::string>{"hideSplash", "{}"}));
}

TEST_F(ChannelSdkManagerTest, ALoginIsVerifiedAndASwitchOrLogoutClearsIt) {
    Listener()->onLoginSuccess({"ch-1", "player", "secret-token-1"});
    EXPECT_EQ(ChannelSdkManager::openid, "ch-1");
    ASSERT_EQ(posted.size(), 1u);
    // A plain substring search, so the order and adjacency of the three keys in the body matter as
    // well as their values.
    EXPECT_NE(posted[0].find(R"("uid":"ch-1","sdk_userName":"player","sdk_token":"secret-token-1")"),
              std::string::npos);
    // The token has to travel in the posted body but must not show in a log message of whatever
    // level.
    for (const auto& m : log.Messages())
        EXPECT_EQ(m.message.find("secret-token-1"), std::string::npos) << m.message;

    using Raise = void (*)(platform::ChannelLoginListener*);
    // Lambdas without captures convert to function pointers, so both endings can share one loop
    // and one set of checks.
    const Raise endings[] = {[](platform::ChannelLoginListener* l) {
                                 // The switch names a new account, ch-2, yet the record must end
                                 // up null: the glue returns to the account login instead of
                                 // logging ch-2 in.
                                 l->onSwitchAccountSuccess({"ch-2", "", ""});
                             },
                             [](platform::ChannelLoginListener* l) { l->onLogoutSuccess(); }};
    int expected = 0;
    for (Raise end : endings) {
        Listener()->onLoginSuccess({"ch-1", "player", "t"});
        // Forced to false so that the true checked below can only come from the ending itself.
        glue->isInit = false;
        end(Listener());
        EXPECT_TRUE(ChannelSdkManager::sdkLoginJson.IsNull()) << "the login record cleared";
        EXPECT_EQ(logouts, ++expected) << "back to the account login";
        EXPECT_TRUE(glue->isInit);
    }
}

TEST_F(ChannelSdkManagerTest, AFailedLoginRaisesTheFailureEvent) {
    int failures = 0;
    struct Count {
        int* n;
        void On(const std::string&, const std::any&) { ++*n; }
    } count{&failures};
    // count is declared before the subscription and so destroyed after it, which keeps the
    // listener's pointer valid while it is subscribed.
    NoticeSubscription countSub =
        Notice::AddListener("ACCOUNT_LOGIN_FAILED", NoticeCallback::Of<&Count::On>(&count), 0);
    // Gives the failure a record to clear; without it the null check would pass on the initial
    // state.
    Listener()->onLoginSuccess({"ch-1", "player", "t"});
    Listener()->onLoginFailed("cancelled");
    EXPECT_TRUE(ChannelSdkManager::sdkLoginJson.IsNull());
    glue->ProcessCallback(
        TezJson::JsonMapper::ToObject(R"({"funName":"SDKLogin","code":"7","sdk_msg":"x"})"));
    // One failure comes through the listener and one through the JSON record, whose code "7" is
    // not "0".
    EXPECT_EQ(failures, 2);
}

TEST_F(ChannelSdkManagerTest, ExitAndPrivacyQuitWithTheChannel) {
    ChannelLoginSdk::Instance().hasExitDialog = true;
    EXPECT_TRUE(glue->isChannelHasExitDialog());
    // With the channel's own dialog the glue only asks the wrapper to exit. The quit request
    // follows from onExitSuccess, so the count goes from 0 to 1 there.
    glue->sdkExit();
    EXPECT_EQ(ChannelLoginSdk::Instance().calls.back(), "exit") << "the channel's own dialog takes over";
    EXPECT_EQ(platform::Application::QuitRequests(), 0);
    Listener()->onExitSuccess();
    EXPECT_EQ(platform::Application::QuitRequests(), 1);

    Listener()->onPrivaceAgree();
    EXPECT_TRUE(glue->isPrivace);
    EXPECT_EQ(ChannelLoginSdk::Instance().calls.back(), "init") << "the SDK starts after consent";
    Listener()->onPrivaceRefuse();
    EXPECT_FALSE(glue->isPrivace);
    EXPECT_EQ(first1, (std::vector<int32_t>{1, 0}));
    // The exit above made the first request and the refusal adds the second; consent adds none.
    EXPECT_EQ(platform::Application::QuitRequests(), 2);
}

TEST_F(ChannelSdkManagerTest, TheJsonHandlerFollowsItsTable) {
    const auto process = [&](const std::string& text) {
        glue->ProcessCallback(TezJson::JsonMapper::ToObject(text));
    };
    process(R"({"funName":"SDKInit","code":"1"})");
    EXPECT_FALSE(glue->isInit);
    EXPECT_EQ(log.Count(platform::LogType::Error, "初始化失败，请检查sdk接入。"), 1);
    process(R"({"funName":"SDKInit","code":0})");
    EXPECT_TRUE(glue->isInit) << "a number code counts by its text";

    process(R"({"funName":"SDKLogin","code":"0","sdk_openid":"o1","sdk_token":"tk","sdk_nick":"n",)"
            R"("sdk_username":"u","sdk_channeluid":42,"sdk_platform":3,"sdk_extend":"e"})");
    ASSERT_EQ(posted.size(), 1u);
    // Both uid and sdk_uid carry the open id. The channel uid 42 becomes the text "42" while the
    // platform stays the number 3, and sdk_extend is left out of the record.
    EXPECT_EQ(
        ChannelSdkManager::sdkLoginJson.ToJson(),
        R"({"uid":"o1","sdk_uid":"o1","sdk_token":"tk","channel_uid":"42","sdk_nick":"n","sdk_userName":"u","sdk_platform":3})");
    process(R"({"funName":"SDKLogin","code":"0","sdk_openid":"o2"})");
    EXPECT_EQ(ChannelSdkManager::sdkLoginJson["sdk_token"].ToText(), "tk")
        << "an absent key keeps the earlier value";

    // The player sees the fixed text, not the SDK's "busy", and the account login is not reopened.
    process(R"({"funName":"SDKLogout","code":"1","sdk_msg":"busy"})");
    EXPECT_EQ(shown, (std::vector<std::string>{"logout failed"}));
    EXPECT_EQ(logouts, 0);
    process(R"({"funName":"SDKLogout","code":"0"})");
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(ChannelSdkManager::sdkLoginJson.IsNull());

    process(R"({"funName":"Other","code":"0"})");
    // Code 9 still quits here, whereas CommonSDK::ProcessCallback quits on SDKExit only for code
    // 0. The unknown name before it is passed over.
    process(R"({"funName":"SDKExit","code":"9"})");
    EXPECT_EQ(platform::Application::QuitRequests(), 1);
}

// The SDK switch's channel branches reach the started glue and, through it, the wrapper.
TEST_F(ChannelSdkManagerTest, TheSdkSwitchReachesTheGlue) {
    SdkLaunchFacts facts;
    facts.exists = true;
    facts.sdkType = "quicksdk";
    SDKManager::launchFacts.Install([facts] { return facts; });
    ChannelLoginSdk& sdk = ChannelLoginSdk::Instance();
    sdk.calls.clear();

    // The calls are checked before a frame is stepped, so the routine must reach the wrapper
    // within Start and only then wait.
    platform::RoutineHandle start = platform::RoutineHost::Persistent().Start(SDKManager::InitSDK());
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"setListener", "init"}));
    platform::Engine::Step(2);
    EXPECT_TRUE(start.IsRunning()) << "waits for the channel's init";
    Listener()->onInitSuccess();
    platform::Engine::Step(3);
    EXPECT_FALSE(start.IsRunning());

    sdk.calls.clear();
    SDKManager::OnLogin(nullptr, true);
    // The handle is held in a local because dropping it would stop the routine.
    platform::RoutineHandle logout = platform::RoutineHost::Persistent().Start(SDKManager::OnLogout());
    // Has to be set before OnExit, which asks the wrapper about a dialog and then passes the exit
    // on to it.
    sdk.hasExitDialog = true;
    SDKManager::OnExit(false);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"login", "logout", "isChannelHasExitDialog", "exit"}));
    EXPECT_EQ(logouts, 0) << "the channel's logout success completes it";
    Listener()->onLogoutSuccess();
    EXPECT_EQ(logouts, 1);
    Listener()->onExitSuccess();
    EXPECT_EQ(platform::Application::QuitRequests(), 1) << "the channel's exit success quits";
}

}  // namespace
}  // namespace tez::test
