// The battle window started on a stepped clock over the board's real registration and the sample
// stage templates: the start order to the in-process engine, the start routine on the engine's
// answer, the deployment hand-over and its confirm, and the teardown.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "app/audio/ZRGameSetting.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/graphics/Shader.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/terrain/TerrainMeshKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/Text.h"
#include "story/base/StoryBattleHooks.h"
#include "tests/support/TempDir.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;

constexpr const char* kStage = "StageScenes/sp_taoyuan.prefab";
constexpr const char* kElements[] = {"CityClickCanvas", "TipCanvas",      "EntranceBut", "InfoBut",
                                     "RoundOverBut",    "SkillButCanvas", "VideoCanvas", "testInfo"};

struct WarChessModStartTest : BoardTest {
    SceneObject* windowObj = nullptr;
    std::weak_ptr<SceneObject> windowHandle;
    WarChessMod* mod = nullptr;
    int initDone = 0;
    NoticeCallback onInitDone = NoticeCallback::Of<&WarChessModStartTest::OnInitDone>(this);
    NoticeSubscription initDoneSub;

    std::vector<double> initDoneTimes;
    std::vector<bool> gensMadeAtInitDone;

    void OnInitDone(const std::string&, const std::any&) {
        ++initDone;
        initDoneTimes.push_back(Engine::Time());
        gensMadeAtInitDone.push_back(mod != nullptr && mod->warData != nullptr &&
                                     !mod->warData->teamList.empty() &&
                                     mod->warData->teamList[0]->genList[0]->itemObj.lock() != nullptr);
    }

    void SetUp() override {
        platform::RegisterPlatformAssets();
        platform::GameShaders::Register();
        BoardTest::SetUp();
        SetSkillObj(
            R"({"own1":{"type":0,"MP":2,"mode":0},)"
            R"("BeforeRoundDefOperation":{"type":1,"effectiveID":"beforeRound","name":"sys","effArr":[]}})");
        RegisterUiFramework();
        RegisterBattleScene3d();
        RegisterUiControls();
        RegisterBattleUi();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        UIClass::RegisterSceneOther(SceneObject::Create("GameCanvas"), SceneObject::Create("Object3DRoot"),
                                    SceneObject::Create("Top"), SceneObject::Create("UICache"));
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
        eye->AddComponent<platform::MobileScreenEffect>();
        // The managers' host, which the launch scene makes.
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = "1.0.0";
        std::vector<std::string> paths{TezModBase::kLockLoadingPath,
                                       std::string(ZRPathData::warChessRootPath),
                                       std::string(ZRPathData::clickGridPath), kStage};
        for (const auto& p : ZRPathData::gridsPath) paths.emplace_back(p);
        // What the framework preloads for the window: the generals' objects and models among them.
        for (const auto& p : ZRPathData::GetResPathList(WarChessMod::kModName)) paths.push_back(p);
        BridgingClass::Install(std::make_shared<BridgingActual>());
        UIClass::PreloadPrefab(paths);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!UIClass::PreloadPrefabDone(paths) && std::chrono::steady_clock::now() < until) {
            Engine::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        initDoneSub = Notice::AddListener(WarChessMod::WarChessMod_INIT_DONE, onInitDone, 0);
        // The window table of the samples: the start opens the end-rule summary by name.
        std::ifstream windows(std::string(TEZ_SAMPLE_UI) + "/../tables/prefabInfo.json");
        std::stringstream windowsText;
        windowsText << windows.rdbuf();
        GameCFG::SetConfigForTests("prefabInfo", TezJson::JsonMapper::ToObject(windowsText.str()));
        // and the generals' model table
        std::ifstream models(std::string(TEZ_SAMPLE_UI) + "/../tables/genModel.json");
        std::stringstream modelsText;
        modelsText << models.rdbuf();
        GameCFG::SetConfigForTests("genModel", TezJson::JsonMapper::ToObject(modelsText.str()));
        GameCFG::SetConfigForTests("genCon", Parse(R"({"g1":{"roleType":0,"modelId":"m_guanyu"},)"
                                                   R"("g2":{"roleType":0,"modelId":"m_guanyu"},)"
                                                   R"("c1":{"roleType":1,"modelId":"m_guanyu"}})"));
        GenCFG::ClearCache();
        // The engine's own battle goes: the window's start builds it from the stage.
        ServerLogic::warData = nullptr;
        MapLogic::ClearWarData();
    }
    void TearDown() override {
        initDoneSub.Reset();
        ServerToClient::StopTakeOrdersCor();
        CloseObject();
        Engine::Step(1);
        MapLogic::ClearWarData();
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
        BridgingClass::ResetForTests();
        LaunchManager::config.reset();
        ResManager::ResetForTests();
        BoardTest::TearDown();
    }

    // A stage of the fixture's 8 x 6 grid on the sample scene, the user's two generals waiting
    // for deployment on three entrance cells.
    static std::string Stage(const std::string& extra = "") {
        std::string text =
            StageText(SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[-999,-999])") + "," +
                                          GenText("g2", R"("flag":0,"hash":1,"XY":[-999,-999])")) +
                          "," + SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])")),
                      extra);
        const std::string from = R"("spaceID":"sp1")";
        text.replace(text.find(from), from.size(), R"("spaceID":"sp_taoyuan")");
        const std::string cells = R"("entranceGrid":[{"x":-1,"y":0}])";
        text.replace(text.find(cells), cells.size(),
                     R"("entranceGrid":[{"x":0,"y":0},{"x":0,"y":1},{"x":0,"y":2}])");
        const std::string scale = R"("maxScale":2)";
        text.replace(text.find(scale), scale.size(), R"("maxScale":8)");
        return text;
    }

    // Destroys the window's object when it is still there.
    void CloseObject() {
        if (const auto obj = windowHandle.lock(); obj != nullptr && !obj->IsDestroyed())
            SceneObject::Destroy(obj.get());
        windowObj = nullptr;
        Engine::Step(1);
    }
    void Open(const std::string& stage) {
        windowObj = SceneObject::Create("WarChessMod");
        windowHandle = windowObj->Handle();
        for (const char* name : kElements) SceneObject::Create(name, windowObj);
        SceneObject* label = SceneObject::Create("Text", SceneObject::Find("InfoBut"));
        label->AddComponent<platform::Text>();
        label->AddComponent<TextControl>();
        SceneObject::Find("InfoBut")->AddComponent<PreText>();
        SceneObject::Find("VideoCanvas")->AddComponent<platform::CanvasGroup>();
        mod = windowObj->AddComponent<WarChessMod>();
        auto par = std::make_shared<ModPar_WarChessMod>();
        if (!stage.empty()) par->stageData = Parse(stage);
        mod->SetPar(par);
    }
    // 20 ms frames until the condition holds, bounded in real seconds.
    template <class F>
    static bool RunUntil(F done, double seconds = 30) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) RunSeconds(0.02);
        return done();
    }
    // Opens the window on the stage; the playback plays the engine's answer into the window.
    void OpenAndStart(const std::string& stage, double seconds = 30) {
        Open(stage);
        Engine::Step(1);
        ASSERT_TRUE(RunUntil([this] { return mod->startDone || !mod->FailReason().empty(); }, seconds));
    }
    // The start routine on a result of the test's own, as the playback runs it.
    void PlayStartResult(const JsonData& result) {
        platform::RoutineHandle h = platform::RoutineHost::Persistent().Start(mod->StartGame(result));
        ASSERT_TRUE(RunUntil([&h] { return !h.IsRunning(); }));
    }
};

TEST_F(WarChessModStartTest, StartOrderBuildsTheSceneAndHandsTheDeploymentToTheBoard) {
    Open(Stage(R"("noMusic":true)"));
    Engine::Step(1);
    EXPECT_EQ(WarChessMod::warChessMod, mod);
    EXPECT_EQ(&BoardWindow::Current(), static_cast<BoardWindow*>(mod)) << "the board's window slot";
    EXPECT_TRUE(mod->IsLockLoading());
    EXPECT_FALSE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_FALSE(mod->GetObjByName("testInfo")->ActiveSelf());
    ASSERT_TRUE(RunUntil([this] { return mod->startDone || !mod->FailReason().empty(); }));
    EXPECT_EQ(mod->FailReason(), "");
    EXPECT_FALSE(mod->IsLockLoading());
    EXPECT_TRUE(mod->startDone);
    EXPECT_EQ(initDone, 1);
    ASSERT_NE(mod->warChessRootObj, nullptr);
    ASSERT_NE(mod->mapMoveAndScale, nullptr);
    EXPECT_EQ(mod->mapMoveAndScale->scaleSpeed, 8);
    EXPECT_FLOAT_EQ(mod->mapMoveAndScale->minCamDis, 10 * 0.98f);
    EXPECT_FLOAT_EQ(mod->mapMoveAndScale->maxCamDis, 30 * 1.18f);
    // the deployment: markers, the map at 6, the entrance button
    EXPECT_TRUE(MapLogic::entranceStart);
    EXPECT_EQ(mod->mapMoveAndScale->nowScale.x, 6);
    EXPECT_TRUE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_FALSE(mod->GetObjByName("RoundOverBut")->ActiveSelf());
    // the confirm: the formation memory of the story list, then "entranceDone" with the cells
    mod->warData->additional = Parse(R"({"fightType":"story"})");
    mod->EntranceBut_ClickFun({}, "");
    EXPECT_FALSE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_EQ(CookieUtils::GetRoleChild("fightGenXY_root0_s1").ToJson(),
              R"({"g1":{"x":0,"y":0},"g2":{"x":0,"y":1}})");
    // the engine takes the cells ("entranceDone"), the window asks for the first round ("initGame")
    ASSERT_TRUE(RunUntil([] { return ServerToClient::nearTakeOrder == "initGame"; }))
        << ServerToClient::nearTakeOrder;
    EXPECT_EQ(ServerLogic::warData->isEntrance, 1);
    EXPECT_EQ(mod->warData->isEntrance, 1);
    EXPECT_FALSE(MapLogic::entranceStart);
    EXPECT_FALSE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
    for (const auto& m : logs.Messages())
        if (m.type == platform::LogType::Error) ADD_FAILURE() << m.message;
}

// As the world map opens it: by name through the window manager, from the sample template, once
// the framework has preloaded the window's list.
TEST_F(WarChessModStartTest, OpensByNameFromItsTemplateThroughTheWindowManager) {
    // the window table of the samples, which says where the window's template is
    std::ifstream table(std::string(TEZ_SAMPLE_UI) + "/../tables/prefabInfo.json");
    std::stringstream text;
    text << table.rdbuf();
    GameCFG::SetConfigForTests("prefabInfo", TezJson::JsonMapper::ToObject(text.str()));
    auto par = std::make_shared<ModPar_WarChessMod>();
    par->stageData = Parse(Stage(R"("noMusic":true)"));
    UIClass::OpenUIMod(WarChessMod::kModName, par, "test");
    ASSERT_TRUE(
        RunUntil([] { return WarChessMod::warChessMod != nullptr && WarChessMod::warChessMod->startDone; }));
    mod = WarChessMod::warChessMod;
    windowHandle = mod->Object()->Handle();
    EXPECT_TRUE(UIClass::CaseModOpen(WarChessMod::kModName));
    EXPECT_EQ(mod->FailReason(), "");
    EXPECT_TRUE(mod->ElementsFound());
    ASSERT_NE(mod->entranceButObj, nullptr);
    ASSERT_NE(mod->roundOverBut, nullptr);
    EXPECT_TRUE(mod->entranceButObj->ActiveSelf());
    EXPECT_FALSE(mod->roundOverBut->ActiveSelf());
    // The skill buttons answer a press held 0.5 s (sent to the button itself: the fixture's
    // canvas has no event system).
    std::vector<float> longPresses;
    // (in place of the input manager's effect, which the framework's registration installs)
    TezUIBase::showLongPressEffect.ResetForTests();
    TezUIBase::showLongPressEffect.Install([&longPresses](float seconds) { longPresses.push_back(seconds); });
    // (the bar shows once a general is selected; during the deployment it is hidden)
    mod->skillButCanvasObj->SetActive(true);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(mod->skillButArr[i], nullptr);
        mod->skillButArr[i]->SetActive(true);
        auto* button = mod->skillButArr[i]->GetComponent<TezUIBase>();
        ASSERT_NE(button, nullptr);
        platform::PointerEventData press;
        button->OnPointerDown(press);
        ASSERT_TRUE(RunUntil([&] { return longPresses.size() == static_cast<size_t>(i); }, 5));
        EXPECT_FLOAT_EQ(longPresses.back(), 0.5f);
        button->OnPointerUp(press);
    }
    TezUIBase::showLongPressEffect.ResetForTests();
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
    for (const auto& m : logs.Messages())
        if (m.type == platform::LogType::Error) ADD_FAILURE() << m.message;
}

TEST_F(WarChessModStartTest, ACoverVideoRaisesInitDoneTwiceAndTheGeneralsComeAfterIt) {
    VideoControl::videoList = "cover01.mp4\n";
    VideoControl::videoListLoaded = true;
    const double start = Engine::Time();
    // 21 s of the stepped clock
    OpenAndStart(Stage(R"("noMusic":true,"coverVideo":"cover01.mp4")"), 120);
    ASSERT_EQ(initDone, 2);
    // 0.5 s after the video starts, before any general; then at the end of the build, after the
    // video's 20 s time-out and the short 0.2 s wait
    EXPECT_LT(initDoneTimes[0] - start, 1.0);
    EXPECT_FALSE(gensMadeAtInitDone[0]);
    EXPECT_TRUE(gensMadeAtInitDone[1]);
    EXPECT_GE(initDoneTimes[1] - initDoneTimes[0], 20 - 0.5 + 0.2 - 0.05);
    EXPECT_LT(initDoneTimes[1] - initDoneTimes[0], 20 - 0.5 + 0.2 + 0.2);
    EXPECT_FALSE(mod->IsLockLoading());
    RunSeconds(1);
    EXPECT_FALSE(mod->GetObjByName("VideoCanvas")->ActiveSelf());
    VideoControl::ResetForTests();
}

TEST_F(WarChessModStartTest, AVideoThatIsNotShippedIsSkipped) {
    VideoControl::videoListLoaded = true;
    OpenAndStart(Stage(R"("noMusic":true,"coverVideo":"../../evil.mp4")"));
    EXPECT_EQ(initDone, 1);
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "not a shipped video"), 1);
    VideoControl::ResetForTests();
}

TEST_F(WarChessModStartTest, AReplayShowsTheExitButtonStartsAtSpeedZeroAndTakesTheSkipTemplate) {
    ZRGameSetting::SetPlaySpeedIndex(2);
    Open(Stage(R"("noMusic":true,"isRePlay":true,"topPrefab":"Other_1")"));
    Engine::Step(1);
    EXPECT_EQ(MapLogic::playSpeedScaleIndex, 0);
    ASSERT_TRUE(RunUntil([this] { return mod->startDone; }));
    EXPECT_TRUE(mod->warData->isRePlay);
    EXPECT_EQ(mod->infoBut->GetComponentInChildren<TextControl>(true)->textKey, "退出");
    EXPECT_EQ(mod->topPrefabStr, "SkipReplay");
}

TEST_F(WarChessModStartTest, ATopTemplateNameOtherThanLettersDigitsAndUnderscoreIsRefused) {
    OpenAndStart(Stage(R"("noMusic":true,"topPrefab":"../Main/x")"));
    EXPECT_EQ(mod->topPrefabStr, "");
}

// What cannot be built is logged, nothing stays half-built, and the box's confirm goes back.
TEST_F(WarChessModStartTest, AResultThatCannotBeBuiltOffersTheWayBack) {
    std::string noSpace = Stage(R"("noMusic":true)");
    noSpace.replace(noSpace.find(R"("spaceID":"sp_taoyuan")"), 22, R"("spaceID":"")");
    const struct {
        const char* name;
        std::string stage;
        const char* reason;
    } cases[] = {
        {"no stage in the answer", "", "no stage"},
        {"no space id", noSpace, "no spaceID"},
    };
    MessageManager::recordShown = true;
    // The window is not on the manager's stack here: its close at once stands for the manager's.
    std::vector<int> closeLevels;
    TezModBase::closeUIModByObj.ResetForTests();
    TezModBase::closeUIModByObj.Install([&closeLevels](TezModBase& m, int level, bool) {
        closeLevels.push_back(level);
        if (!m.CanClose(level)) return false;
        m.DisposeBase();
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageManager::shown.clear();
        OpenAndStart(c.stage);
        EXPECT_NE(mod->FailReason().find(c.reason), std::string::npos) << mod->FailReason();
        EXPECT_FALSE(mod->IsLockLoading());
        EXPECT_EQ(mod->warChessRootObj, nullptr);
        ASSERT_EQ(MessageManager::shown.size(), 1u);
        EXPECT_EQ(MessageManager::shown[0].msg, WarChessMod::kFailMsg);
        // the default way back closes the window
        MessageManager::shown[0].confirmFun();
        EXPECT_EQ(closeLevels.back(), 2);
        EXPECT_EQ(WarChessMod::warChessMod, nullptr);
        // The answered box goes too, and with it its listener on the window changes.
        if (TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName))
            box->ReleaseMe(true, true);
        EXPECT_FALSE(BoardWindow::Current().exists()) << "the board's window slot";
        CloseObject();
    }
    logs.Clear();
    MessageManager::ResetForTests();
}

TEST_F(WarChessModStartTest, AStageTemplateThatNeverLoadsGivesUpAfterTheTimeOut) {
    WarChessMod::stageLoadTimeOut = 0.3;
    MessageManager::recordShown = true;
    std::string stage = Stage(R"("noMusic":true)");
    stage.replace(stage.find(R"("spaceID":"sp_taoyuan")"), 22, R"("spaceID":"sp_never")");
    Open(stage);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mod->FailReason().empty() && std::chrono::steady_clock::now() < until) {
        Engine::Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(mod->FailReason().find("StageScenes/sp_never.prefab"), std::string::npos);
    EXPECT_FALSE(mod->IsLockLoading());
    EXPECT_EQ(MessageManager::shown.size(), 1u);
    logs.Clear();
    MessageManager::ResetForTests();
}

TEST_F(WarChessModStartTest, TeardownReleasesTheStageUnlessKeepIsAutoAndLeavesNothing) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keepIsAuto" : "not kept");
        OpenAndStart(Stage(R"("noMusic":true)"));
        WarChessMod* opened = mod;
        WarChessMod::keepIsAuto = keep;
        // the manager's close: the disposal, then the object goes
        ASSERT_TRUE(mod->CanClose(2));
        mod->DisposeBase();
        CloseObject();
        EXPECT_EQ(WarChessMod::warChessMod, nullptr);
        EXPECT_FALSE(BoardWindow::Current().exists()) << "the board's window slot";
        EXPECT_EQ(UIClass::CaseResDone(kStage), keep);
        EXPECT_EQ(MapLogic::warData, nullptr);
        EXPECT_FALSE(Notice::HasListener("MOD_CHANGE", NoticeCallback::Of<&WarChessMod::ModChange>(opened)));
        EXPECT_FALSE(
            Notice::HasListener("SETTING_CHANGE", NoticeCallback::Of<&WarChessMod::OnSettingChange>(opened)));
        if (keep) {
            // the next battle's start needs the stage again
            WarChessMod::keepIsAuto = false;
        }
    }
}

// The developer save writes the battle under its fixed name, and only in debug builds.
TEST_F(WarChessModStartTest, TheDeveloperSaveWritesTheBattleOnlyInDebugBuilds) {
    OpenAndStart(Stage(R"("noMusic":true)"));
    TempDir dir;
    const std::string before = platform::AppPaths::PersistentDataPath();
    platform::AppPaths::SetPersistentDataPath(dir.Path());
    mod->SaveBut_ClickFun({}, "");
    const std::string file = dir.Path() + "/AssetsPackage/Stages/demoStage.txt";
#ifdef NDEBUG
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
#else
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const JsonData doc = TezJson::JsonMapper::ToObject(text.str());
    EXPECT_EQ(doc["spaceID"].ToString(), "sp_taoyuan");
    EXPECT_EQ(logs.Count(platform::LogType::Error, "文件保存完毕"), 1);
#endif
    platform::AppPaths::SetPersistentDataPath(before);
    logs.Clear();
}

// What a window destroyed without the manager's close leaves: no open window and no listener
// that would call into freed memory on the next event.
TEST_F(WarChessModStartTest, AWindowDestroyedWithoutItsCloseLeavesNoListener) {
    OpenAndStart(Stage(R"("noMusic":true)"));
    WarChessMod* opened = mod;
    const std::string name = opened->MODNAME;
    ASSERT_TRUE(Notice::HasListener("MOD_CHANGE", NoticeCallback::Of<&WarChessMod::ModChange>(opened)));
    ASSERT_TRUE(Notice::HasListener(name, "ANY_MISS_DATA_CHANGED",
                                    NoticeCallback::Of<&WarChessMod::OnMissData>(opened)));
    CloseObject();
    mod = nullptr;
    EXPECT_EQ(WarChessMod::warChessMod, nullptr);
    EXPECT_FALSE(BoardWindow::Current().exists()) << "the board's window slot";
    EXPECT_FALSE(Notice::HasListener("MOD_CHANGE", NoticeCallback::Of<&WarChessMod::ModChange>(opened)));
    EXPECT_FALSE(
        Notice::HasListener("SETTING_CHANGE", NoticeCallback::Of<&WarChessMod::OnSettingChange>(opened)));
    EXPECT_FALSE(Notice::HasListener(name, "ANY_MISS_DATA_CHANGED",
                                     NoticeCallback::Of<&WarChessMod::OnMissData>(opened)));
    for (const char* event : {"MOD_CHANGE", "SETTING_CHANGE", "ResolutionChangeEvent", "ApplicationPause",
                              "EVENT_WIZARD_PLAY_START"})
        Notice::DispatchEvent(event);
}

TEST_F(WarChessModStartTest, TheCameraShowsTheBattleLayersWhileTheWindowIsOnTop) {
    OpenAndStart(Stage(R"("noMusic":true)"));
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Without the world map the window keeps its own link to the scene's main camera.
    EXPECT_EQ(WarChessMod::worldMapCamera(), cam);
    WarChessMod::gameCanvasImage.Install([] { return true; });
    WarChessMod::cullingMaskBackup = 0x7fff;
    mod->Deactive("OtherMod", "test");
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(cam->cullingMask(), WarChessMod::kReducedMask);
    mod->Activation();
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(cam->cullingMask(), 0x7fff);
    // The camera goes (a scene change): the link answers none, and the next change of windows
    // and the next window's creation take no freed camera.
    SceneObject::Destroy(cam->Object());
    Engine::Step(1);
    EXPECT_EQ(WarChessMod::worldMapCamera(), nullptr);
    Notice::DispatchEvent("MOD_CHANGE");
    CloseObject();
    Open(Stage(R"("noMusic":true)"));
    EXPECT_EQ(WarChessMod::worldMapCamera(), nullptr);
}

TEST_F(WarChessModStartTest, TheTerrainMeshGetsItsEightMirroredCopiesOncePerWindow) {
    OpenAndStart(Stage(R"("noMusic":true)"));
    SceneObject* parent = SceneObject::Create("Terrains");
    SceneObject* terrain =
        SceneObject::Create(std::string(platform::TerrainMeshKit::kMeshObjectName), parent);
    terrain->GetTransform().SetLocalPosition({1, 2, 3});
    auto mesh = platform::Mesh::Create("terrain");
    mesh->SetVertices({{-5, 0, -10}, {5, 1, 10}});
    mesh->RecalculateBounds();
    terrain->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
    terrain->AddComponent<platform::MeshRenderer>();
    mod->ExportMeshDone(terrain);
    mod->ExportMeshDone(terrain);
    ASSERT_EQ(parent->Children().size(), 9u);
    const SceneObject* last = parent->Children().back().get();
    EXPECT_EQ(last->Name(), "TerrainMesh 2");
    EXPECT_EQ(last->GetTransform().LocalPosition(), (platform::Vector3{1 + 4 * 5, 2, 3 + 4 * 10}));
    EXPECT_EQ(last->GetTransform().LocalScale(), (platform::Vector3{-1, 1, -1}));
    EXPECT_EQ(last->GetComponent<platform::MeshFilter>()->sharedMesh(), mesh);
    EXPECT_EQ(last->GetComponent<platform::MeshRenderer>()->shadowCastingMode(),
              platform::ShadowCastingMode::Off);
    EXPECT_EQ(parent->Children()[1]->Name(), "TerrainMesh 0");
    EXPECT_EQ(parent->Children()[1]->GetTransform().LocalScale(), (platform::Vector3{-1, 1, 1}));
}

// The sample table's start play of the first stage through the real playback: after the
// deployment's confirm, at the first step's banner; a resumed battle whose JSON lists it as fired
// does not run it again.
TEST_F(WarChessModStartTest, TheSampleStartPlayFiresAfterTheDeploymentAndNotInAResumedBattle) {
    const std::string tables = std::string(TEZ_SAMPLE_UI) + "/../tables/";
    for (const char* table : {"battlePlay", "storyCfg_root0"}) {
        std::ifstream in(tables + table + ".json");
        std::stringstream text;
        text << in.rdbuf();
        GameCFG::SetConfigForTests(table, TezJson::JsonMapper::ToObject(text.str()));
    }
    // The sample generals' plain attack: the player's step selects its default general, which
    // shows that skill's area.
    SetSkillObj(
        R"({"own1":{"type":0,"MP":2,"mode":0},"PuGong":{"type":0,"mode":0},)"
        R"("BeforeRoundDefOperation":{"type":1,"effectiveID":"beforeRound","name":"sys","effArr":[]}})");
    std::vector<std::string> runs;
    // (the story player is not built: its story ends at once)
    StoryBattleHooks::tryRunMissionNormal.Install(
        [&runs](const std::string&, const std::string&, const std::string& id, const RunMissExtPm& pm) {
            runs.push_back(id);
            pm.endCallAction();
            return true;
        });
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "new");
        runs.clear();
        OpenAndStart(
            Stage(resumed ? R"("noMusic":true,"findMidList":["root0_s1_start"])" : R"("noMusic":true)"));
        ASSERT_EQ(mod->warData->storyListID, "root0_s1");
        mod->EntranceBut_ClickFun({}, "");
        RunUntil([&runs] { return !runs.empty(); }, 5);
        RunSeconds(1);
        EXPECT_EQ(runs, resumed ? std::vector<std::string>{} : std::vector<std::string>{"root0_s1_start"});
        EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
        ASSERT_TRUE(mod->warData->findMidList.has_value());
        EXPECT_EQ(*mod->warData->findMidList, std::vector<std::string>{"root0_s1_start"});
        // the snapshot's JSON carries the fired ids
        EXPECT_EQ(mod->warData->GetJson()["findMidList"].ToJson(), R"(["root0_s1_start"])");
        ServerToClient::StopTakeOrdersCor();
        CloseObject();
        MapLogic::ClearWarData();
        ResetStatesForTests({"ServerLogic"});
    }
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
    for (const auto& m : logs.Messages())
        if (m.type == platform::LogType::Error) ADD_FAILURE() << m.message;
}

// The skill spotlight through the playback's hooks: the stage darkens once over 0.1 s, the camera
// comes closer and the generals of the skill go to layer 11; a spotlight started while the
// brightening still runs moves the generals but does not darken the stage.
TEST_F(WarChessModStartTest, TheSkillSpotlightDarkensOnceAndAStartDuringTheBrighteningOnlyMovesTheGenerals) {
    // the world map's camera carries the rig
    SceneObject::Find("Main Camera")->AddComponent<CameraFollow>();
    OpenAndStart(Stage(R"("noMusic":true)"));
    ASSERT_NE(mod->mapMoveAndScale, nullptr);
    CameraFollow* rig = mod->mapMoveAndScale->cameraFollow.Get();
    ASSERT_NE(rig, nullptr);
    const GenDataPtr enemy = mod->warData->teamList[1]->genList[0];
    const std::shared_ptr<SceneObject> model = enemy->itemObj.lock();
    ASSERT_NE(model, nullptr);
    const SkillGenMap all{{enemy->hash, enemy}};
    const float dis = rig->camDis, angle = rig->camAngle;
    BoardWindow::Current().creatShowActiveSkill(enemy, "own1", all);
    EXPECT_TRUE(mod->isDark);
    EXPECT_EQ(model->Layer(), 11);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 0);
    // The 0.1 s approach ends at its last frame, which may fall a 20 ms frame (a fifth) short.
    EXPECT_NEAR(rig->camDis, dis - WarBasicCfg::fightCamDisNearVal,
                WarBasicCfg::fightCamDisNearVal * 0.2f + 1e-3f);
    // (the pan controller eases the pitch by itself: only the kept pitch is compared)
    EXPECT_FLOAT_EQ(mod->camAngleBK, angle);
    // a second spotlight without a clearing only moves the generals
    BoardWindow::Current().creatShowActiveSkill(enemy, "own1", all);
    BoardWindow::Current().clearLightChange(enemy, "own1", all);
    EXPECT_FALSE(mod->isDark);
    EXPECT_EQ(model->Layer(), 0);
    RunSeconds(0.04);
    // the brightening still runs: no darkening starts over it
    BoardWindow::Current().creatShowActiveSkill(enemy, "own1", all);
    EXPECT_TRUE(mod->isDark);
    EXPECT_EQ(model->Layer(), 11);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 1);
    EXPECT_NEAR(rig->camDis, dis, 0.5);
    EXPECT_FLOAT_EQ(mod->camAngleBK, angle);
    BoardWindow::Current().clearLightChange(enemy, "own1", all);
    RunSeconds(0.2);
    EXPECT_EQ(model->Layer(), 0);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 1);
}

// The framework preloads the window's list before it opens the window by name: every template of
// it is shipped with the samples (the effects and panels of later issues as placeholders).
TEST(WarChessModTemplate, EveryTemplateTheWindowPreloadsIsShipped) {
    for (const std::string& path : WarChessMod::GetResPathList(WarChessMod::kModName))
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(TEZ_SAMPLE_UI) + "/" + path)) << path;
}

// The sample template carries every element the window finds by name, under its window component.
TEST(WarChessModTemplate, TheSampleTemplateHasEveryElementTheWindowFinds) {
    std::ifstream in(std::string(TEZ_SAMPLE_UI) + "/Prefab/UI/WarChessMod.prefab");
    std::stringstream text;
    text << in.rdbuf();
    const JsonData doc = TezJson::JsonMapper::ToObject(text.str());
    std::set<std::string> names;
    std::function<void(const JsonData&)> walk = [&](const JsonData& node) {
        names.insert(node["name"].ToString());
        if (node.ContainsKey("children"))
            for (int i = 0; i < node["children"].Count(); ++i) walk(node["children"][i]);
    };
    walk(doc);
    EXPECT_EQ(doc["components"][0]["type"].ToString(), "WarChessMod");
    for (const char* name : {"CityClickCanvas",
                             "CityClickCanvasBackup",
                             "VSInfo",
                             "CameraAngleAdj",
                             "CameraAnglePointBK",
                             "TipCanvas",
                             "GridClick",
                             "SkillButCanvas",
                             "SkillButCanvasEx",
                             "DownClickObj",
                             "StandbyBut",
                             "SelNextGenBut",
                             "MasterBut",
                             "RightUpClickObj",
                             "InfoBut",
                             "AutoBut",
                             "SpeedBut",
                             "BtnRestraint",
                             "VSRoundPlay",
                             "PreText_SelectSkillRunArea",
                             "CancelSkillAreaBut",
                             "AttackBut",
                             "SpellBut",
                             "RoundOverBut",
                             "AttAreaBtn",
                             "ShowHelpBtn|kuaijiejian",
                             "CancelAutoBut",
                             "FastModeCanvas",
                             "EntranceBut",
                             "SkillBut|1",
                             "SkillBut|2",
                             "SkillBut|3",
                             "testInfo",
                             "PreText_DownIntro",
                             "CanvasLeft",
                             "CanvasRight",
                             "VideoCanvas",
                             "SkillVideoCanvas",
                             "SkillVideoCanvasBK",
                             "RetreatTip",
                             "CameraAnglePoint",
                             "BuffIntroBtn"})
        EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
}  // namespace tez::test
