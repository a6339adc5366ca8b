#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/launch/LaunchScenes.h"
#include "core/Notice.h"
#include "login/LoginRegistration.h"
#include "login/LoginScene.h"
#include "login/SceneJumpManager.h"
#include "net/Launch.h"
#include "platform/frame/Engine.h"
#include "roledata/readers/RDataSystem.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/SceneRootTestFixture.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

struct SceneJumps : SceneRootTestFixture {
    // Null until the world-map builder has run, so it also tells whether that scene was built.
    TestSceneRoot* worldRoot = nullptr;

    void SetUp() override {
        SceneRootTestFixture::SetUp();
        // The start-up scenes, with the login library's root for "Login".
        RegisterLogin();
        LaunchScenes::Register();
        // Stands for the world map's own root: this suite follows the jump, not that root.
        LaunchScenes::buildWorldMap.Install([this] {
            // The builder writes into this fixture, so TearDown has to take it out before the
            // fixture is destroyed.
            worldRoot = Root("WorldMapPVE");
            worldRoot->SCENENAME = "WorldMapPVE";
        });
        // Stands for the loading window, whose template this fixture's catalogue lacks: it comes
        // on top at once.
        GameSceneManager::showLoadingMod.ResetForTests();
        GameSceneManager::showLoadingMod.Install(
            [](const std::shared_ptr<ModPar_GameLoadingMod>&, const std::string&) {
                SceneObject* window = SceneObject::Create("GameLoadingMod", SceneObject::Find("gameCanvas"));
                window->AddComponent<TezModBase>("GameLoadingMod");
                UIClass::uiModList.push_back(window->Handle());
            });
        FirstScene(1080, 1920);
        Root("GameStart");
        Engine::Step();
    }
    // Resets the hooks and the in-game flag before the base fixture is taken down. One test sets
    // the flag, and a later screen change would close windows if it stayed on.
    void TearDown() override {
        LoginScene::openFirstMod.ResetForTests();
        LaunchScenes::buildWorldMap.ResetForTests();
        Launch::isInGame = false;
        SceneRootTestFixture::TearDown();
    }
    static GameSceneManager& Manager() { return *GameSceneManager::instance(); }
    // Frames until the condition holds, at most a minute of them.
    static void Until(const std::function<bool()>& done) {
        // Running out of steps is not a failure here, so callers check the condition again
        // afterwards. 1800 steps for a minute make 30 a second.
        for (int i = 0; i < 1800 && !done(); ++i) Engine::Step();
    }
};

TEST_F(SceneJumps, TheJumpWaitsForTheFirstReadyWindowAndThenListensNoMore) {
    LogCapture log;
    SceneJumpManager::TryEnterGame();
    EXPECT_TRUE(log.Contains("enter 主界面"));
    // The root exists before it becomes the current scene, hence both conditions.
    Until([this] { return worldRoot != nullptr && UIClass::nowScene == worldRoot; });
    ASSERT_EQ(UIClass::nowScene, worldRoot);
    // Two more seconds after the scene has arrived: without a ready event the load must stay at 99
    // and keep its scene name.
    Engine::Step(60);
    EXPECT_EQ(Manager().loadingSceneName, "WorldMapPVE") << "the loading stays until a window is ready";
    EXPECT_FLOAT_EQ(Manager().progress(), 99);

    // The world-map scene opened the battle window.
    Notice::DispatchEvent("WarChessMod_INIT_DONE");
    Until([] { return Manager().loadingSceneName.empty(); });
    EXPECT_TRUE(Manager().loadingSceneName.empty());
    EXPECT_FLOAT_EQ(Manager().progress(), 100);
    // Listeners are matched by callback, so this builds the same one that the jump registered.
    const auto pve = NoticeCallback::Of<&SceneJumpManager::PveModDoneEvt>();
    EXPECT_FALSE(Notice::HasListener(SceneJumpManager::NAME, "WorldMapPVEMod_START_DONE", pve));
    // The handler logs before it does anything else, so a missing log line proves that the second
    // event reached no one.
    Notice::DispatchEvent("WorldMapPVEMod_START_DONE");
    EXPECT_FALSE(log.Contains("SceneJumpManager: WorldMapPVEMod_START_DONE")) << "no listener is left";
    EXPECT_TRUE(log.Contains("SceneJumpManager: WarChessMod_INIT_DONE"));

    bool answered = false;
    // The JSON argument is not read, so null will do. The answer is there as soon as the call
    // returns, with no frame stepped.
    SceneJumpManager::TryEnterGameJson(TezJson::JsonData(nullptr), [&answered](bool ok) { answered = ok; });
    EXPECT_TRUE(answered);
}

TEST_F(SceneJumps, TheLoginSceneOpensTheFirstLoginWindowAndAScreenChangeClosesOnlyInGame) {
    LogCapture log;
    Manager().LoadScene("Login", std::nullopt, false);
    Until([] { return Manager().loadingSceneName.empty(); });
    // The current scene is handed out as const, while ResolutionChange below changes the root,
    // hence the const_cast. The dynamic_cast gives null when another root was built.
    auto* root = dynamic_cast<LoginScene*>(const_cast<TezSceneBase*>(UIClass::nowScene.Get()));
    ASSERT_NE(root, nullptr) << "the Login scene's root";
    EXPECT_EQ(root->SCENENAME, "Login");
    // This flag selects the login flow; the last test clears it and gets no login window.
    EXPECT_TRUE(root->CaseDebug);
    EXPECT_NE(InputManager::Existing(), nullptr);
    Engine::Step(5);
    // This fixture has no template table: the request waits in the queue with the window
    // manager's logged miss (the background's own tests open it from its template).
    EXPECT_TRUE(log.Contains("_modName = LoginBackAnimationMod"));
    // An ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    const UIClass::PendingMod& request = *UIClass::pendingModList.front();
    EXPECT_EQ(request.modName, "LoginBackAnimationMod");
    EXPECT_EQ(request.opener, "Login");
    EXPECT_TRUE(request.single);
    EXPECT_EQ(request.layerIndex, 0);
    // Dropped so that the waiting request cannot interfere with the window checks that follow.
    UIClass::pendingModList.clear();

    SceneObject* window = SceneObject::Create("SomeMod", SceneObject::Find("gameCanvas"));
    window->AddComponent<TezModBase>("SomeMod");
    UIClass::uiModList.push_back(window->Handle());
    // The same call is made twice on the same window and only the in-game flag changes in between,
    // so the flag alone decides about closing.
    root->ResolutionChange();
    Engine::Step(5);
    EXPECT_TRUE(UIClass::CaseModOpen("SomeMod")) << "before the game is entered nothing closes";
    Launch::isInGame = true;
    root->ResolutionChange();
    // Leaves the close a few frames to take effect; the first half waits equally long, so a slow
    // close would show there too.
    Engine::Step(5);
    EXPECT_FALSE(UIClass::CaseModOpen("SomeMod"));
}

TEST_F(SceneJumps, WithoutTheLoginFlowTheSceneGoesStraightToTheWorldMap) {
    platform::Scenes::Register("LoginDirect", [] {
        // Cleared while the scene is being built, before any frame lets the root start and choose
        // its way.
        SceneObject::Create("LoginDirect")->AddComponent<LoginScene>()->CaseDebug = false;
    });
    Manager().LoadScene("LoginDirect", std::nullopt, false);
    Until([] { return Manager().loadingSceneName.empty(); });
    ASSERT_NE(dynamic_cast<const LoginScene*>(UIClass::nowScene.Get()), nullptr);
    EXPECT_TRUE(UIClass::pendingModList.empty()) << "no login window";
    // Two delays are measured one after the other: about 2 seconds from the loaded scene to the
    // role data, then about 0.3 seconds to the world-map load. The tolerance of 0.1 is three
    // frames at 30 a second.
    const double loaded = Engine::Time();
    Until([] { return RDataSystem::running.Get(); });
    ASSERT_TRUE(RDataSystem::running) << "the role data starts with debug data";
    EXPECT_NEAR(Engine::Time() - loaded, 2, 0.1);
    // The role data is running but the jump has not begun, which shows that the second delay
    // really lies between them.
    EXPECT_TRUE(Manager().loadingSceneName.empty());
    const double started = Engine::Time();
    Until([] { return !Manager().loadingSceneName.empty(); });
    EXPECT_EQ(Manager().loadingSceneName, "WorldMapPVE");
    EXPECT_NEAR(Engine::Time() - started, 0.3, 0.1);
    // No ready event is raised: the load ends by itself.
    Until([] { return Manager().loadingSceneName.empty(); });
    EXPECT_TRUE(Manager().loadingSceneName.empty());
    // The load ended on the world map and did not merely stop.
    EXPECT_EQ(UIClass::nowScene, worldRoot);
}

}  // namespace
}  // namespace tez::test
