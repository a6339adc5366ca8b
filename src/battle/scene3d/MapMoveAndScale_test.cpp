/*
 * Drives the pan and zoom component frame by frame in a small scene built by the fixture. Tests
 * feed mouse, wheel or touch input, or call the component directly, then step the engine and read
 * back scale, camera distance, positions and callback counts. Input is set before the step that is
 * meant to notice it, so the number of steps between input and check is part of what is tested.
 * The last test needs no such scene and checks the registered component types and their template
 * fields instead.
 */
#include "battle/scene3d/MapMoveAndScale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/BangsInfo.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/MapMoveAndScale_StageEditor.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Screen.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tools/base/EditMap.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

using platform::Engine;
using platform::Input;
using platform::SceneObject;
using platform::Vector3;

// The listener is a plain function given as a template argument and captures nothing, so its count
// lives outside the fixture and the constructor has to reset it for each test.
ProgramState<int> moveEvents{"MapMoveAndScale_test.moveEvents", 0};
void OnMoveEvent(const std::string&, const std::any&) {
    ++moveEvents;
}

// The battle root: "MapParent" with "MapRoot", a "ClickPlane" on layer 3 covering x and z in
// [-100, 100], and a main camera with the rig looking straight down, orthographic, so that one
// screen pixel is one world unit and the screen centre (500, 500) lies over the world origin.
struct MapMoveAndScaleTest : ::testing::Test {
    // The order matters: the tagged camera, the rig and the map objects exist before the component
    // is added, because it binds the camera at creation. The listener is in place before any frame
    // runs.
    MapMoveAndScaleTest() {
        Input::ResetForTests();
        platform::Screen::SetSize(1000, 1000);
        BangsInfo::caseDesktop = true;
        moveEvents = 0;
        moveSub = Notice::AddListener(MapMoveAndScale::MapMoveAndScale_MoveEvent,
                                      NoticeCallback::Of<&OnMoveEvent>(), 0);
        auto* cam = SceneObject::Create("GameCamera");
        cam->SetTag(platform::Camera::kMainCameraTag);
        camera = cam->AddComponent<platform::Camera>();
        camera->SetOrthographic(true);
        cam->GetTransform().SetPosition({0, 100, 0});
        cam->GetTransform().SetEulerAngles({90, 0, 0});
        rig = cam->AddComponent<CameraFollow>();
        rig->SetEnabled(false);  // the camera stays where the test put it
        // Differs from the component's own initial distance of 0, so a test can tell that the
        // value was taken from the rig.
        rig->camDis = 60;
        parent = SceneObject::Create("MapParent");
        root = SceneObject::Create("MapRoot", parent);
        auto* plane = SceneObject::Create("ClickPlane");
        plane->SetLayer(3);
        plane->AddComponent<platform::PlaneCollider>()->SetSize(200);
        auto* holder = SceneObject::Create("BattleRoot");
        map = holder->AddComponent<MapMoveAndScale>();
        Engine::Step();  // the start step
        // Past the take-over time after start-up (no instant centring reads as one at time 0).
        Engine::StepSeconds(1);
    }
    // The body runs before the members are destroyed, so the scene is cleared while the engine,
    // the log capture and the subscription still exist.
    ~MapMoveAndScaleTest() override {
        BangsInfo::caseDesktop = false;
        Input::ResetForTests();
        SceneObject::ResetForTests();
    }
    static void Frame() { Engine::Step(); }
    // Leaves the button down after the frame, so a following MoveTo continues the same press until
    // a test releases it.
    static void Press(float x, float y) {
        Input::SetMousePosition({x, y});
        Input::SetMouseButton(0, true);
        Frame();
    }
    static void MoveTo(float x, float y) {
        Input::SetMousePosition({x, y});
        Frame();
    }
    Vector3 RootWorld() { return root->GetTransform().Position(); }

    // Declared first, so it is built before the constructor body creates scene objects and is
    // destroyed after the other members.
    test::FreshEngine engine{30};
    test::LogCapture log;
    platform::Camera* camera = nullptr;
    CameraFollow* rig = nullptr;
    SceneObject* parent = nullptr;
    SceneObject* root = nullptr;
    MapMoveAndScale* map = nullptr;
    NoticeSubscription moveSub;
};

TEST_F(MapMoveAndScaleTest, DefaultsAndTheStartStep) {
    // Belongs to no scene object and gets no creation or start step, so it shows the bare field
    // defaults, while the fixture's map shows the state after both steps.
    MapMoveAndScale fresh;
    EXPECT_EQ(fresh.minScale, 0.5f);
    EXPECT_EQ(fresh.maxScale, 3);
    EXPECT_EQ(fresh.minCamDis, 30);
    EXPECT_EQ(fresh.maxCamDis, 90);
    EXPECT_EQ(fresh.maxDisT, 300);
    EXPECT_EQ(fresh.maxDisB, -300);
    EXPECT_EQ(fresh.maxDisL, -300);
    EXPECT_EQ(fresh.maxDisR, 300);
    EXPECT_EQ(fresh.scaleSpeed, 5);
    EXPECT_EQ(fresh.fingerScaleSpeed, 10);
    EXPECT_EQ(fresh.isTouch, -1);
    EXPECT_TRUE(fresh.isEnabled);
    EXPECT_STREQ(MapMoveAndScale::MapMoveAndScale_MoveEvent, "MapMoveAndScale_MoveEvent");
    // Bound at creation, started on the first frame.
    EXPECT_EQ(map->mainCamera.Get(), camera);
    EXPECT_EQ(map->nowCamDis, 60);
    EXPECT_EQ(map->GetNowScale(), 1);
    // Half of the screen height of 1000 pixels, which is what makes one pixel equal one world
    // unit.
    EXPECT_EQ(camera->OrthographicSize(), 500);
    EXPECT_TRUE(log.Contains("mainCamera.pixelRect: "));
    EXPECT_TRUE(log.Contains("mainCamera.orthographicSize: "));
    EXPECT_FALSE(log.Contains("[Error]"));
}

// A zero scale means that no scale is known yet, and CallBack then stays silent. The limits are
// checked on the same object afterwards.
TEST_F(MapMoveAndScaleTest, CallBackWaitsForAScaleAndLimitsHold) {
    int calls = 0;
    map->moveAndScaleCallBack = [&](Vector3) { ++calls; };
    map->nowScale = {};
    map->CallBack();
    EXPECT_EQ(calls, 0);
    map->nowScale = {1, 1, 1};
    map->CallBack();
    EXPECT_EQ(calls, 1);
    map->minScale = 0.05f;
    // Each axis is limited by itself: 0.01 rises to 0.1, 5 falls to 3 and 1 stays. The minimum of
    // 0.05 set above is itself raised to 0.1, and the raised value is stored back in the field.
    EXPECT_EQ(map->LimitScale({0.01f, 5, 1}), (Vector3{0.1f, 3, 1}));
    EXPECT_EQ(map->minScale, 0.1f);
    EXPECT_EQ(map->LimitCamDis(10), 30);
    EXPECT_EQ(map->LimitCamDis(100), 90);
}

// The terrain size is terrainScale times the map scale, here 100 * 2 = 200 and 10 * 2 = 20. The
// size belongs to the terrain data, which the test keeps alive through its own pointer so that it
// can still read the restored size after the component is gone.
TEST_F(MapMoveAndScaleTest, TerrainFollowsTheScaleAndIsRestoredAtDestruction) {
    auto data = std::make_shared<platform::TerrainData>();
    auto* terrain = SceneObject::Create("Terrain")->AddComponent<platform::Terrain>();
    terrain->SetTerrainData(data);
    map->terrain = terrain;
    map->terrainScale = {100, 10, 100};
    map->SetScale({2, 2, 2}, true);
    EXPECT_EQ(data->size(), (Vector3{200, 20, 200}));
    EXPECT_EQ(map->tmpScaleBack, (Vector3{200, 20, 200}));
    SceneObject::Destroy(map->Object());
    Frame();
    EXPECT_EQ(data->size(), (Vector3{100, 10, 100}));
}

TEST_F(MapMoveAndScaleTest, SetCallBackWaitsForAScaleThenAFrameAndLeavesTheCentreMove) {
    std::vector<Vector3> seen;
    // With the scale cleared, the two frames below must pass without a call; the wait ends only
    // once a scale is set.
    map->nowScale = {};
    map->SetCallBack([&](Vector3 scale) { seen.push_back(scale); });
    Frame();
    Frame();
    EXPECT_TRUE(seen.empty());
    map->nowScale = {1.5f, 1.5f, 1.5f};
    Frame();  // the scale is seen
    EXPECT_TRUE(seen.empty());
    Frame();  // one frame more, then the call
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.back(), (Vector3{1.5f, 1.5f, 1.5f}));
    // A centre move is not the component's own routine: it goes on.
    int done = 0;
    map->SetPosToCenter(
        {10, 0, 0}, [&] { ++done; }, 0.3f);
    // Replaces the callback while the centre move is still running. The move must still finish on
    // time and call its own callback.
    map->SetCallBack([&](Vector3 scale) { seen.push_back(scale); });
    Engine::StepSeconds(0.3);
    EXPECT_EQ(done, 1);
}

// The argument runs from farthest to nearest: 90 - 0.4 * (90 - 30) = 66. The rig's angle grows
// from its backup by the distance above the minimum times the ratio, 20 + 36 * 0.5 = 38.
TEST_F(MapMoveAndScaleTest, InitCamDisSetsTheDistanceAndTurnsTheRig) {
    map->scaleRotRatio = 0.5f;
    rig->rotAngleBackup = 20;
    map->InitCamDis(0.4f);
    EXPECT_NEAR(map->nowCamDis, 66, 1e-4);
    EXPECT_NEAR(rig->camDis, 66, 1e-4);
    EXPECT_NEAR(rig->rotAngle, 20 + (66 - 30) * 0.5f, 1e-4);
}

// A mouse drag can begin only in the frame in which the button goes down. The button is still held
// at the second position, yet no drag starts there.
TEST_F(MapMoveAndScaleTest, MousePressOutsideTheClickPlaneStartsNoDrag) {
    Press(800, 500);  // world x 300, off the plane
    EXPECT_FALSE(map->isMoving);
    MoveTo(550, 500);  // over the plane, but the press is over
    EXPECT_FALSE(map->isMoving);
}

// Unlike the mouse, a finger that landed off the plane keeps trying: isTouch already reads 1
// without a drag, and moving to world x 50 starts one.
TEST_F(MapMoveAndScaleTest, TouchStartOutsideThePlaneIsRetriedEachFrame) {
    BangsInfo::caseDesktop = false;
    Input::TouchDown(0, {800, 500});
    Frame();  // the count changed: the gesture starts a frame later
    Frame();
    EXPECT_EQ(map->isTouch, 1);
    EXPECT_FALSE(map->isMoving);
    Input::TouchMove(0, {550, 500});
    Frame();
    EXPECT_TRUE(map->isMoving);
}

// The spread grows from 100 to 200 pixels, a ratio of 2, and the scale gains the ratio less one: 2
// + (2 - 1) = 3, not 2 * 2 = 4. The second case ends at its maximum of 2.5.
TEST_F(MapMoveAndScaleTest, PinchThatDoublesTheSpreadAddsOneToTheScale) {
    struct Case {
        float maxScale;
        float wantScale;
        float y;  // a new screen point each time: an unchanged one is not processed
    };
    for (const Case c : {Case{3, 3, 501}, Case{2.5f, 2.5f, 502}}) {
        SCOPED_TRACE(c.maxScale);
        BangsInfo::caseDesktop = false;
        // Both cases share one map, so the limit, the scale and the distance are put back before
        // each pinch.
        map->maxScale = c.maxScale;
        map->SetScale({2, 2, 2}, false);
        map->nowCamDis = 90;
        rig->camDis = 90;
        Input::TouchDown(0, {450, 500});
        Input::TouchDown(1, {550, 500});
        // The first frame only notices the changed finger count; the second starts the gesture and
        // records the spread.
        Frame();
        Frame();
        ASSERT_TRUE(map->isMoving);
        EXPECT_EQ(map->startFingerDest, 100);
        Input::TouchMove(0, {400, c.y});
        Input::TouchMove(1, {600, c.y});
        Frame();
        EXPECT_NEAR(map->GetNowScale(), c.wantScale, 1e-4);
        // The distance shrinks by the 100 pixels of added spread, converted to centimetres, times
        // the default fingerScaleSpeed of 10, and stops at minCamDis.
        const float want = std::max(30.0f, 90 - UiConfig::TranslatePxToCm(100) * 10);
        EXPECT_NEAR(rig->camDis, want, 1e-3);
        Input::TouchUp(0);
        Input::TouchUp(1);
        Frame();
        Frame();
        EXPECT_FALSE(map->isMoving);
    }
}

// One wheel step takes scaleSpeed off the distance, 60 - 5 = 55, and here raises the scale from 1
// to 2. It must leave no drag open behind it.
TEST_F(MapMoveAndScaleTest, WheelBringsTheCameraNearerByScaleSpeed) {
    map->SetScale({1, 1, 1}, false);
    Input::SetMousePosition({500, 500});
    Input::AddMouseScroll({0, 1});
    Frame();
    EXPECT_NEAR(rig->camDis, 55, 1e-4);
    EXPECT_NEAR(map->GetNowScale(), 2, 1e-4);
    EXPECT_FALSE(map->isMoving);
}

TEST_F(MapMoveAndScaleTest, DragPastTheRightBorderEndsOnIt) {
    map->maxDisR = 50;
    Press(500, 500);
    ASSERT_TRUE(map->isMoving);
    MoveTo(580, 500);  // 80 to the right: root would stand at x 80
    EXPECT_NEAR(RootWorld().x, 50, 1e-4);
    Input::SetMouseButton(0, false);
    Frame();
    EXPECT_FALSE(map->isMoving);
    // Checked again after the release, because ending the drag must not move the root off the
    // border.
    EXPECT_NEAR(RootWorld().x, 50, 1e-4);
}

// Centring a point moves the parent the opposite way, so the target (10, 0, 20) puts it at x -10
// and z -20. Halfway through, only a position strictly between start and end is required, which
// leaves the easing curve free.
TEST_F(MapMoveAndScaleTest, SmoothCentringReachesTheTargetOnTimeAndCallsBackOnce) {
    int done = 0;
    map->SetPosToCenter(
        {10, 0, 20}, [&] { ++done; }, 0.3f);
    Engine::StepSeconds(0.15);
    EXPECT_EQ(done, 0);
    EXPECT_LT(parent->GetTransform().Position().x, 0);
    EXPECT_GT(parent->GetTransform().Position().x, -10);
    Engine::StepSeconds(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(parent->GetTransform().Position().x, -10, 1e-3);
    EXPECT_NEAR(parent->GetTransform().Position().z, -20, 1e-3);
    // Extra frames after the arrival would expose a second call.
    Engine::Step(5);
    EXPECT_EQ(done, 1);
}

// A second request during a running move hands over its target but not its time: the glide keeps
// its 0.3 seconds, ignores the 5 and ends at x 20. The second callback runs before the call
// returns, the first when the glide ends.
TEST_F(MapMoveAndScaleTest, SecondCentringCallsItsOwnCallbackAtOnce) {
    int first = 0, second = 0;
    map->SetPosToCenter(
        {10, 0, 0}, [&] { ++first; }, 0.3f);
    Frame();
    map->SetPosToCenter(
        {-20, 0, 0}, [&] { ++second; }, 5);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Engine::StepSeconds(0.3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(parent->GetTransform().Position().x, 20, 1e-3);
}

// Zero and negative times skip the glide: position and callback are both checked without a frame
// in between.
TEST_F(MapMoveAndScaleTest, MoveTimeZeroStandsAtTheTargetAtOnce) {
    for (float moveTime : {0.0f, -1.0f}) {
        int done = 0;
        map->SetPosToCenter(
            {10, 0, 20}, [&] { ++done; }, moveTime);
        EXPECT_EQ(done, 1);
        const Vector3 p = parent->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, -10);
        EXPECT_FLOAT_EQ(p.z, -20);
        // Returns the map to the origin, so the next case has a distance to cover.
        map->SetPosToCenterNow({});
    }
}

// Stopping with no move pending must do nothing, both before the first move and after one was
// stopped. The final wait outlasts the move's one second, so a routine left running would show up
// as a second call.
TEST_F(MapMoveAndScaleTest, StopNowMoveCallsThePendingCallbackOnce) {
    int done = 0;
    map->StopNowMove();
    map->SetPosToCenter(
        {10, 0, 0}, [&] { ++done; }, 1);
    map->StopNowMove();
    EXPECT_EQ(done, 1);
    map->StopNowMove();
    Engine::StepSeconds(1.5);
    EXPECT_EQ(done, 1);
}

// For a short time after an instant centring, a press raises the move event instead of starting a
// drag. At 0.1 seconds it is still a take-over, at 0.2 it is a drag, and exactly one of the two
// happens in each case.
TEST_F(MapMoveAndScaleTest, PressSoonAfterAnInstantCentringIsATakeOverNotADrag) {
    struct Case {
        double after;
        bool wantEvent;
    };
    for (const Case c : {Case{0.1, true}, Case{0.2, false}}) {
        SCOPED_TRACE(c.after);
        moveEvents = 0;
        map->SetPosToCenterNow({5, 0, 5});
        Input::SetMousePosition({500, 500});
        Input::SetMouseButton(0, true);
        Engine::StepSeconds(c.after);
        EXPECT_EQ(moveEvents, c.wantEvent ? 1 : 0);
        EXPECT_EQ(map->isMoving, !c.wantEvent);
        // The release needs its own frame, otherwise the next case's press would not count as a
        // new one.
        Input::SetMouseButton(0, false);
        Frame();
    }
}

// The move lasts a second, so it is still under way when the finger lands. The event comes in the
// very first frame, and an empty callback is accepted.
TEST_F(MapMoveAndScaleTest, FingerDownDuringACentreMoveIsATakeOver) {
    BangsInfo::caseDesktop = false;
    map->SetPosToCenter({10, 0, 0}, nullptr, 1);
    Input::TouchDown(0, {500, 500});
    Frame();
    EXPECT_EQ(moveEvents, 1);
    Frame();  // held: no new take-over
    EXPECT_EQ(moveEvents, 1);
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

// The scene is built before the editor component, because its creation step runs inside
// AddComponent and looks the objects up by name. Every limit differs from its default and from the
// others, so a skipped or swapped field would fail.
TEST_F(MapMoveAndScaleTest, StageEditorGathersTheStageTakesItsLimitsAndCentresOnTheEntrance) {
    auto* mapHolder = SceneObject::Create("Map");
    auto* stage = SceneObject::Create("1001", mapHolder);
    auto* limits = stage->AddComponent<EditMap>();
    limits->minScale = 0.7f;
    limits->maxScale = 1.5f;
    limits->minCamDis = 40;
    limits->maxCamDis = 50;
    limits->maxDisT = 11;
    limits->maxDisB = -12;
    limits->maxDisL = -13;
    limits->maxDisR = 14;
    auto* entrances = SceneObject::Create("EntranceRoot");
    SceneObject::Create("Entrance0", entrances)->GetTransform().SetPosition({4, 0, 6});
    for (const char* name : {"GenRoot", "EnemyEntranceRoot", "SpecialObjectsRoot"}) SceneObject::Create(name);
    auto* editor = SceneObject::Create("EditorRoot")->AddComponent<MapMoveAndScale_StageEditor>();
    EXPECT_EQ(stage->Parent(), root);
    for (const char* name : {"EntranceRoot", "GenRoot", "EnemyEntranceRoot", "SpecialObjectsRoot"})
        EXPECT_EQ(SceneObject::Find(name)->Parent(), root) << name;
    EXPECT_EQ(editor->minScale, 0.7f);
    EXPECT_EQ(editor->maxScale, 1.5f);
    EXPECT_EQ(editor->minCamDis, 40);
    EXPECT_EQ(editor->maxCamDis, 50);
    EXPECT_EQ(editor->maxDisT, 11);
    EXPECT_EQ(editor->maxDisB, -12);
    EXPECT_EQ(editor->maxDisL, -13);
    EXPECT_EQ(editor->maxDisR, 14);
    EXPECT_EQ(editor->mainCamera.Get(), camera);
    Frame();  // its start step
    // Centring shifts "MapParent" and leaves "MapRoot" at its local origin; the entrance at (4, 0,
    // 6) therefore puts the parent at x -4 and z -6.
    EXPECT_EQ(root->GetTransform().LocalPosition(), (Vector3{}));
    EXPECT_NEAR(parent->GetTransform().Position().x, -4, 1e-4);
    EXPECT_NEAR(parent->GetTransform().Position().z, -6, 1e-4);
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

// Registration has to come before the lookups, which go by type name and answer null for an
// unknown type. One field per type stands for its table, including an inherited one on the stage
// editor's variant.
TEST(MapMoveAndScaleTypesTest, PanZoomAndGridComponentsReadTheirTemplateFields) {
    test::FreshEngine engine;
    RegisterBattleScene3d();
    using platform::ComponentTypes;
    struct Case {
        const char* type;
        const char* field;
    };
    const Case cases[] = {
        {"MapMoveAndScale", "scaleRotRatio"},   {"MapMoveAndScale_StageEditor", "maxDisR"},
        {"FingerZoomAndMove", "resetSpeedVal"}, {"GridGenerator", "gridSize"},
        {"GrassBackground", "grassShakeSpace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const platform::ComponentType* type = ComponentTypes::Find(c.type);
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->Field(c.field), nullptr);
    }
    const platform::ComponentType* map = ComponentTypes::Find("MapMoveAndScale");
    auto* object = SceneObject::Create("BattleRoot");
    auto* added = static_cast<MapMoveAndScale*>(map->add(*object));
    // 0.25 has an exact float form, so the comparison can be exact.
    map->Field("scaleRotRatio")->apply(*added, TezJson::JsonData(0.25));
    EXPECT_EQ(added->scaleRotRatio, 0.25f);
    map->Field("terrainScale")->apply(*added, TezJson::JsonMapper::ToObject(R"({"v": [1, 2, 3]})")["v"]);
    EXPECT_EQ(added->terrainScale, (Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace tez
