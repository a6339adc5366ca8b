/*
 * Runs the logouts against scene loads, stepping the engine by hand and checking the program's
 * state before, during and after the login scene's load. One list, `seen`, records the logout
 * event, the scene-load event and the chat hook, so it also gives their order. The tests set the
 * state a running game leaves, since a logout does nothing while the state is READY, then call a
 * logout and step until the scene or the list changes. The states and hooks are static and outlive
 * a test, so the fixture resets them both before and after.
 */
#include "app/launch/ApplicationLogout.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "core/Notice.h"
#include "login/base/LoginConfig.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKLoginCheck.h"
#include "net/Launch.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "roledata/SrvGameDtSystem.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::Scenes;

// Adds the name of a notice to the fixture's list and ignores its data. The chat hook writes to
// the same list, which makes the order between notices and hook visible.
struct Events {
    std::vector<std::string>* seen;
    void On(const std::string& name, const std::any&) { seen->push_back(name); }
};

// Sets up the scenes, hooks and listeners a logout touches. `eventSubs` is declared last and so
// destroyed first, while `events` and `seen`, which its callbacks reach, still exist.
class ApplicationLogoutTest : public LaunchTest {
  protected:
    // The reset comes first: after the installs it would take the hooks set here away again.
    ApplicationLogoutTest() {
        ResetHere();
        Scenes::Register("WorldMap", [] {});
        Scenes::Register("Login", [] { platform::SceneObject::Create("LoginRoot"); });
        ApplicationLogout::clearChatRoom.Install([this] { seen.push_back("chat cleared"); });
        // The token renewal's post, held unanswered.
        LoginConfig::loginSrvHost.Install([] { return std::string("https://login.example"); });
        // The callback is dropped, so the request never gets an answer. A logout that waited for
        // the token would never reach the login scene, and the StepUntil checks would fail.
        SDKLoginCheck::postJson.Install([this](const std::string& url, const std::string&,
                                               SDKLoginCheck::PostCallback) { tokenPosts.push_back(url); });
        eventSubs.push_back(
            Notice::AddListener(ApplicationEvent::LOGOUT, NoticeCallback::Of<&Events::On>(&events), 0));
        eventSubs.push_back(
            Notice::AddListener("SceneLoadCompleted", NoticeCallback::Of<&Events::On>(&events), 0));
        // Starts true, so that finding it false later shows that the logout stopped reconnection.
        LoginManager::needReConnect = true;
    }
    // The chat and post hooks are static but capture `this`, so they must not stay installed once
    // the fixture is gone.
    ~ApplicationLogoutTest() override { ResetHere(); }
    static void ResetHere() {
        ApplicationLogout::ResetForTests();
        ApplicationLogout::clearChatRoom.ResetForTests();
        ApplicationState::ResetForTests();
        SDKLoginCheck::ResetForTests();
        SDKLoginCheck::postJson.ResetForTests();
        LoginConfig::loginSrvHost.ResetForTests();
        LoginManager::ResetForTests();
        MessageManager::ResetForTests();
        ModManage::ResetForTests();
        UIClass::ResetForTests();
        Launch::isInGame = false;
    }
    // Starts a load of the world map and leaves it under way.
    static void LoadWorldMapUnderWay() {
        (void)Scenes::LoadAsync("WorldMap");
        // One step gets the load going without ending it. The ASSERT after it leaves only this
        // helper, not the calling test, and needs the helper to return void.
        platform::Engine::Step();
        ASSERT_TRUE(Scenes::IsLoading());
    }

    std::vector<std::string> seen;
    std::vector<std::string> tokenPosts;
    Events events{&seen};
    std::vector<NoticeSubscription> eventSubs;
};

// Both logouts, with and without a load under way: the logout actions wait for the load, then
// load the login scene; the disposal waits for the login scene to have loaded.
TEST_F(ApplicationLogoutTest, BothLogoutsWaitForALoadThenLoadLoginAndDisposeAfterIt) {
    // `autoOpenSetting` is what GetShortInt gives with -1 as its fallback: 0 for the account login
    // means a stored 0, while -1 is also what an absent setting reads as.
    struct Case {
        const char* name;
        bool toSelectServer;
        bool autoOpenServerList;
        bool loadUnderWay;
        bool autoLogin;
        int autoOpenSetting;
    };
    const Case cases[] = {
        {"account login", false, false, false, false, 0},
        {"account login during a load", false, false, true, false, 0},
        {"server selection, list opens", true, true, false, true, 1},
        {"server selection during a load", true, true, true, true, 1},
        {"server selection, list stays", true, false, true, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        // Starts as the opposite of the expected value, so the later check passes only if the
        // logout wrote it.
        ApplicationLogout::AutoLogin = !c.autoLogin;
        UIClass::cacheModDic.clear();
        UIClass::cacheModDic.emplace("ParkedMod", std::weak_ptr<platform::SceneObject>());
        // Drops the settings the case before has stored: the last case expects -1 right after one
        // that expects 1.
        CookieUtils::DisposeShortObj();
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        Launch::isInGame = true;
        LoginManager::needReConnect = true;
        // The services the game ran; marked as running without starting their work.
        GameTime::running = true;
        RDataSystem::running = true;
        SrvGameDtSystem::running = true;
        if (c.loadUnderWay) LoadWorldMapUnderWay();

        if (c.toSelectServer) {
            tokenPosts.clear();
            ApplicationLogout::LogoutToSelectServer(c.autoOpenServerList);
            // Checked before the engine steps again, so the request has to go out within the call
            // itself.
            EXPECT_EQ(tokenPosts.size(), 1u) << "a fresh token, not waited for";
        } else {
            ApplicationLogout::LogoutToUIDLogin();
        }
        EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING);
        EXPECT_EQ(ApplicationLogout::AutoLogin, c.autoLogin);
        EXPECT_EQ(CookieUtils::GetShortInt(ApplicationLogout::kAutoOpenServerList, -1), c.autoOpenSetting);
        if (c.loadUnderWay) {
            EXPECT_TRUE(seen.empty()) << "nothing before the load under way has ended";
            EXPECT_TRUE(LoginManager::needReConnect);
        }

        // The first entry is the logout event, raised after the login load was asked for, so a
        // load must be under way at this point.
        ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }, 60));
        EXPECT_TRUE(Scenes::IsLoading());
        EXPECT_TRUE(GameTime::running && RDataSystem::running && SrvGameDtSystem::running)
            << "the data stays while the login scene loads";
        ASSERT_TRUE(StepUntil([&] { return Scenes::ActiveSceneName() == "Login"; }, 60));
        EXPECT_FALSE(LoginManager::needReConnect) << "reconnection stopped";
        EXPECT_FALSE(Launch::isInGame);
        EXPECT_TRUE(UIClass::cacheModDic.empty()) << "the window cache goes once the login scene is in";
        EXPECT_FALSE(GameTime::running || RDataSystem::running || SrvGameDtSystem::running);
        // One exact comparison covers both order and count, with a single load completion also in
        // the cases where the world map's load ran first.
        EXPECT_EQ(seen, (std::vector<std::string>{"ApplicationEvent_LOGOUT", "chat cleared",
                                                  "SceneLoadCompleted"}));
        EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING)
            << "until the login screen moves on";

        // The disposal listens for one load only.
        ASSERT_FALSE(Scenes::IsLoading());
        (void)Scenes::LoadAsync("WorldMap");
        UIClass::cacheModDic.emplace("ParkedLater", std::weak_ptr<platform::SceneObject>());
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveSceneName() == "WorldMap"; }, 60));
        EXPECT_EQ(UIClass::cacheModDic.size(), 1u) << "no second clearing";
    }
}

// Ten steps give a waiting routine time to act, had one been started. The empty token list shows
// that the token request, too, depends on the state check.
TEST_F(ApplicationLogoutTest, LogoutWhileReadyIsIgnored) {
    ApplicationState::state = ApplicationState::READY;
    ApplicationLogout::LogoutToUIDLogin();
    ApplicationLogout::LogoutToSelectServer(true);
    ApplicationLogout::KickOut(0);
    platform::Engine::Step(10);
    EXPECT_EQ(ApplicationState::state, ApplicationState::READY);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(tokenPosts.empty());
    EXPECT_EQ(Scenes::ActiveSceneName(), "");
}

// Codes 0, 1 and 2 show their message once a login window is open, as a window that cannot be
// closed; any other code logs out without a message.
TEST_F(ApplicationLogoutTest, KickOutMessagesWaitForALoginWindow) {
    // A null `text` marks a code without a message. Codes 0, 1 and 2 use a different window each,
    // so together they show that every name in kLoginMods ends the wait.
    struct Case {
        int32_t code;
        const char* text;  // the language key: the sample has no texts
        const char* loginMod;
    };
    const Case cases[] = {
        {0, "logout_force_info", "LoginMainbtnListMod"},
        {1, "login_banned_ask_kf", "LoginMobileMod"},
        {2, "login_lianfu_comp_reLogin", "QDSDKClientEditorLoginMod"},
        {3, nullptr, "LoginMainbtnListMod"},
        {-1, nullptr, "LoginMainbtnListMod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Without these resets the login window of the case before would still be registered, and
        // the message would not have to wait.
        MessageManager::ResetForTests();
        ModManage::ResetForTests();
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        LoginManager::needReConnect = true;
        ApplicationLogout::KickOut(c.code);
        EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING);
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveSceneName() == "Login"; }, 60));
        // The login scene alone must not bring the message up; the extra steps give a wait that
        // ends too early the time to show itself.
        platform::Engine::Step(5);
        EXPECT_TRUE(MessageManager::shown.empty()) << "no login window yet";

        platform::SceneObject* login = platform::SceneObject::Create(c.loginMod);
        // The window is registered with a suffix, as "LoginMobileMod_1" for code 1, while
        // kLoginMods holds the bare names; the wait must find it all the same.
        ModManage::SetMod(std::string(c.loginMod) + "_1", login);
        platform::Engine::Step(2);
        if (c.text == nullptr) {
            EXPECT_TRUE(MessageManager::shown.empty());
            continue;
        }
        // Has to be an ASSERT: the next line reads element 0, which an empty list does not have.
        ASSERT_EQ(MessageManager::shown.size(), 1u);
        const MessageManager::ShownMsg& msg = MessageManager::shown[0];
        EXPECT_EQ(msg.opener, "ApplicationLogout");
        EXPECT_EQ(msg.msg, c.text);
        EXPECT_EQ(msg.title, "");
        EXPECT_EQ(msg.type, MessageManager::WindowType::Strong);
        EXPECT_FALSE(LoginManager::needReConnect);
    }
}

// The next test's login scene opens its start window: the way the last logout chose and the
// forced logouts counted go back with the reset after each test.
TEST_F(ApplicationLogoutTest, TheResetAfterATestForgetsTheLogoutsWayAndItsKickOuts) {
    // The state is set again before the second logout, because the first one has left it at
    // STATE_CHANGING.
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    ApplicationLogout::KickOut(3);
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    ApplicationLogout::LogoutToSelectServer(false);
    // These two ASSERTs show that both values differ from their defaults before the reset;
    // otherwise the checks after it would prove nothing.
    ASSERT_TRUE(ApplicationLogout::AutoLogin);
    ASSERT_EQ(ApplicationLogout::kickOutCalls, std::vector<int32_t>{3});
    ResetStatesKeepingFolders();
    EXPECT_FALSE(ApplicationLogout::AutoLogin);
    EXPECT_TRUE(ApplicationLogout::kickOutCalls.empty());
}

}  // namespace
}  // namespace tez::test
