// The battle scene built from the sample templates of assets/ui through the real registrations:
// the scene build and its tear-down, the pointer's cell, see-through scenery, markers on the
// scene view, general walks.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SceneBoardView.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/input/Input.h"
#include "platform/render/BoardPainter.h"
#include "platform/render/PictureFile.h"
#include "platform/render/TextPainter.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// Each test starts with the templates loaded and MapLogic initialised but no scene; the test calls
// Build for that. The camera looks straight down, so world x and z map onto the two screen axes
// and a board point can be turned into a pointer position with Screen.
struct MapLogicSceneTest : BoardTest {
    SceneObject* object3DRoot = nullptr;
    SceneObject* cache = nullptr;
    platform::Camera* camera = nullptr;
    std::string stage = "StageScenes/sp_yanwu.prefab";
    // Further templates a suite preloads, and whether it registers the UI controls for them.
    std::vector<std::string> morePaths;
    bool withUiControls = false;

    // A derived fixture has to fill morePaths and withUiControls before calling this, since both
    // are read here: the controls must be registered and the paths listed before the preload.
    void SetUp() override {
        platform::RegisterPlatformAssets();
        // (another suite may have left them registered)
        if (platform::Shader::Find(platform::GameShaders::kUiDefault) == nullptr)
            platform::GameShaders::Register();
        BoardTest::SetUp();
        RegisterUiFramework();
        RegisterBattleScene3d();
        if (withUiControls) RegisterUiControls();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        object3DRoot = SceneObject::Create("Object3DRoot");
        cache = SceneObject::Create("UICache");
        UIClass::RegisterSceneOther(SceneObject::Create("GameCanvas"), object3DRoot,
                                    SceneObject::Create("Top"), cache);
        // Half of this size, 540 by 960, is what the later tests subtract to get from screen
        // pixels to positions measured from the screen's centre.
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        // Straight down onto the board from above.
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        camera = eye->AddComponent<platform::Camera>();
        // With a cell edge of 5, a board of 8 by 6 cells covers 40 by 30 units, and (20, 15) is
        // its middle.
        eye->GetTransform().SetPosition({20, 100, 15});
        eye->GetTransform().SetEulerAngles({90, 0, 0});
        std::vector<std::string> paths{std::string(ZRPathData::warChessRootPath),
                                       std::string(ZRPathData::clickGridPath),
                                       stage,
                                       "StageScenes/sp_bowang.prefab",
                                       std::string(ZRPathData::gridsPath[0]),
                                       std::string(ZRPathData::gridsPath[5]),
                                       std::string(ZRPathData::gridsPath[6]),
                                       "StageScenes/SpecialObj/box.prefab"};
        paths.insert(paths.end(), morePaths.begin(), morePaths.end());
        // What the battle window preloads, through the program's bridge; the catalogue reads on a
        // worker, so the wait is bounded in real time.
        BridgingClass::Install(std::make_shared<BridgingActual>());
        UIClass::PreloadPrefab(paths);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each turn steps the engine so that finished loads are taken in, then sleeps so that the
        // worker gets time. A template that never arrives ends the loop after ten seconds, and the
        // assertion below names its path.
        while (!UIClass::PreloadPrefabDone(paths) && std::chrono::steady_clock::now() < until) {
            Engine::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (const std::string& path : paths) ASSERT_TRUE(UIClass::CaseResDone(path)) << path;
        MapLogic::Init();
    }
    // The board's objects are given back first, while the pool and the bridge still exist; the
    // base fixture goes last. Screen size, bridge and resource manager are shared by the whole
    // process, so they are reset for the next suite.
    void TearDown() override {
        MapLogic::ClearWarData();
        MapLogic::DisHeightClickObj();
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
        BridgingClass::ResetForTests();
        ResManager::ResetForTests();
        BoardTest::TearDown();
    }

    // Grid size and heights go into the war data before CreatSpace, which reads heightObj for the
    // click cells and gridSize for their scale. maxX and maxY are the last cell indices, hence the
    // + 1: maxX 4 makes 5 columns. The light values 0.5 and 1.2 are the ones the build test
    // expects back.
    SceneObject* Build(float gridSize, const std::string& heights = R"({"basicH":0})") {
        war->gridSize = gridSize;
        war->heightObj = Parse(heights);
        return MapLogic::CreatSpace(stage, war->maxX + 1, war->maxY + 1, gridSize,
                                    Parse(R"({"lStrength":0.5,"lIntensity":1.2})"));
    }
    // Opens the fixture's AddGen to the free function Placed, which is no member of it.
    GenDataPtr AddGenPublic(int team, const std::string& id, GridCell xy) { return AddGen(team, id, xy); }
    // The screen point over a world point.
    Vector3 Screen(Vector3 world) const { return camera->WorldToScreenPoint(world); }
    // Active objects under the 3D root, the root itself left out.
    int ActiveUnder3DRoot() const {
        int n = 0;
        for (const auto& child : object3DRoot->Children())
            if (!child->IsDestroyed() && child->ActiveSelf()) ++n;
        return n;
    }
};

TEST_F(MapLogicSceneTest, SceneBuildSetsOutRootStagePlaneLightsAndClickCellsAndTearsThemDown) {
    war->maxX = 4;  // a 5 x 4 board
    war->maxY = 3;
    // One raised cell, x 2 and y 1, so exactly one click cell is expected further down.
    SceneObject* root = Build(1.5f, R"({"basicH":0,"2":{"1":1.5}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), object3DRoot);
    SceneObject* mapRoot = AliveObject(MapLogic::mapRootTr);
    ASSERT_NE(mapRoot, nullptr);
    SceneObject* space = AliveObject(MapLogic::spaceObj);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->Parent(), mapRoot);
    SceneObject* plane = AliveObject(MapLogic::planeTr);
    ASSERT_NE(plane, nullptr);
    // Five columns and four rows at grid size 1.5 stretch the plane to 7.5 by 6.
    EXPECT_EQ(plane->GetTransform().LocalScale(), (Vector3{5 * 1.5f, 1, 4 * 1.5f}));
    // Only the drawing of the plane is off. The object stays in the scene, and the pointer tests
    // below still meet it with their ray.
    EXPECT_FALSE(plane->GetComponent<platform::MeshRenderer>()->Enabled());
    EXPECT_EQ(space->FindChild("Block"), nullptr);
    EXPECT_EQ(space->FindChild("Height"), nullptr);
    ASSERT_EQ(MapLogic::clickGridObjList.size(), 1u);
    EXPECT_EQ(AliveObject(MapLogic::clickGridObjList[0])->GetTransform().LocalPosition(),
              MapLogic::GetGridPos(2, 1));
    platform::Light* light = MapLogic::StageLight();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->cullingMask(), 1 + 2048);
    EXPECT_FLOAT_EQ(MapLogic::lightIntensity, 1.2f);
    auto* genLight = SceneObject::Find("GenLight")->GetComponent<platform::Light>();
    // The generals' light gets one and a half times the stage's intensity, 1.8 here, while its
    // shadow strength is copied unchanged from lStrength.
    EXPECT_FLOAT_EQ(genLight->intensity(), 1.5f * 1.2f);
    EXPECT_FLOAT_EQ(genLight->shadowStrength(), 0.5f);
    ASSERT_TRUE(MapLogic::mapMoveAndScale);
    EXPECT_TRUE(MapLogic::mapMoveAndScale->moveAndScaleCallBack != nullptr);

    // The order matters for what is checked: the war data goes first, then the click cells, then
    // the stage, and only after all three is the 3D root expected to be empty.
    MapLogic::ClearWarData();
    MapLogic::DisHeightClickObj();
    MapLogic::DisSpaceObj();
    EXPECT_EQ(ActiveUnder3DRoot(), 0);
    // The map root itself lives on inside the pooled battle root, so null here means that MapLogic
    // gave up its handle.
    EXPECT_EQ(AliveObject(MapLogic::mapRootTr), nullptr);
    // The light was a child of the destroyed stage and has gone with it.
    EXPECT_EQ(MapLogic::StageLight(), nullptr);
    EXPECT_TRUE(MapLogic::clickGridObjList.empty());
    // The battle root and the click cell are back in their pools.
    EXPECT_EQ(root->Parent(), cache);
}

TEST_F(MapLogicSceneTest, SceneBuildRefusesStrangePathsAndSkipsBadHeightKeys) {
    // Each path breaks the rule in its own way: ".." and a further folder put dots or slashes into
    // the id, ".prefab" alone leaves the id empty, and the last has another folder in front.
    for (const char* path : {"StageScenes/../Prefab/x.prefab", "StageScenes/a/b.prefab",
                             "StageScenes/.prefab", "Other/sp_yanwu.prefab"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(MapLogic::CreatSpace(path, 8, 6, 1, Parse("{}")), nullptr);
    }
    // "x1" fails as a cell x and "y" as a cell y. The good key "2" stands in the same column as
    // the bad one, so the test also shows that one bad inner key does not drop its column.
    SceneObject* root = Build(1, R"({"basicH":0,"x1":{"1":2},"3":{"y":2,"2":1}})");
    ASSERT_NE(root, nullptr);
    // The key that reads is built; the others are named in the log and skipped.
    ASSERT_EQ(MapLogic::clickGridObjList.size(), 1u);
    EXPECT_EQ(AliveObject(MapLogic::clickGridObjList[0])->GetTransform().LocalPosition(),
              MapLogic::GetGridPos(3, 2));
}

// Cell edge 5 with gridSize 1; the plane sits at the board root's origin, the board unscaled.
TEST_F(MapLogicSceneTest, PointerCellAndNearEdgeTable) {
    ASSERT_NE(Build(1), nullptr);
    // u and v are world x and z, x and y the cell expected there. nearVal names the edge the point
    // is close to: 1 for +x, 2 for +y, 3 for -x, 4 for -y, and 0 for the middle or a tie. For
    // example, u 9.5 lies in cell 1, which runs from 5 to 10, and is 0.5 from its +x edge, so 1.
    // The negative rows need rounding down: -0.1 belongs to cell -1, where truncation would give
    // 0.
    struct Case {
        const char* name;
        float u, v;
        int x, y, nearVal;
    } cases[] = {
        {"close to the -x edge", 0.5f, 2.5f, 0, 0, 3},
        {"the middle", 2.5f, 2.5f, 0, 0, 0},
        {"two edges tie", 4.6f, 4.6f, 0, 0, 0},
        {"close to the +x edge", 9.5f, 2.5f, 1, 0, 1},
        {"close to the -y edge", 7.5f, 10.4f, 1, 2, 4},
        {"close to the +y edge", 7.5f, 14.6f, 1, 2, 2},
        {"just left of the board", -0.1f, 2.5f, -1, 0, 1},
        {"a cell left", -4.9f, 2.5f, -1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The point goes through the camera to the screen and comes back through GetClickXY, so
        // the table covers the ray as well as the cell arithmetic.
        const Vector3 s = Screen({c.u, 0, c.v});
        int nearVal = -1;
        const GridCell cell = MapLogic::GetClickXY(s.x, s.y, 0, nearVal);
        EXPECT_EQ(cell, (GridCell{c.x, c.y}));
        EXPECT_EQ(nearVal, c.nearVal);
        EXPECT_EQ(MapLogic::clickXYTmp, cell);
        // The stored world point must match the one the pointer was aimed at, within the rounding
        // of the way there and back.
        EXPECT_NEAR(MapLogic::clickPosTmp.x, c.u, 1e-3);
        EXPECT_NEAR(MapLogic::clickPosTmp.z, c.v, 1e-3);
    }
    // Off the plane: the miss, the stored cell kept.
    int nearVal = -1;
    const Vector3 far = Screen({500, 0, 500});
    EXPECT_EQ(MapLogic::GetClickXY(far.x, far.y, 0, nearVal), MapLogic::clickMiss);
    // Cell (-1, 0) is the result of the table's last row, so a changed or added last row changes
    // this value too.
    EXPECT_EQ(MapLogic::clickXYTmp, (GridCell{-1, 0}));
}

TEST_F(MapLogicSceneTest, RayMeetsARaisedCellsClickCellBeforeThePlane) {
    // Only cell (2, 1) is raised, to height 3, so a ray meets its click cell first there and the
    // plane elsewhere.
    ASSERT_NE(Build(1, R"({"basicH":0,"2":{"1":3}})"), nullptr);
    const Vector3 centre = MapLogic::GetGridPos(2, 1);
    // One unit off the centre is still well inside the cell, whose half edge is 2.5.
    const Vector3 s = Screen({centre.x + 1, 0, centre.z});
    const Vector3 p = MapLogic::GetRayVec(s.x, s.y, 0);
    // The click cell's top: height 3, box 0.1 high at marker scale 5.
    EXPECT_NEAR(p.y, 3.5f, 1e-3);
    // Beside it the plane is met.
    const Vector3 s2 = Screen({centre.x + 6, 0, centre.z});
    EXPECT_NEAR(MapLogic::GetRayVec(s2.x, s2.y, 0).y, 0, 1e-3);
}

// Selection by nearness: the tapped cell is empty, but the tap lies beside a general's cell, and
// nearVal leads CaseClick to that general.
TEST_F(MapLogicSceneTest, TapNearTheEdgeOfAnEmptyCellSelectsTheGeneralAcross) {
    ASSERT_NE(Build(1), nullptr);
    MapLogic::SetView(std::make_shared<SceneBoardView>());
    war->isEntrance = 1;
    InstallSkills(SkillTable());
    const GenDataPtr g = AddGen(0, "g1", {3, 2});
    g->adapt = 0;
    g->skillIDArr = {"pg", "", "", ""};
    // The empty cell at g's -x side, tapped close to the edge it shares with g's cell.
    const float e = 5;
    // With the general on (3, 2) the tap is at x 15 - 0.5 = 14.5 and z 12.5. That is cell (2, 2),
    // half a unit from its +x edge, so nearVal is 1.
    const Vector3 s =
        Screen({e * static_cast<float>(g->XY.x) - 0.5f, 0, e * static_cast<float>(g->XY.y) + 2.5f});
    int nearVal = 0;
    const GridCell cell = MapLogic::GetClickXY(s.x, s.y, 0, nearVal);
    ASSERT_EQ(cell, (GridCell{g->XY.x - 1, g->XY.y}));
    ASSERT_EQ(nearVal, 1);
    // Were a general standing on the tapped cell, the click could select by the cell itself and
    // prove nothing about the edge.
    ASSERT_FALSE(MapLogic::FindGenData(cell.x, cell.y));
    MapLogic::CaseClick(cell.x, cell.y, nearVal);
    EXPECT_EQ(MapLogic::nowSelGenData, g);
    // The selection is static state of MapLogic and would otherwise outlive this test.
    MapLogic::ClearSelect(true);
}

TEST_F(MapLogicSceneTest, TreeHidingAGeneralIsSeenThroughUntilItHidesNone) {
    ASSERT_NE(Build(1.5f), nullptr);
    SceneObject* tree = AliveObject(MapLogic::spaceObj)->FindChild("Tree01");
    ASSERT_NE(tree, nullptr);
    auto* renderer = tree->GetComponent<platform::MeshRenderer>();
    // Two slots, so the test can tell whether the see-through material fills as many slots as the
    // renderer had.
    const std::vector<std::shared_ptr<platform::Material>> own{
        platform::Material::Create("Battle/SeeThrough"), platform::Material::Create("Battle/SeeThrough")};
    renderer->SetSharedMaterials(own);
    ASSERT_TRUE(MapLogic::alphaMat && MapLogic::alphaMinMat);
    // A general right below the tree, seen from straight above.
    SceneObject* gen = SceneObject::Create("gen", AliveObject(MapLogic::mapRootTr));
    // General and tree share one position and the camera is moved 100 units above it, so the line
    // of sight to the general passes through the tree.
    const Vector3 at = tree->GetTransform().Position();
    gen->GetTransform().SetPosition(at);
    camera->Object()->GetTransform().SetPosition(at + Vector3{0, 100, 0});
    // One round of the see-through check: recovery of the objects changed before, the ray towards
    // the general, then the refresh that applies the result. Each round needs all three calls in
    // this order, as a tree is restored only across rounds.
    auto pass = [&] {
        MapLogic::RayObjRecovery();
        MapLogic::RayObj(gen);
        MapLogic::RayObjRef();
    };
    pass();
    EXPECT_EQ(renderer->sharedMaterials(),
              (std::vector<std::shared_ptr<platform::Material>>(2, MapLogic::alphaMinMat)));
    // A second round with nothing moved must keep the one entry and not list the tree twice.
    pass();
    EXPECT_EQ(MapLogic::rayObjList.size(), 1u);
    // The general steps away: the first pass gives the tree its own materials back.
    gen->GetTransform().SetPosition(at + Vector3{30, 0, 0});
    pass();
    // The comparison is by shared pointer, so the renderer must hold the very same material
    // objects again, not equal copies.
    EXPECT_EQ(renderer->sharedMaterials(), own);
}

// Two battles in a row use the same marker template with different grid sizes. The second must
// show scale 5 and not the 7.5 left over from the first.
TEST_F(MapLogicSceneTest, MarkersTakeThePresentGridSizeAtEveryPlacement) {
    const std::string path(ZRPathData::gridsPath[0]);
    for (float gridSize : {1.5f, 1.0f}) {
        SCOPED_TRACE(gridSize);
        ASSERT_NE(Build(gridSize), nullptr);
        auto view = std::make_shared<SceneBoardView>();
        MapLogic::SetView(view);
        const BoardMarker m = view->TakeMarker(path);
        view->PlaceMarker(m, 2, 3);
        SceneObject* o = view->ObjectOf(m);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 3));
        EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, gridSize / 0.2f);
        // Placing again on the same cell must leave the scale as it is; a scale multiplied at each
        // placement would show up here.
        view->PlaceMarker(m, 2, 3);
        EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, gridSize / 0.2f);
        // The marker is returned before the scene is cleared, so that the next round takes it from
        // the pool.
        view->ReturnMarker(m);
        MapLogic::ClearWarData();
        MapLogic::DisHeightClickObj();
        // ClearWarData dropped the war data, and the next Build reads its grid size through
        // MapLogic, so it is set again.
        MapLogic::warData = war;
    }
}

TEST_F(MapLogicSceneTest, SpecialObjectsComeFromTheirTypesTemplateUnderTheBoardRoot) {
    ASSERT_NE(Build(1), nullptr);
    // The first entry has a good type and a foreign path; the second is the reverse, a bad type
    // with a valid path, which must not rescue it; the third is not an object at all.
    MapLogic::CreatSpecialObjects(Parse(R"([
        {"x": 1, "y": 2, "objType": "box", "name": "box", "path": "Prefab/Elsewhere/Evil.prefab"},
        {"x": 2, "y": 2, "objType": "../../Prefab/Evil", "name": "evil", "path": "StageScenes/SpecialObj/box.prefab"},
        7
    ])"));
    // The first is shown from its type's template, the path in the data left aside; the others are
    // logged and skipped.
    ASSERT_EQ(SpecialObjectInfo::specialObjectInfoList.size(), 1u);
    const auto& box = *SpecialObjectInfo::specialObjectInfoList[0];
    EXPECT_EQ(box.path, "StageScenes/SpecialObj/box.prefab");
    SceneObject* shown = box.itemObj.lock().get();
    ASSERT_NE(shown, nullptr);
    // The object hangs under the map root, so it moves with the board, and its local position is
    // directly the one GetGridPos gives.
    EXPECT_EQ(shown->Parent(), AliveObject(MapLogic::mapRootTr));
    EXPECT_EQ(shown->GetTransform().LocalPosition(), MapLogic::GetGridPos(1, 2));
    EXPECT_NE(shown->GetComponent<platform::BoxCollider>(), nullptr);
}

TEST_F(MapLogicSceneTest, TutorialCellIsShownAndMeasuredOnScreen) {
    ASSERT_NE(Build(1), nullptr);
    Vector2 size;
    // The call returns the cell's screen position and writes its size on screen to the last
    // argument. Both are checked against the camera below.
    const Vector3 p = MapLogic::GetWizardGridClickPos(2, 1, size);
    SceneObject* click = AliveObject(MapLogic::wizardClickObj);
    SceneObject* show = AliveObject(MapLogic::wizardShowObj);
    ASSERT_NE(click, nullptr);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 1));
    EXPECT_EQ(click->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 1));
    // Corners half a marker unit out at marker scale 5: one cell edge on screen each way.
    const Vector3 a = Screen(click->GetTransform().Position() - Vector3{2.5f, 0, 2.5f});
    const Vector3 c = Screen(click->GetTransform().Position() + Vector3{2.5f, 0, 2.5f});
    EXPECT_NEAR(size.x, std::abs(c.x - a.x), 0.01);
    EXPECT_NEAR(size.y, std::abs(c.y - a.y), 0.01);
    const Vector3 centre = Screen(click->GetTransform().Position());
    // The returned position is measured from the middle of the 1080 by 1920 screen, so half of
    // each side is taken off.
    EXPECT_NEAR(p.x, centre.x - 540, 0.01);
    EXPECT_NEAR(p.y, centre.y - 960, 0.01);
    // A second call moves the same markers.
    MapLogic::GetWizardGridClickPos(3, 1, size);
    // The same pointer shows that the marker was moved and not made anew.
    EXPECT_EQ(AliveObject(MapLogic::wizardClickObj), click);
    EXPECT_EQ(click->GetTransform().LocalPosition(), MapLogic::GetGridPos(3, 1));
    MapLogic::HideWizardGrid();
    // Hiding only switches the markers off; the pointers taken above stay valid.
    EXPECT_FALSE(click->ActiveSelf());
    EXPECT_FALSE(show->ActiveSelf());
}

TEST_F(MapLogicSceneTest, DeploymentMarkerIsPlacedAgainWhileTheStageSettles) {
    ASSERT_NE(Build(1), nullptr);
    SceneObject* marker = SceneObject::Create("marker", AliveObject(MapLogic::mapRootTr));
    const Vector3 cell = MapLogic::GetGridPos(2, 3);
    // The routine gets a weak handle and the test keeps the returned one, so the end of the
    // routine can be checked at the bottom.
    platform::RoutineHandle placing =
        platform::RoutineHost::Persistent().Start(MapLogic::InitGridObjIE(marker->Handle(), 2, 3));
    EXPECT_NE(marker->GetTransform().LocalPosition(), cell);  // not before the next frame
    // After one frame, then 0.1, 0.2 and 0.4 s later; moved away in between, it comes back each time.
    for (double wait : {0.0, 0.1, 0.2, 0.4}) {
        SCOPED_TRACE(wait);
        // The wait is cut into steps of 0.05 s: 0.1 gives 2, 0.2 gives 4 and 0.4 gives 8. Adding
        // 0.5 before the cast rounds to the nearest count, so a product slightly under a whole
        // number does not lose a step.
        for (int i = 0; i < static_cast<int>(wait * 20 + 0.5); ++i) Engine::StepSeconds(0.05);
        Engine::Step(1);
        EXPECT_EQ(marker->GetTransform().LocalPosition(), cell);
        // Moved off to the origin, so the next round passes only if the routine places the marker
        // again.
        marker->GetTransform().SetLocalPosition({0, 0, 0});
    }
    Engine::StepSeconds(0.05);
    // After the fourth placement the routine has to end by itself and must not go on holding the
    // marker in place.
    EXPECT_FALSE(placing.IsRunning());
}

TEST_F(MapLogicSceneTest, WalkBlocksThePointerForItsRealTime) {
    ASSERT_NE(Build(1), nullptr);
    // A window that adds up the changes: 1 while one walk holds the pointer, 0 once it is
    // released. A second raise or a missing release would leave another number.
    struct Window : BoardWindow {
        int blocked = 0;
        void setDisableMouseEventVal(int delta) override { blocked += delta; }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const int& blocked = window.blocked;
    const GenDataPtr g = AddGen(0, "g1", {1, 2});
    SceneObject* o = SceneObject::Create("gen", AliveObject(MapLogic::mapRootTr));
    g->itemObj = o->Handle();
    const Vector3 end = MapLogic::GetGridPos(3, 2);
    // The walk starts 4 units to the left of its target.
    o->GetTransform().SetLocalPosition(end - Vector3{4, 0, 0});
    // 4 units x 0.025 s; time stands still for the game (scale 0), the walk goes on real time.
    Engine::SetTimeScale(0);
    MapLogic::SetGenPosMoveTo(g, 3, 2, 0);
    EXPECT_EQ(blocked, 1);
    Engine::StepSeconds(0.05);
    EXPECT_EQ(blocked, 1);
    // Half of the 0.1 s has passed, so about 2 units remain. The tolerance is wide because the
    // walk reads the real-time clock.
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, end.x - 2, 0.3);
    // This brings the total to 0.11 s, past the end of the walk; the short step after it gives the
    // routine a further frame to finish in.
    Engine::StepSeconds(0.06);
    Engine::StepSeconds(0.01);
    EXPECT_EQ(blocked, 0);
    // Exact equality holds because the walk sets the target itself at the end rather than an
    // interpolated point.
    EXPECT_EQ(o->GetTransform().LocalPosition(), end);
    // The time scale belongs to the engine and not to the test, so it goes back to normal here.
    Engine::SetTimeScale(1);
    g->itemObj.reset();
}

// ---- selection, confirm button, route line, danger overlay and deployment on the scene view

// A general with a plain object under the board root, standing on its cell.
GenDataPtr Placed(MapLogicSceneTest& t, int team, const std::string& id, GridCell xy) {
    GenDataPtr g = t.AddGenPublic(team, id, xy);
    g->adapt = 0;
    g->skillIDArr = {"pg", "", "", ""};
    SceneObject* o = SceneObject::Create(id, AliveObject(MapLogic::mapRootTr));
    // The handle has to be in place before SetGenPos, which moves the model the general points to.
    // The scene owns the object; the general only refers to it.
    g->itemObj = o->Handle();
    MapLogic::SetGenPos(*g, xy.x, xy.y, 0);
    return g;
}

// Adds everything selection needs to the plain scene: marker, danger, button and effect templates,
// the skills, a built board at grid size 1 and a scene view connected to MapLogic.
struct MapLogicSceneSelectTest : MapLogicSceneTest {
    std::shared_ptr<SceneBoardView> view;
    void SetUp() override {
        // The path lists are filled before the base SetUp runs, because that is where they are
        // loaded.
        for (std::string_view p : ZRPathData::gridsPath) morePaths.emplace_back(p);
        for (std::string_view p : ZRPathData::gridsDangerPath) morePaths.emplace_back(p);
        for (std::string_view p : ZRPathData::okTipButsPath) morePaths.emplace_back(p);
        morePaths.insert(morePaths.end(),
                         {std::string(ZRPathData::nowSelPath), std::string(ZRPathData::goPointPath),
                          "FX/fx0.prefab", "FX/fx3.prefab"});
        withUiControls = true;  // the confirm buttons' parts
        MapLogicSceneTest::SetUp();
        InstallSkills(SkillTable());
        // An empty list, so no cell is blocked. The vector must exist all the same, as the war
        // data holds it through a pointer.
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        war->isEntrance = 1;
        war->isDemoStage = 1;
        ASSERT_NE(Build(1), nullptr);
        view = std::make_shared<SceneBoardView>();
        // The view is connected after Build, when the map root that its markers are placed under
        // exists.
        MapLogic::SetView(view);
    }
    // Gives -1 for a marker without an object, so a check for a scale above 0 fails instead of
    // reading through null.
    float ScaleOf(BoardMarker m) const {
        SceneObject* o = view->ObjectOf(m);
        return o != nullptr ? o->GetTransform().LocalScale().x : -1;
    }
};

TEST_F(MapLogicSceneSelectTest, ReachGrowsInRingsTheConfirmFollowsAPanAndTheRouteEndsAtTheWalker) {
    const GenDataPtr g = Placed(*this, 0, "g1", {2, 2});
    g->adapt = 2;  // three cells a step
    Placed(*this, 1, "e1", {6, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    ASSERT_FALSE(MapLogic::canRunGridList.empty());
    // Two sample markers: (3, 2) lies one cell from the general on (2, 2), (2, 5) lies three cells
    // away. They stand for the first and the third ring.
    BoardMarker ring1 = 0, ring3 = 0;
    for (BoardMarker m : MapLogic::canRunGridList) {
        const Vector3 p = view->ObjectOf(m)->GetTransform().LocalPosition();
        const Vector3 c1 = MapLogic::GetGridPos(3, 2), c3 = MapLogic::GetGridPos(2, 5);
        // Within the cell: a fading marker starts off its centre.
        if (std::abs(p.x - c1.x) < 2.4f && std::abs(p.z - c1.z) < 2.4f) ring1 = m;
        if (std::abs(p.x - c3.x) < 2.4f && std::abs(p.z - c3.z) < 2.4f) ring3 = m;
    }
    ASSERT_NE(ring1, 0);
    ASSERT_NE(ring3, 0);
    // Distance 1 grows at once, distance 3 0.16 s later (a marker waits unseen at its full size).
    const float full = 1 / 0.2f;
    // At 0.1 s the first ring is part way through its growth and the third, which starts at 0.16
    // s, has not begun.
    RunSeconds(0.1);
    EXPECT_GT(ScaleOf(ring1), 0);
    EXPECT_LT(ScaleOf(ring1), full);
    EXPECT_FLOAT_EQ(ScaleOf(ring3), full);
    // At 0.2 s the first ring is done and the third has been growing for about 0.04 s, so its
    // scale lies strictly between 0 and full.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(ScaleOf(ring1), full);
    EXPECT_GT(ScaleOf(ring3), 0);
    EXPECT_LT(ScaleOf(ring3), full);
    // The selection effect plays on the model's cell.
    EXPECT_EQ(view->PathOf(MapLogic::selGenFxObj), "fx0");
    // What the board's plan reads from the scene view: reach and attack markers by cell.
    auto shown = [&](std::string_view path, int x, int y) {
        for (const BoardView::ShownMarker& m : view->Shown())
            if (m.path == path && m.x == x && m.y == y) return true;
        return false;
    };
    EXPECT_TRUE(shown(MapLogic::P_CanRun, 2, 5));
    EXPECT_TRUE(shown(MapLogic::P_CanRun, 5, 2));
    EXPECT_TRUE(shown(MapLogic::P_CanAtt, 6, 2));
    // The selection effect is on the scene, but the list of shown markers leaves it out, so it
    // will not appear in a board plan.
    for (const BoardView::ShownMarker& m : view->Shown()) EXPECT_NE(m.path, "fx0");

    // The confirm button over the targeted enemy, under the window's tip canvas.
    SceneObject* canvas = SceneObject::Create("tipCanvas");
    struct Window : BoardWindow {
        SceneObject* canvas = nullptr;
        SceneObject* TipCanvasTr() override { return canvas; }
    } window;
    window.canvas = canvas;
    BoardWindow::Slot slot = BoardWindow::Fill(window);
    // The target is set by hand, so the button can be tested without going through a click on the
    // enemy.
    MapLogic::nowAttXY = GridCell{6, 2};
    MapLogic::ShowOKTipBut(0, 6, 2);
    SceneObject* button = AliveObject(MapLogic::okTipButObj);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Parent(), canvas);
    const Vector3 screen = Screen(MapLogic::GetGridWorldPos(6, 2));
    // The button's local position is measured from the middle of the screen, hence the 540 and 960
    // taken off the screen point.
    EXPECT_NEAR(button->GetTransform().LocalPosition().x, screen.x - 540, 0.5);
    EXPECT_NEAR(button->GetTransform().LocalPosition().y, screen.y - 960, 0.5);
    // The board is panned: the button follows.
    SceneObject* root = AliveObject(MapLogic::mapRootTr);
    // Moving the map root stands in for a drag of the board. The pan controller is not involved,
    // so RefOKTipBut has to be called by hand.
    root->GetTransform().SetPosition(root->GetTransform().Position() + Vector3{3, 0, 2});
    MapLogic::RefOKTipBut();
    const Vector3 moved = Screen(MapLogic::GetGridWorldPos(6, 2));
    // Makes sure the cell really moved on screen by more than a pixel; otherwise the two checks
    // after it would pass for a button that stood still.
    EXPECT_GT(std::abs(moved.x - screen.x), 1);
    EXPECT_NEAR(button->GetTransform().LocalPosition().x, moved.x - 540, 0.5);
    EXPECT_NEAR(button->GetTransform().LocalPosition().y, moved.y - 960, 0.5);
    MapLogic::DisOKTipBut();
    EXPECT_EQ(AliveObject(MapLogic::okTipButObj), nullptr);
    EXPECT_NE(button->Parent(), canvas);  // back in the pool
    slot.Clear();

    // A previewed move: while the model walks, the route line ends at it.
    MapLogic::CaseGotoGrid(2, 4, false, false);
    const SceneObject* model = g->itemObj.lock().get();
    bool checked = false;
    // At most 40 steps of 0.02 s, 0.8 s in all, so a walk that never ends cannot hang the test.
    for (int i = 0; i < 40 && MapLogic::movePreviewCor.IsRunning(); ++i) {
        Engine::StepSeconds(0.02);
        const auto& line = MapLogic::lineRenderer->positions();
        // The routine may have ended within this very step, or the line may not be drawn yet; such
        // frames say nothing about the line's end and are passed over.
        if (!MapLogic::movePreviewCor.IsRunning() || line.empty()) continue;
        const Vector3 end = line.back(), at = model->GetTransform().LocalPosition();
        // Only x and z are compared, so a difference in height between line and model does not
        // count.
        EXPECT_NEAR(end.x, at.x, 1e-3);
        EXPECT_NEAR(end.z, at.z, 1e-3);
        checked = true;
    }
    // Proves that at least one frame was compared; without it a walk that ended at once would pass
    // unchecked.
    EXPECT_TRUE(checked);
    EXPECT_EQ(view->ShownRoute(), MapLogic::lineRenderer->positions());
    EXPECT_FALSE(view->ShownRoute().empty());
    EXPECT_EQ(model->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 4));
}

// Every piece of the danger overlay has to lie exactly on a cell centre under the map root, and
// each call of ShowDangerArea has to tell the window once.
TEST_F(MapLogicSceneSelectTest, DangerPiecesLieOnTheGroundGridOfTheirCells) {
    Placed(*this, 0, "g1", {0, 0});
    Placed(*this, 1, "e1", {5, 3});
    struct Window : BoardWindow {
        int refreshed = 0;
        void setAttAreaBtnType() override { ++refreshed; }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const int& refreshed = window.refreshed;
    MapLogic::ShowDangerArea();
    ASSERT_FALSE(MapLogic::dangerAreaGridList.empty());
    EXPECT_EQ(refreshed, 1);
    Engine::Step();
    for (BoardMarker m : MapLogic::dangerAreaGridList) {
        SceneObject* o = view->ObjectOf(m);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Parent(), AliveObject(MapLogic::mapRootTr));
        EXPECT_TRUE(view->PathOf(m).starts_with("Prefab/Main/WarChess/P_Danger"));
        // On a cell centre, at the ground's height.
        const Vector3 p = o->GetTransform().LocalPosition();
        // Rounding the position down by the cell edge of 5 finds the cell: 12.5 / 5 gives 2.
        // Comparing with GetGridPos of that cell then checks the centre and the height together.
        const int x = static_cast<int>(std::floor(p.x / 5)), y = static_cast<int>(std::floor(p.z / 5));
        EXPECT_EQ(p, MapLogic::GetGridPos(x, y));
    }
    MapLogic::ShowDangerArea();
    EXPECT_EQ(refreshed, 2);
    MapLogic::ClearTmpDangerDic();
}

TEST_F(MapLogicSceneSelectTest, DeploymentDragPushesTheTeammateAsideBoundedAtTheCentre) {
    // Undoes the value set by the fixture, so the battle is still in its deployment phase.
    war->isEntrance = 0;
    war->entranceGrid = Parse(R"([{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 3, "y": 1}])");
    // The three generals start far off the board, and EntranceRun is what gives them their cells:
    // A gets (1, 1), B gets (2, 1) and C gets (3, 1).
    const GenDataPtr a = Placed(*this, 0, "A", {-999, -999});
    const GenDataPtr b = Placed(*this, 0, "B", {-999, -999});
    const GenDataPtr c = Placed(*this, 0, "C", {-999, -999});
    MapLogic::EntranceRun();
    EXPECT_EQ(MapLogic::entranceGridList.size(), 3u);
    EXPECT_EQ(b->XY, (GridCell{2, 1}));
    Engine::StepSeconds(0.05);
    SceneObject* marker = AliveObject(MapLogic::entranceGridList[2]);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform().LocalPosition(), MapLogic::GetGridPos(3, 1));
    // Picks up A from its cell. True means a general is held; the drop further down returns false.
    ASSERT_TRUE(MapLogic::CaseEntrance(1, 1, false));
    EXPECT_NE(AliveObject(MapLogic::entranceSelFxObj), nullptr);  // the pick effect "fx3"
    // Takes a point in board coordinates, shifts it into the world by the difference between the
    // two positions of cell (0, 0), and puts the pointer over it. The shift alone is enough
    // because the board is neither turned nor scaled. The engine step comes before the drag call,
    // so the drag reads the new pointer position.
    auto dragTo = [&](Vector3 boardPoint) {
        const Vector3 s = Screen(MapLogic::GetGridWorldPos(0, 0) - MapLogic::GetGridPos(0, 0) + boardPoint);
        platform::Input::SetMousePosition({s.x, s.y});
        Engine::Step();
        MapLogic::DragGenEntrance();
    };
    const Vector3 centreB = MapLogic::GetGridPos(2, 1);
    // Exactly on B's centre: B stays a bounded distance away (here none), A follows the finger.
    dragTo(centreB);
    const Vector3 atB = b->itemObj.lock()->GetTransform().LocalPosition();
    // On the exact centre the direction from finger to B has length zero, and normalising it would
    // give NaN; the finite check guards that case.
    EXPECT_TRUE(std::isfinite(atB.x) && std::isfinite(atB.z));
    // The bound is half the diagonal of a cell, 2.5 * sqrt(2), about 3.54.
    EXPECT_LT(std::hypot(atB.x - centreB.x, atB.z - centreB.z), 2.5f * std::sqrt(2.0f));
    EXPECT_NEAR(a->itemObj.lock()->GetTransform().LocalPosition().x, centreB.x, 0.05);
    EXPECT_EQ(MapLogic::nearDragPushGenData, b);
    // Off the centre, B steps away from the finger.
    dragTo(centreB + Vector3{1, 0, 0});
    // The finger is 1 unit to the right of the centre, so B must have moved more than 0.5 to the
    // left.
    EXPECT_LT(b->itemObj.lock()->GetTransform().LocalPosition().x, centreB.x - 0.5f);
    // Over C: B goes back, C is pushed.
    dragTo(MapLogic::GetGridPos(3, 1) + Vector3{-1, 0, 0});
    // B must be back on its centre exactly, so a push leaves no lasting offset behind.
    EXPECT_EQ(b->itemObj.lock()->GetTransform().LocalPosition(), centreB);
    EXPECT_EQ(MapLogic::nearDragPushGenData, c);
    // Here the finger is to the left of C's centre, so C is pushed to the right.
    EXPECT_GT(c->itemObj.lock()->GetTransform().LocalPosition().x, MapLogic::GetGridPos(3, 1).x);
    // The drop swaps A and C.
    EXPECT_FALSE(MapLogic::CaseEntrance(3, 1, true));
    // A takes the cell it was dropped on and C takes the cell A came from, so no two generals
    // share a cell.
    EXPECT_EQ(a->XY, (GridCell{3, 1}));
    EXPECT_EQ(c->XY, (GridCell{1, 1}));
    MapLogic::ClearEntrance();
    EXPECT_TRUE(MapLogic::entranceGridList.empty());
}

TEST_F(MapLogicSceneSelectTest, ThePlanOfASelectionWithATargetedEnemyShowsReachAttackAndRoute) {
    Placed(*this, 0, "g1", {1, 2})->adapt = 2;
    Placed(*this, 1, "e1", {4, 3});
    MapLogic::ClickReadyRun(0, 0, true);
    MapLogic::CaseClick(4, 3, 0);  // the enemy: the move to a stand cell and the attack previewed
    // Steps until the previewed walk has ended, for 2 s at most. The picture needs a settled
    // state, because a route drawn half way would differ from run to run.
    for (int i = 0; i < 100 && MapLogic::movePreviewCor.IsRunning(); ++i) Engine::StepSeconds(0.02);
    RunSeconds(0.3);  // the markers' fades
    ASSERT_FALSE(view->ShownRoute().empty());

    // The plan as the picture tool builds it: the board, the generals, then what the view shows.
    platform::render::BoardPlan plan;
    // The bounds of the war data include the last cell, hence <= in both loops.
    for (int y = war->minY; y <= war->maxY; ++y)
        for (int x = war->minX; x <= war->maxX; ++x) plan.cells.push_back({x, y, false});
    for (int side = 0; side < 2; ++side)
        for (const GenDataPtr& g : war->teamList[side]->genList)
            plan.generals.push_back({g->XY.x, g->XY.y, side, g->id});
    // Remembers whether the attack marker on the enemy's cell was among those shown, so that a
    // missing one is named here and not only as a difference in the picture.
    bool attack = false;
    for (const BoardView::ShownMarker& m : view->Shown()) {
        plan.markers.push_back({m.x, m.y, m.path});
        attack = attack || (m.path == MapLogic::P_CanAtt && m.x == 4 && m.y == 3);
    }
    EXPECT_TRUE(attack);
    const float cell = 5 * war->gridSize;
    // The painter counts in cells, with whole numbers at cell centres. A route point at x 12.5
    // becomes (12.5 - 2.5) / 5 = 2, the centre of column 2.
    for (const Vector3& p : view->ShownRoute())
        plan.route.push_back({(p.x - 2.5f * war->gridSize) / cell, (p.z - 2.5f * war->gridSize) / cell});
    // The picture is drawn from the plan alone, without the scene or its camera, so it shows what
    // the view reports and not how the scene looks.
    const platform::PixelBuffer picture = platform::render::BoardPainter::Draw(
        plan, platform::render::TextPainter(platform::render::TextMode::Cells), 48);
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  picture, std::string(TEZ_GOLDEN_DIR) + "/pictures/board_scene_view_selection.png"),
              "");
}

}  // namespace
}  // namespace tez::test
