// The battle window started on a stepped clock over the board's real registration and the sample
// stage templates: the start order to the in-process engine, the start routine on the engine's
// answer, the deployment hand-over and its confirm, and the teardown.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/ServerLogic.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;

constexpr const char* kStage = "StageScenes/sp_taoyuan.prefab";
constexpr const char* kElements[] = {"CityClickCanvas", "TipCanvas", "EntranceBut", "InfoBut", "RoundOverBut",
                                     "SkillButCanvas", "VideoCanvas", "testInfo"};

struct WarChessModStartTest : BoardTest {
    SceneObject* windowObj = nullptr;
    WarChessMod* mod = nullptr;
    int initDone = 0;
    NoticeCallback onInitDone = NoticeCallback::Of<&WarChessModStartTest::OnInitDone>(this);

    void OnInitDone(const std::string&, const std::any&) { ++initDone; }

    void SetUp() override {
        platform::ResetPlatformAssetsForTests();
        platform::RegisterPlatformAssets();
        platform::GameShaders::Register();
        BoardTest::SetUp();
        SetSkillObj(R"({"own1":{"type":0,"MP":2,"mode":0},)"
                    R"("BeforeRoundDefOperation":{"type":1,"effectiveID":"beforeRound","name":"sys","effArr":[]}})");
        RegisterUiFramework();
        RegisterBattleScene3d();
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
        std::vector<std::string> paths{TezModBase::kLockLoadingPath, std::string(ZRPathData::warChessRootPath),
                                       std::string(ZRPathData::clickGridPath), kStage};
        for (const auto& p : ZRPathData::gridsPath) paths.emplace_back(p);
        BridgingClass::Install(std::make_shared<BridgingActual>());
        UIClass::PreloadPrefab(paths);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!UIClass::PreloadPrefabDone(paths) && std::chrono::steady_clock::now() < until) {
            Engine::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Notice::AddListener(WarChessMod::WarChessMod_INIT_DONE, onInitDone, 0);
        // The engine's own battle goes: the window's start builds it from the stage.
        ServerLogic::ResetForTests();
        MapLogic::ClearWarData();
    }
    void TearDown() override {
        Notice::RemoveListener(WarChessMod::WarChessMod_INIT_DONE, onInitDone);
        if (windowObj != nullptr && !windowObj->IsDestroyed()) SceneObject::Destroy(windowObj);
        Engine::Step(1);
        MapLogic::ClearWarData();
        TezSceneBase::screenWidth = TezSceneBase::screenHeight = 0;
        BridgingClass::ResetForTests();
        LaunchManager::config.reset();
        ResetBattleUiForTests();
        ResetUiFrameworkForTests();
        ResManager::ResetForTests();
        platform::ResetPlatformAssetsForTests();
        platform::Shader::ResetForTests();
        BoardTest::TearDown();
    }

    // A stage of the fixture's 8 x 6 grid on the sample scene, the user's two generals waiting
    // for deployment on three entrance cells.
    static std::string Stage(const std::string& extra = "") {
        std::string text = StageText(SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[-999,-999])") + "," +
                                                         GenText("g2", R"("flag":0,"hash":1,"XY":[-999,-999])")) +
                                         "," + SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])")),
                                     extra);
        const std::string from = R"("spaceID":"sp1")";
        text.replace(text.find(from), from.size(), R"("spaceID":"sp_taoyuan")");
        const std::string cells = R"("entranceGrid":[{"x":-1,"y":0}])";
        text.replace(text.find(cells), cells.size(), R"("entranceGrid":[{"x":0,"y":0},{"x":0,"y":1},{"x":0,"y":2}])");
        const std::string scale = R"("maxScale":2)";
        text.replace(text.find(scale), scale.size(), R"("maxScale":8)");
        return text;
    }

    void Open(const std::string& stage) {
        windowObj = SceneObject::Create("WarChessMod");
        for (const char* name : kElements) SceneObject::Create(name, windowObj);
        mod = windowObj->AddComponent<WarChessMod>();
        auto par = std::make_shared<ModPar_WarChessMod>();
        par->stageData = Parse(stage);
        mod->SetPar(par);
    }
    // The frames until the engine has answered the orders sent, bounded in seconds.
    static JsonData NextResults() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ServerToClient::playQueue.empty() && std::chrono::steady_clock::now() < until) Engine::Step(1);
        if (ServerToClient::playQueue.empty()) return JsonData(nullptr);
        JsonData r = ServerToClient::playQueue.front();
        ServerToClient::playQueue.pop_front();
        return r;
    }
    // Plays the engine's "startGame" result as the playback does, to its end on the stepped clock.
    void PlayStart(const JsonData& results) {
        ASSERT_FALSE(results.IsNull());
        ASSERT_EQ(results[0]["t"].ToString(), "startGame");
        platform::RoutineHandle h = platform::RoutineHost::Persistent().Start(mod->StartGame(results[0]));
        for (int i = 0; i < 2000 && h.IsRunning(); ++i) RunSeconds(0.02);
        ASSERT_FALSE(h.IsRunning());
    }
};

TEST_F(WarChessModStartTest, StartOrderBuildsTheSceneAndHandsTheDeploymentToTheBoard) {
    Open(Stage(R"("noMusic":true)"));
    Engine::Step(1);
    EXPECT_EQ(WarChessMod::warChessMod, mod);
    EXPECT_TRUE(mod->IsLockLoading());
    EXPECT_FALSE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_FALSE(mod->GetObjByName("testInfo")->ActiveSelf());
    const JsonData results = NextResults();
    PlayStart(results);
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
    const JsonData done = NextResults();
    ASSERT_FALSE(done.IsNull());
    EXPECT_EQ(done[0]["t"].ToString(), "entranceDone");
    mod->EntranceDone(done[0]);
    EXPECT_EQ(mod->warData->isEntrance, 1);
    const JsonData init = NextResults();
    ASSERT_FALSE(init.IsNull());
    EXPECT_EQ(init[0]["t"].ToString(), "initGame");
    mod->InitGame(init[0]);
    EXPECT_FALSE(mod->GetObjByName("EntranceBut")->ActiveSelf());
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
    for (const auto& m : logs.Messages())
        if (m.type == platform::LogType::Error) ADD_FAILURE() << m.message;
}

}  // namespace
}  // namespace tez::test
