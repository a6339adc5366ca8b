/*
 * Drives scene switches and the manager's fixed step frame by frame on a test engine. The first
 * fixture puts recorders in place of the loading window's progress and completion hooks and
 * listens for the two scene notices. A test then starts a switch, steps the engine and compares
 * what was recorded. A switch counts as over once loadingSceneName is empty again. The second
 * fixture works on the window queue, where the manager's step retries a held request and brings a
 * hidden UI back.
 */
#include "ui/framework/GameSceneManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/SceneRootTestFixture.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

// Lives outside the fixture because Hear is passed as a template argument and, as a plain
// function, cannot capture one. It outlasts a single test, so SetUp has to clear it.
std::vector<std::string> heard;
void Hear(const std::string& eventType, const std::any& data) {
    // The payload must be a std::string, otherwise any_cast throws. A switch to Login leaves
    // "SceneLoadStart:Login".
    heard.push_back(eventType + ":" + std::any_cast<std::string>(data));
}

struct GameSceneManagerTest : SceneRootTestFixture {
    std::vector<float> shown;
    std::vector<std::string> completed;
    // Stays null until the builder registered for Login runs, so it also tells whether the scene
    // was built at all.
    TestSceneRoot* loginRoot = nullptr;
    TestSceneRoot* firstRoot = nullptr;
    std::vector<NoticeSubscription> heardSubs;

    void SetUp() override {
        SceneRootTestFixture::SetUp();
        heard.clear();
        heardSubs.push_back(Notice::AddListener("SceneLoadStart", NoticeCallback::Of<&Hear>(), 0));
        heardSubs.push_back(Notice::AddListener("SceneLoadCompleted", NoticeCallback::Of<&Hear>(), 0));
        GameSceneManager::setLoadingProgress.Install([this](float v, const std::string& key) {
            EXPECT_EQ(key, "GameSceneManager");
            shown.push_back(v);
        });
        GameSceneManager::setLoadingComplete.Install(
            [this](const std::string& key) { completed.push_back(key); });
        platform::Scenes::Register("Login", [this] {
            loginRoot = Root("LoginScene");
            loginRoot->SCENENAME = "Login";
            loginRoot->loadSteps = {0.5f, 1};
        });
        FirstScene(1080, 1920);
        firstRoot = Root("GameStart");
        Engine::Step();
    }
    static GameSceneManager& Manager() { return *GameSceneManager::instance(); }
    // Frames until the switch is over, at most a minute of them.
    static void UntilIdle() {
        // 1800 frames are the minute at 30 frames a second. The cap keeps a stuck switch from
        // hanging the run, so a test must still check afterwards that the name is empty.
        for (int i = 0; i < 1800 && !Manager().loadingSceneName.empty(); ++i) Engine::Step();
    }
    static bool Contains(const std::vector<float>& values, float v) {
        // An exact comparison, suited to whole values such as 10 and 29 that a float holds without
        // error.
        return std::find(values.begin(), values.end(), v) != values.end();
    }
};

TEST_F(GameSceneManagerTest, AFullSwitchReportsItsProgressAndHandsTheSceneOver) {
    test::LogCapture log;
    Manager().LoadScene("Login", std::nullopt, false);
    // Already set when LoadScene returns, before a frame has run.
    EXPECT_EQ(Manager().loadingSceneName, "Login");
    UntilIdle();
    ASSERT_TRUE(Manager().loadingSceneName.empty());
    ASSERT_NE(loginRoot, nullptr);
    EXPECT_EQ(UIClass::nowScene, loginRoot);
    EXPECT_EQ(loginRoot->completedCalls, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"SceneLoadStart:Login", "SceneLoadCompleted:Login"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"GameSceneManager"}));
    // A full run shows at least 0, 10, 29, 98, 99 and 100. Stopping here when there are fewer also
    // protects the end() - 3 below.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_FLOAT_EQ(shown.front(), 0);
    EXPECT_TRUE(Contains(shown, 10)) << "the built-in load half done";
    EXPECT_TRUE(Contains(shown, 29)) << "the root prepared";
    const std::vector<float> tail(shown.end() - 3, shown.end());
    EXPECT_EQ(tail, (std::vector<float>{98, 99, 100}));
    EXPECT_TRUE(log.Contains("CoLoadScene6: progress = 40"));
    EXPECT_EQ(platform::Scenes::ActiveSceneName(), "Login");
}

TEST_F(GameSceneManagerTest, TheCatalogueLoadKeepsItsHandle) {
    test::LogCapture log;
    info->LoadSceneType = 1;
    Manager().LoadScene("Login", std::nullopt, false);
    UntilIdle();
    ASSERT_NE(GameSceneManager::oldScene, nullptr);
    EXPECT_EQ(GameSceneManager::oldScene, GameSceneManager::nowScene);
    EXPECT_TRUE(GameSceneManager::oldScene->IsDone());
    EXPECT_TRUE(log.Contains("t6:"));
    EXPECT_EQ(platform::Scenes::ActiveSceneName(), "Login");
    EXPECT_EQ(UIClass::nowScene, loginRoot);
    EXPECT_EQ(shown.back(), 100);
}

TEST_F(GameSceneManagerTest, ASecondSwitchWhileOneRunsIsDropped) {
    test::LogCapture log;
    Manager().LoadScene("Login", std::nullopt, false);
    Manager().LoadScene("WorldMapPVE", std::nullopt, false);
    EXPECT_TRUE(log.Contains("场景正在加载中:Login"));
    EXPECT_EQ(Manager().loadingSceneName, "Login");
    UntilIdle();
    EXPECT_EQ(platform::Scenes::ActiveSceneName(), "Login");
    // One start and one completion, both from the first switch; the dropped call sent no notice.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(GameSceneManagerTest, AnOutsideCompletionHoldsTheSwitchAt99) {
    test::LogCapture log;
    Manager().LoadScene("Login", std::nullopt, true);
    // The null test comes first because loginRoot is empty until the scene is built, and a null
    // nowScene would otherwise compare equal to it and end the wait early.
    for (int i = 0; i < 300 && (loginRoot == nullptr || UIClass::nowScene != loginRoot); ++i) Engine::Step();
    ASSERT_EQ(UIClass::nowScene, loginRoot);
    Engine::Step(30);
    EXPECT_FLOAT_EQ(Manager().progress(), 99);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(log.Count(platform::LogType::Error, "为何长时间未完成！！！！"), 0);
    // Moves the clock without running frames, so the single step that follows is the first to see
    // the long wait.
    test::FreshEngine::Clock().AdvanceSeconds(15);
    Engine::Step();
    EXPECT_GE(log.Count(platform::LogType::Error, "为何长时间未完成！！！！"), 1) << "15 seconds on";
    Manager().SetCustomComplete();
    Engine::Step();
    EXPECT_FLOAT_EQ(Manager().progress(), 100);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_TRUE(Manager().loadingSceneName.empty());
}

TEST_F(GameSceneManagerTest, AnUnknownLoadTypeEndsTheSwitchSoLaterOnesRun) {
    test::LogCapture log;
    // 7 is neither of the two load types. The switch still has to clear its name, or the second
    // LoadScene below would be dropped as a switch during a switch.
    info->LoadSceneType = 7;
    Manager().LoadScene("Login", std::nullopt, false);
    UntilIdle();
    EXPECT_TRUE(log.Contains("LoadSceneType Error:7"));
    EXPECT_TRUE(Manager().loadingSceneName.empty());
    EXPECT_FLOAT_EQ(Manager().progress(), 100);
    EXPECT_EQ(loginRoot, nullptr) << "nothing loaded";
    info->LoadSceneType = 0;
    Manager().LoadScene("Login", std::nullopt, false);
    UntilIdle();
    EXPECT_EQ(UIClass::nowScene, loginRoot);
}

TEST_F(GameSceneManagerTest, WindowsCloseOnlyOnceTheLoadingWindowIsOnTopAndASecondHasPassed) {
    std::shared_ptr<ModPar_GameLoadingMod> shownPar;
    GameSceneManager::showLoadingMod.Install(
        [&](const std::shared_ptr<ModPar_GameLoadingMod>& par, const std::string&) { shownPar = par; });
    auto par = std::make_shared<ModPar_GameLoadingMod>();
    Manager().LoadScene("Login", GameSceneManager::LoadingMod("GameLoadingMod", par, false), false);
    // Checked before any step: LoadScene itself shows the window and writes the key into the
    // caller's record.
    EXPECT_EQ(shownPar, par);
    EXPECT_EQ(par->globalKey, "GameSceneManager");
    Engine::Step(60);
    EXPECT_TRUE(heard.empty()) << "no loading window on top yet";

    SceneObject* window = SceneObject::Create("GameLoadingMod", SceneObject::Find("gameCanvas"));
    window->AddComponent<TezModBase>("GameLoadingMod");
    UIClass::uiModList.push_back(window->Handle());
    // Two frames after the window appears are well short of the extra second; the 30 that follow
    // complete it.
    Engine::Step(2);
    EXPECT_TRUE(heard.empty()) << "one second more first";
    Engine::Step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"SceneLoadStart:Login"}));
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

struct GameSceneManagerQueue : ManagerTestFixture {};

TEST_F(GameSceneManagerQueue, ItsFixedStepRetriesAHeldRequest) {
    using Names = std::vector<std::string>;
    OpenNow("MainMod");
    // With the answer 2 the request for BagMod is held. The answer changes to 1 before the manager
    // exists, so only a retry can open the window.
    ScriptedMod::openAnswers["BagMod"] = 2;
    OpenNow("BagMod");
    ScriptedMod::openAnswers["BagMod"] = 1;
    Engine::Step(3);
    EXPECT_EQ(Stack(), Names{"MainMod"}) << "nothing retries the request without the scene manager";
    // This first call to instance() is what brings the manager, and with it the retrying fixed
    // step, into the test.
    ASSERT_NE(GameSceneManager::instance(), nullptr);
    Engine::Step(3);
    EXPECT_EQ(Stack(), (Names{"MainMod", "BagMod"}));
}

TEST_F(GameSceneManagerQueue, ItsFixedStepShowsAHiddenUIAtATouch) {
    ASSERT_NE(GameSceneManager::instance(), nullptr);
    UIClass::HideAllUI();
    Engine::Step(3);
    EXPECT_TRUE(UIClass::nowUIHide) << "no touch, still hidden";
    platform::Input::TouchDown(1, {5, 5});
    Engine::Step(3);
    EXPECT_FALSE(UIClass::nowUIHide);
    // The touch is never lifted, so it is cleared here to keep it out of later tests.
    platform::Input::ResetForTests();
}

}  // namespace
}  // namespace tez::test
