#include "battle/scene3d/VirtualJoystickMove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/scene3d/FreeSceneTestFixture.h"

namespace tez {
namespace {

using platform::Engine;
using platform::Input;
using platform::LogType;
using platform::Vector2;
using platform::Vector3;

constexpr float kFrame = 1.0f / 30;

struct VirtualJoystickMoveTest : ::testing::Test {
    test::FreeSceneFixture s;
    float HorizontalStep(Vector3 before) const {
        const Vector3 now = s.ManPos();
        return std::hypot(now.x - before.x, now.z - before.z);
    }
};

TEST_F(VirtualJoystickMoveTest, StartHidesTheBodyForAMomentAndPlaysTheWait) {
    VirtualJoystickMove* stick = s.Character();
    Engine::Step();
    EXPECT_FALSE(s.BodyShown());
    EXPECT_FALSE(stick->canUpdate);
    EXPECT_EQ(s.Playing(), "idle");
    test::FreeSceneFixture::Started();
    EXPECT_TRUE(s.BodyShown());
    EXPECT_TRUE(stick->canUpdate);
}

// A finger 3 cm from where it went down: the move of that frame is at the speed scale of 3 cm
// (3 / maxMoveDis x speedScaleAdj, at most maxSpeedScale), and the press point is pulled to
// 1.5 cm behind the finger. With one frame time e = 1 = correctSpeed the walk is s x 0.8 per
// second, for one frame.
TEST_F(VirtualJoystickMoveTest, AHeldDeflectionWalksAtItsSpeedScaleAndPullsThePressPoint) {
    const struct {
        float speedScaleAdj;
        float scale;
        const char* animation;
    } cases[] = {{0.25f, 0.5f, "walk"}, {0.5f, 1, "run"}, {1, 2, "run"}, {3, 2, "run"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speedScaleAdj);
        test::FreeSceneFixture fresh;
        VirtualJoystickMove* stick = fresh.Character();
        stick->speedScaleAdj = c.speedScaleAdj;
        test::FreeSceneFixture::Started();
        Input::TouchDown(0, fresh.Cm(2, 4));
        Engine::Step(2);
        ASSERT_TRUE(stick->isMoving);
        Input::TouchMove(0, fresh.Cm(5, 4));
        const Vector3 before = fresh.ManPos();
        Engine::Step();
        const Vector3 now = fresh.ManPos();
        EXPECT_NEAR(std::hypot(now.x - before.x, now.z - before.z), c.scale * 0.8f * kFrame, 1e-4);
        EXPECT_NEAR(stick->backupSpeedScale, c.scale, 1e-5);
        EXPECT_NEAR(stick->startPos.x, 3.5f * test::FreeSceneFixture::kDpc, 1e-3);
        EXPECT_EQ(stick->startPos.z, 4 * test::FreeSceneFixture::kDpc);
        EXPECT_EQ(fresh.Playing(), c.animation);
        // The finger stays: the base now 1.5 cm behind it.
        Engine::Step();
        EXPECT_NEAR(stick->backupSpeedScale,
                    std::max(std::min(1.5f / 1.5f * c.speedScaleAdj, 2.0f), c.scale >= 0.75f ? 0.75f : 0.0f),
                    1e-5);
        Input::TouchUp(0);
        Engine::Step(2);
        EXPECT_FALSE(stick->isMoving);
        EXPECT_EQ(fresh.Playing(), "idle");
    }
}

// The character turns to the stick's direction turned by the rig's azimuth and walks that way.
TEST_F(VirtualJoystickMoveTest, TheWalkFollowsTheStickTurnedByTheRig) {
    VirtualJoystickMove* stick = s.Character();
    s.f.rig->rotAngle = 135;  // beta = alpha + 135 + 45 - 180 = alpha
    test::FreeSceneFixture::Started();
    Input::TouchDown(0, s.Cm(2, 4));
    Engine::Step(2);
    Input::TouchMove(0, s.Cm(2, 6));  // finger up the screen: alpha 180, the walk along +z
    const Vector3 before = s.ManPos();
    Engine::Step(3);
    const Vector3 now = s.ManPos();
    EXPECT_GT(now.z - before.z, 0.01f);
    EXPECT_NEAR(now.x, before.x, 1e-4);
    EXPECT_NEAR(std::fmod(s.man->GetTransform().EulerAngles().y + 360, 360.0f), 0, 1e-2);
    EXPECT_TRUE(stick->isRun);
}

TEST_F(VirtualJoystickMoveTest, ReleasesWithinTwoTenthsOfASecondAreADoubleClickOnce) {
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "mouse" : "touch");
        test::FreeSceneFixture fresh;
        BangsInfo::caseDesktop = desktop;
        VirtualJoystickMove* stick = fresh.Character();
        int doubles = 0;
        stick->SetDoubleClickCallFun([&doubles] { ++doubles; });
        test::FreeSceneFixture::Started();
        // Each tap ends 0.15 s after the one before.
        auto tap = [&] {
            if (desktop) {
                Input::SetMousePosition(fresh.Cm(2, 4));
                Input::SetMouseButton(0, true);
                Engine::StepSeconds(0.05);
                Input::SetMouseButton(0, false);
                Engine::StepSeconds(0.1);
            } else {
                Input::TouchDown(0, fresh.Cm(2, 4));
                Engine::StepSeconds(0.05);
                Input::TouchUp(0);
                Engine::StepSeconds(0.05);
                Engine::StepSeconds(0.05);
            }
        };
        tap();
        EXPECT_EQ(doubles, 0);
        tap();
        EXPECT_EQ(doubles, 1);
        tap();
        EXPECT_EQ(doubles, 1);
        tap();
        EXPECT_EQ(doubles, 2);
    }
}

// A flick: the finger goes down, moves and lifts; the release comes the frame after it lifted.
TEST_F(VirtualJoystickMoveTest, AShortQuickFlickDashes) {
    const struct {
        const char* name;
        float cm;
        double held;
        bool slitherOn;
        bool dash;
    } cases[] = {
        {"1 cm in 0.2 s", 1, 0.2, true, true}, {"1.6 cm", 1.6f, 0.2, true, false},
        {"held 0.3 s", 1, 0.3, true, false},   {"0.1 cm", 0.1f, 0.2, true, false},
        {"slither off", 1, 0.2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FreeSceneFixture fresh;
        VirtualJoystickMove* stick = fresh.Character();
        stick->slither = c.slitherOn;
        Vector3 sentVector;
        bool sentDash = false;
        int ends = 0;
        stick->SetNetInfoRequest(nullptr, nullptr, [&](Vector3 v, bool dash) {
            sentVector = v;
            sentDash = dash;
            ++ends;
        });
        test::FreeSceneFixture::Started();
        Input::TouchDown(0, fresh.Cm(2, 4));
        Engine::Step();
        const double pressed = Engine::RealtimeSinceStartup();
        Engine::StepSeconds(c.held - 0.04);
        Input::TouchMove(0, fresh.Cm(2 + c.cm, 4));
        Input::TouchUp(0);
        Engine::StepSeconds(0.02);
        Engine::StepSeconds(0.02);
        EXPECT_NEAR(Engine::RealtimeSinceStartup() - pressed, c.held, 1e-6);
        ASSERT_FALSE(stick->isMoving);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(sentDash, c.dash);
        EXPECT_EQ(fresh.Playing(), c.dash ? "slide" : "idle");
        EXPECT_EQ(stick->JoyEnableTmp, !c.dash);
        EXPECT_EQ(fresh.man->GetComponent<platform::CharacterController>()->Enabled(), !c.dash);
        if (!c.dash) continue;
        // The dash vector points back from the finger, in centimetres, at the height 0.5.
        EXPECT_NEAR(std::hypot(sentVector.x, sentVector.z), 1, 1e-3);
        EXPECT_EQ(sentVector.y, 0.5f);
        EXPECT_GT(std::hypot(fresh.man->GetComponent<platform::Rigidbody>()->velocity().x,
                             fresh.man->GetComponent<platform::Rigidbody>()->velocity().z),
                  9);
        // Locked for 0.8 s of game time, then the wait and the collider back.
        test::FreeSceneFixture::Run(0.75);
        EXPECT_FALSE(stick->JoyEnableTmp);
        test::FreeSceneFixture::Run(0.1);
        EXPECT_TRUE(stick->JoyEnableTmp);
        EXPECT_EQ(fresh.Playing(), "idle");
        EXPECT_TRUE(fresh.man->GetComponent<platform::CharacterController>()->Enabled());
    }
}

// The fall watch looks every 0.1 s: a drop of more than 0.5 since the last look plays the fall and
// locks the stick until a look sees the body stop dropping.
TEST_F(VirtualJoystickMoveTest, ADropOfMoreThanHalfAUnitBetweenTwoLooksIsAFall) {
    for (float drop : {0.8f, 0.3f}) {
        SCOPED_TRACE(drop);
        test::FreeSceneFixture fresh;
        VirtualJoystickMove* stick = fresh.Character();
        fresh.ground->GetTransform().SetPosition({0, -100, 0});
        test::FreeSceneFixture::Started();
        Engine::StepSeconds(0.11);
        platform::Transform& tr = fresh.man->GetTransform();
        tr.SetPosition(tr.Position() - Vector3{0, drop, 0});
        Engine::StepSeconds(0.11);
        const bool fall = drop > 0.5f;
        EXPECT_EQ(fresh.Playing(), fall ? "falling" : "idle");
        EXPECT_EQ(stick->JoyEnableTmp, !fall);
        if (!fall) continue;
        // Still dropping: still locked; the stick does not walk.
        tr.SetPosition(tr.Position() - Vector3{0, drop, 0});
        Input::TouchDown(0, fresh.Cm(2, 4));
        Engine::StepSeconds(0.05);
        Input::TouchMove(0, fresh.Cm(3, 4));
        const Vector3 before = fresh.ManPos();
        Engine::StepSeconds(0.06);
        EXPECT_FALSE(stick->JoyEnableTmp);
        EXPECT_EQ(fresh.ManPos().x, before.x);
        // Stopped: the stick walks again.
        Engine::StepSeconds(0.11);
        EXPECT_TRUE(stick->JoyEnableTmp);
        EXPECT_EQ(fresh.Playing(), "walk");
        EXPECT_NE(fresh.ManPos().x, before.x);
    }
}

TEST_F(VirtualJoystickMoveTest, TheCameraRigFollowsAboveTheCharacter) {
    VirtualJoystickMove* stick = s.Character();
    stick->camFollowAdjDis = 2;
    stick->camFollowAdjAngle = 90;
    stick->posYCorrVal = 3;
    platform::SceneObject* follow = platform::SceneObject::Create("Follow");
    stick->camFollowObj = follow->Handle();
    test::FreeSceneFixture::Started();
    const Vector3 expected = s.ManPos() + Vector3{1, 1.5f, 0};
    EXPECT_NEAR(s.f.rig->posA.x, expected.x, 1e-5);
    EXPECT_NEAR(s.f.rig->posB.y, expected.y, 1e-5);
    EXPECT_NEAR(follow->GetTransform().Position().z, expected.z, 1e-5);
}

TEST_F(VirtualJoystickMoveTest, RemoteEventsDriveACopyAndBadOnesAreRefused) {
    VirtualJoystickMove* stick = s.Character(false);
    stick->SetNetControl(100, 150);
    stick->netPosLimitMin = {-50, -50, -50};
    stick->netPosLimitMax = {50, 50, 50};
    test::FreeSceneFixture::Started();
    EXPECT_FALSE(stick->cameraFollow.Held());
    stick->NetControl(0, {0, 0, 0}, s.ManPos(), 0, 135);
    EXPECT_TRUE(stick->isMoving);
    stick->NetControl(1, {0, 0, 100}, s.ManPos() + Vector3{0.5f, 0, 0}, 0, 135);
    const Vector3 before = s.ManPos();
    Engine::Step(2);
    EXPECT_GT(HorizontalStep(before), 0);
    EXPECT_FALSE(stick->manPosGet);
    // Far off: snapped to the reported place, clamped to the scene's box, with a warning.
    stick->NetControl(2, {1, 0.7f, 0}, {1000, 1, 3}, 1, 90);
    EXPECT_EQ(s.ManPos(), (Vector3{50, 1, 3}));
    EXPECT_EQ(s.f.log.Count(LogType::Warning, "人物距离过远，校正回来："), 1);
    EXPECT_TRUE(s.f.log.Contains("，(1000.00, 1.00, 3.00)"));
    EXPECT_FALSE(stick->isMoving);
    EXPECT_EQ(s.Playing(), "slide");
    EXPECT_EQ(stick->movingEndPos, (Vector3{1, 0.7f, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    stick->NetControl(0, {nan, 0, 0}, s.ManPos(), 0, 0);
    stick->NetControl(1, {0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 0}, 0, 0);
    stick->NetControl(0, {0, 0, 0}, s.ManPos(), 0, nan);
    EXPECT_FALSE(stick->isMoving);
    EXPECT_EQ(s.f.log.Count(LogType::Error, "NetControl收到的数值不是有限数"), 3);
    stick->NetControl(7, {}, s.ManPos(), 0, 0);
    EXPECT_EQ(s.f.log.Count(LogType::Error, "NetControl出现未知类型：7"), 1);
}

// Drag mode places the character from where it stood at the press: 0.02 x the deflection in
// pixels x moveSpeed along the stick vector turned into the world, the opposite way to a walk
// (as the game has it).
TEST_F(VirtualJoystickMoveTest, DragModePlacesTheCharacterFromItsPressPosition) {
    VirtualJoystickMove* stick = s.Character();
    stick->isDragMode = true;
    s.f.rig->rotAngle = 135;  // the stick's direction is the world's
    test::FreeSceneFixture::Started();
    const Vector3 start = s.ManPos();
    Input::TouchDown(0, s.Cm(2, 4));
    Engine::Step(2);
    Input::TouchMove(0, s.Cm(2, 5));
    Engine::Step(2);
    // d is the deflection before the pull: 1 cm = 120 pixels.
    EXPECT_NEAR(s.ManPos().z - start.z, -0.02f * 120, 1e-3);
    EXPECT_NEAR(s.ManPos().x, start.x, 1e-4);
}

// With dynamicFps the frame rate is stayFps while standing and defFps while walking, and defFps
// again once the stick is gone.
TEST_F(VirtualJoystickMoveTest, DynamicFrameRateFollowsTheWalk) {
    VirtualJoystickMove* stick = s.Character();
    stick->dynamicFps = true;
    stick->stayFps = 20;
    test::FreeSceneFixture::Started();
    EXPECT_EQ(Engine::TargetFrameRate(), 20);
    Input::TouchDown(0, s.Cm(2, 4));
    Engine::Step();
    EXPECT_EQ(Engine::TargetFrameRate(), 60);
    Input::TouchUp(0);
    Engine::Step(2);
    EXPECT_EQ(Engine::TargetFrameRate(), 20);
    platform::SceneObject::Destroy(s.man);
    Engine::Step();
    EXPECT_EQ(Engine::TargetFrameRate(), 60);
}

// The listeners of a local stick, handed straight to a remote copy's NetControl, press, point and
// release it alike; camera presses send nothing.
TEST_F(VirtualJoystickMoveTest, ALocalSticksEventsDriveARemoteCopy) {
    VirtualJoystickMove* local = s.Character();
    platform::SceneObject* copyObject = platform::SceneObject::Create("Copy");
    copyObject->AddComponent<platform::CharacterController>();
    copyObject->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    auto* copy = copyObject->AddComponent<VirtualJoystickMove>();
    copy->SetNetControl(test::FreeSceneFixture::kDpc, 1.5f * test::FreeSceneFixture::kDpc);
    int sent = 0;
    local->SetNetInfoRequest(
        [&](Vector3 pos) {
            ++sent;
            copy->NetControl(0, pos, s.ManPos(), 0, s.f.rig->rotAngle);
        },
        [&](Vector3 pos) { copy->NetControl(1, pos, s.ManPos(), 0, s.f.rig->rotAngle); },
        [&](Vector3 dash, bool dashed) { copy->NetControl(2, dash, s.ManPos(), dashed ? 1 : 0, 0); });
    test::FreeSceneFixture::Started();
    Input::TouchDown(0, s.Cm(2, 4));
    Engine::Step();
    EXPECT_TRUE(copy->isMoving);
    Input::TouchMove(0, s.Cm(3, 4));
    Engine::Step(3);
    EXPECT_EQ(copy->nowPos, local->nowPos);
    EXPECT_EQ(copy->nowPosCase.x, local->nowPosCase.x);
    Input::TouchUp(0);
    Engine::Step(2);
    EXPECT_FALSE(copy->isMoving);
    // A finger on the camera's half: no walking press, nothing sent.
    Input::TouchDown(1, s.Cm(7, 4));
    Engine::Step(2);
    EXPECT_TRUE(local->isRotCamera || !local->isMoving);
    EXPECT_EQ(sent, 1);
}

TEST_F(VirtualJoystickMoveTest, ShowInfoLogsTheLastMove) {
    VirtualJoystickMove* stick = s.Character();
    stick->correctSpeed = 1;
    stick->backupMove = {0.5f, 0, -1};
    stick->backupSpeedScale = 2;
    stick->backupSpeed = 1.25f;
    stick->ShowInfo();
    EXPECT_TRUE(s.f.log.Contains(
        "correctSpeed, backupMove, backupSpeedScale, backupSpeed: 1, (0.50, 0.00, -1.00), 2, 1.25"));
}

TEST_F(VirtualJoystickMoveTest, APressedUiElementBlocksTheStick) {
    VirtualJoystickMove* stick = s.Character();
    test::FreeSceneFixture::Started();
    TezUIBase::isDown = true;
    Input::TouchDown(0, s.Cm(2, 4));
    Engine::Step(2);
    EXPECT_FALSE(stick->isMoving);
    stick->UIBlocks = false;
    Engine::Step();
    EXPECT_TRUE(stick->isMoving);
}

}  // namespace
}  // namespace tez
