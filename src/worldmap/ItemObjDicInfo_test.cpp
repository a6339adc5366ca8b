// The generals' board objects on the scene view, with their models and click rectangles, through
// the real registrations and the sample templates of assets/ui.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SceneBoardView.h"
#include "battle/board/WarGenCon.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/testing/BattleRulesTestFixture.h"
#include "battle/ui/BattleUiRegistration.h"
#include "config/GameCFG.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "tests/support/FileText.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector3;

// Puts the real board on a sample scene: the base fixture supplies the war and its generals, SetUp
// adds the scene view, and the tests start MapLogic::CreatItem themselves. Each step of SetUp
// builds on earlier ones: registrations, then asset roots, scene objects and camera, then
// preloaded templates, and last the space made from the stage template.
struct BoardGeneralObjectsTest : BattleRulesTest {
    SceneObject* cache = nullptr;

    void SetUp() override {
        platform::RegisterPlatformAssets();
        // Registered shaders can outlast one test, so they are registered only when the lookup
        // finds none.
        if (platform::Shader::Find(platform::GameShaders::kUiDefault) == nullptr)
            platform::GameShaders::Register();
        BattleRulesTest::SetUp();
        // Game time now follows the step calls instead of the wall clock, which lets the effect
        // test count tenths of a second exactly.
        Engine::UseManualClock();
        RegisterUiFramework();
        RegisterBattleScene3d();
        RegisterBattleBoard();
        RegisterWorldMap();
        // the unit tip's template carries the controls and the battle interface's tip types
        RegisterUiControls();
        RegisterBattleUi();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        GameCFG::SetConfigForTests("genModel",
                                   Parse(ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/genModel.json")));
        cache = SceneObject::Create("UICache");
        UIClass::RegisterSceneOther(SceneObject::Create("GameCanvas"), SceneObject::Create("Object3DRoot"),
                                    SceneObject::Create("Top"), cache);
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
        eye->GetTransform().SetPosition({20, 60, -20});
        // Pitched 60 degrees down from height 60, the view axis meets y = 0 about 60 / tan 60 =
        // 34.6 units ahead, near (20, 0, 14.6).
        eye->GetTransform().SetEulerAngles({60, 0, 0});
        BridgingClass::Install(std::make_shared<BridgingActual>());
        const std::vector<std::string> paths{
            std::string(ZRPathData::warChessRootPath), "StageScenes/sp_yanwu.prefab",
            std::string(ZRPathData::itemsPath),        std::string(ZRPathData::clickRectPath),
            std::string(ZRPathData::ftTeamTipPath),    "FX/fx6.prefab"};
        UIClass::PreloadPrefab(paths);
        WaitReal([&] { return UIClass::PreloadPrefabDone(paths); });
        // WaitReal gives up without a word, so this check turns a timeout into a failure that
        // names the path. Being fatal in SetUp, it also keeps the test body from running.
        for (const std::string& path : paths) ASSERT_TRUE(UIClass::CaseResDone(path)) << path;
        MapLogic::Init();
        MapLogic::SetWarData(war);
        MapLogic::SetView(std::make_shared<SceneBoardView>());
        // Has to agree with the cell size handed to CreatSpace just below.
        war->gridSize = 1.5f;
        ASSERT_NE(MapLogic::CreatSpace("StageScenes/sp_yanwu.prefab", war->maxX + 1, war->maxY + 1, 1.5f,
                                       Parse("{}")),
                  nullptr);
    }
    // MapLogic, BridgingClass and ResManager hold static state that would otherwise reach the next
    // test; it is dropped before the base fixture goes.
    void TearDown() override {
        MapLogic::ClearWarData();
        MapLogic::DisHeightClickObj();
        BridgingClass::ResetForTests();
        ResManager::ResetForTests();
        BattleRulesTest::TearDown();
    }
    // The catalogue reads on a worker: waits are bounded in real time.
    static void WaitReal(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Ends on success or after ten seconds alike; callers must check the outcome themselves.
        while (!done() && std::chrono::steady_clock::now() < until) {
            Engine::Step(1);
            // Gives the worker thread time to run between two steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The cast is unchecked: it relies on the record being an ItemObjDicInfo. A general without a
    // record gives null, so test the result before using it.
    static ItemObjDicInfo* Info(const GenData& g) { return static_cast<ItemObjDicInfo*>(g.itemDicObj.get()); }
};

// Follows three generals, one for each adapt value 0, 1 and 2, from creation through a zoom to the
// death of one.
TEST_F(BoardGeneralObjectsTest, EachGeneralGetsItsModelScaleAndClickRectangleAndGivesThemBack) {
    const GenDataPtr foot = AddGen(0, "g1", {1, 1});
    foot->adapt = 0;
    const GenDataPtr horse = AddGen(0, "g2", {2, 1});
    horse->adapt = 2;
    const GenDataPtr foe = AddGen(1, "c1", {4, 3});
    foe->adapt = 1;
    platform::RoutineHandle creat =
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false));
    WaitReal([&] {
        // The component may not be attached yet in the first rounds, hence the null test before
        // loadDone.
        for (const GenDataPtr& g : {foot, horse, foe})
            if (g->warGenCon.Get() == nullptr || !g->warGenCon->loadDone) return false;
        return true;
    });
    // Loaded models alone do not prove that the creating routine has ended.
    EXPECT_FALSE(creat.IsRunning());
    SceneObject* mapRoot = AliveObject(MapLogic::mapRootTr);
    for (const GenDataPtr& g : {foot, horse, foe}) {
        SCOPED_TRACE(g->id);
        SceneObject* o = AliveObject(g->itemObj);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Parent(), mapRoot);
        ASSERT_NE(g->warGenCon.Get(), nullptr);
        EXPECT_TRUE(g->warGenCon->loadDone);
        EXPECT_EQ(o->GetTransform().LocalPosition(), MapLogic::GetGridPos(g->XY.x, g->XY.y));
        ASSERT_NE(Info(*g), nullptr);
        EXPECT_EQ(AliveObject(Info(*g)->itemObj), o);
    }
    // Cavalry stands at the plain scale, the others enlarged.
    EXPECT_FLOAT_EQ(AliveObject(foot->itemObj)->GetTransform().LocalScale().x, 1.5f * 2.12f * 1.12f);
    // With adapt 2 the scale is 1.5 x 2.12 = 3.18; with adapt 0 it is 3.18 x 1.12 = 3.5616.
    EXPECT_FLOAT_EQ(AliveObject(horse->itemObj)->GetTransform().LocalScale().x, 1.5f * 2.12f);
    SceneObject* rect = AliveObject(Info(*horse)->clickRectUIBase);
    ASSERT_NE(rect, nullptr);
    // The name ends in team and place within the team: this general was added second to team 0,
    // giving 0_1, and the foe first to team 1, giving 1_0.
    EXPECT_EQ(rect->Name(), "fightTeamTip|0_1");
    EXPECT_EQ(AliveObject(Info(*foe)->clickRectUIBase)->Name(), "fightTeamTip|1_0");
    EXPECT_NE(AliveObject(Info(*horse)->tipObj), nullptr);

    // The pan and zoom callback hands the scale to the rectangles, which stand over the models'
    // shadows, as tall as the scale x 10 world units there, by troop type.
    MapLogic::RefFightClickRect({2, 2, 2});
    EXPECT_EQ(ItemObjDicInfo::scale, (Vector3{2, 2, 2}));
    platform::Camera* camera = platform::Camera::main();
    const Vector3 shadow = horse->warGenCon->GetShadowPos();
    const Vector3 p0 = camera->WorldToScreenPoint(shadow);
    // 20 is the scale's y of 2 times 10. Projecting both ends through the camera keeps the
    // expectation free of fixed pixel values.
    const Vector3 p1 = camera->WorldToScreenPoint(shadow + Vector3{0, 20, 0});
    const auto* ui = rect->GetComponent<TezUIBase>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->X.val, p0.x);
    EXPECT_FLOAT_EQ(ui->Y.val, p0.y);
    // Half the projected length is the width, and 0.98 of that the height: 100 pixels would give
    // 50 by 49.
    EXPECT_FLOAT_EQ(ui->Width.val, (p1.y - p0.y) * 0.5f);
    EXPECT_FLOAT_EQ(ui->Height.val, (p1.y - p0.y) * 0.5f * 0.98f);

    // A handle, not the pointer: the release may free the model.
    const LiveComponent<WarGenCon> model = horse->warGenCon;
    MapLogic::GenDie(horse, false);
    // Either outcome counts as released: the component is gone, or it is still there but marked
    // destroyed.
    EXPECT_TRUE(model.Get() == nullptr || model.Get()->isDestroy);
    EXPECT_EQ(AliveObject(horse->itemObj), nullptr);
    EXPECT_EQ(horse->itemDicObj, nullptr);
    // The rectangle is back in its pool under its template's name.
    EXPECT_EQ(rect->Name(), std::string(ZRPathData::clickRectPath));
    // The pointer taken before the death is still usable because the rectangle is pooled under the
    // cache object, not destroyed.
    EXPECT_EQ(rect->Parent(), cache);
}

TEST_F(BoardGeneralObjectsTest, JoinEffectPlaysOnTheCellAndGoesAfterItsParticles) {
    const GenDataPtr g = AddGen(0, "g1", {2, 3});
    // The last argument is true here and false in the other test; with it the effect is expected
    // on the general's cell.
    platform::RoutineHandle creat =
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, true));
    SceneObject* mapRoot = AliveObject(MapLogic::mapRootTr);
    auto effect = [&]() -> SceneObject* {
        // Matches only a live, active child of the map root, so an effect that was destroyed,
        // hidden or moved elsewhere counts as gone.
        for (const auto& child : mapRoot->Children())
            if (!child->IsDestroyed() && child->ActiveSelf() && child->Name() == "FX/fx6.prefab")
                return child.get();
        return nullptr;
    };
    // No engine step comes between the start and this lookup, so the routine has to place the
    // effect before its first wait.
    SceneObject* fx = effect();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 3));
    // fx6: no start delay, 1.5 s of lifetime.
    for (int i = 0; i < 12; ++i) Engine::StepSeconds(0.1);
    // 12 x 0.1 = 1.2 s, still inside the lifetime. The effect is looked up anew each time, as the
    // old pointer may no longer be valid.
    EXPECT_NE(effect(), nullptr);
    // Four more steps make 1.6 s, just past the 1.5 s.
    for (int i = 0; i < 4; ++i) Engine::StepSeconds(0.1);
    EXPECT_EQ(effect(), nullptr);
}

}  // namespace
}  // namespace tez::test
