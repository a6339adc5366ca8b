/*
 * Runs the camera rig from a shared 3D scene fixture and checks where the camera ends up, in which
 * frame, and what the rig keeps in its fields. Most cases set public fields, feed two points
 * through SetPosAB or follow objects, then either place the camera at once with ForceRefresh or
 * let Engine::Step run frames. Order matters in the frame-driven tests, since the first step also
 * starts the rig, finds its limit component and applies the lens shift. Expected positions are
 * derived from trigonometry beside the checks, so a change of formula in the rig shows up as a
 * shifted number.
 */
#include "battle/scene3d/CameraFollow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/scene3d/Scene3dTestFixture.h"
#include "platform/scene/Matrix4x4.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::Vector3;

// Multiplying turns radians into degrees; the tests also divide by it to go the other way, so 135
// / kRadToDeg is about 2.356 radians.
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Distance on the ground plane only: y is left out, so the camera's height cannot hide an error in
// its ground distance.
float Horizontal(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The reference is bound to the fixture's rig, so f has to stay declared before it: members are
// initialised in declaration order. Each test gets a new instance of both.
struct CameraFollowTest : ::testing::Test {
    test::Scene3dFixture f;
    CameraFollow& rig = *f.rig;
};

// Later tests lean on these values without setting them, such as distance 35, height 12, azimuth
// 90 and the straight-distance type, so changing a default moves their expected numbers too.
TEST_F(CameraFollowTest, NewRigHasTheDocumentedDefaults) {
    EXPECT_EQ(rig.camDis, 35);
    EXPECT_EQ(rig.min_camDis, 20);
    EXPECT_EQ(rig.max_camDis, 360);
    EXPECT_EQ(rig.camHeight, 12);
    EXPECT_EQ(rig.camAngle, 45);
    EXPECT_EQ(rig.rotAngle, 90);
    EXPECT_EQ(rig.rotAngleBackup, 90);
    EXPECT_FLOAT_EQ(rig.followSpeedVal, 0.03f);
    EXPECT_FLOAT_EQ(rig.lensJitterRate, 0.32f);
    EXPECT_EQ(rig.followType, CameraFollowType::Distance3D);
    EXPECT_EQ(rig.followMode, CameraFollowMode::ByHeight);
    CameraFollowLimit limit;
    EXPECT_EQ(limit.camDisMin, 0);
    EXPECT_EQ(limit.camDisMax, 100);
    EXPECT_EQ(limit.camAngleMin, 0);
    EXPECT_EQ(limit.camAngleMax, 100);
}

// Height or angle derived by mode and type; the camera lands on camPos at speed 1 and stands at
// the derived height, at the wanted distance, looking at the target.
TEST_F(CameraFollowTest, PlacementDerivesHeightOrAngleAndKeepsTheDistance) {
    // The two want fields hold one given and one derived value. By angle the height follows: 10 *
    // tan 45 = 10 on the ground, 10 * sin 30 = 5 along the line of sight. By height the angle
    // follows: atan(12 / 12) = 45, or asin(12 / 35), about 20.05 degrees.
    struct Case {
        const char* name;
        CameraFollowMode mode;
        CameraFollowType type;
        float camDis, camHeight, camAngle;
        float wantHeight, wantAngle;
    };
    const Case cases[] = {
        {"by angle, ground distance", CameraFollowMode::ByAngle, CameraFollowType::Distance2D, 10, 0, 45, 10,
         45},
        {"by angle, straight distance", CameraFollowMode::ByAngle, CameraFollowType::Distance3D, 10, 0, 30, 5,
         30},
        {"by height, ground distance", CameraFollowMode::ByHeight, CameraFollowType::Distance2D, 12, 12, 0,
         12, 45},
        {"by height, straight distance", CameraFollowMode::ByHeight, CameraFollowType::Distance3D, 35, 12, 0,
         12, std::asin(12.0f / 35.0f) * kRadToDeg},
    };
    // Off the origin on all three axes, so that a placement which forgot to add the target would
    // fail.
    const Vector3 target{3, 1, -2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.followMode = c.mode;
        rig.followType = c.type;
        rig.camDis = c.camDis;
        rig.camHeight = c.camHeight;
        rig.camAngle = c.camAngle;
        // With both points on the target their centre is the target itself, and only distance,
        // height and angle are left to decide the place.
        rig.SetPosAB(target, target);
        rig.ForceRefresh();
        EXPECT_NEAR(rig.camHeight, c.wantHeight, 1e-4);
        EXPECT_NEAR(rig.camAngle, c.wantAngle, 1e-4);
        const Vector3 cam = f.CameraPos();
        EXPECT_NEAR(cam.x, rig.camPos.x, 1e-5);
        EXPECT_NEAR(cam.z, rig.camPos.z, 1e-5);
        EXPECT_NEAR(cam.y, target.y + c.wantHeight, 1e-4);
        // Distance2D means the ground leg itself; otherwise camDis is the hypotenuse, and the leg
        // is sqrt(100 - 25), about 8.66, in the second case and sqrt(1225 - 144), about 32.88, in
        // the last.
        const float ground = c.type == CameraFollowType::Distance2D
                                 ? c.camDis
                                 : std::sqrt(c.camDis * c.camDis - c.wantHeight * c.wantHeight);
        EXPECT_NEAR(Horizontal(cam, target), ground, 1e-3);
        // It looks down at the target by the elevation angle.
        EXPECT_NEAR(f.CameraTr().EulerAngles().x, c.wantAngle, 1e-2);
    }
}

// Uses the default rotAngle of 90. Both points coincide, so there is no line between them that
// could turn the camera.
TEST_F(CameraFollowTest, OnePointPutsTheCameraAtFortyFiveDegreesPlusTheAzimuth) {
    rig.followType = CameraFollowType::Distance2D;
    rig.camDis = 10;
    rig.SetPosAB({}, {});
    rig.ForceRefresh();
    const Vector3 cam = f.CameraPos();
    EXPECT_NEAR(Horizontal(cam, {}), 10, 1e-4);
    // 45 + 90 degrees: +x, -z.
    EXPECT_NEAR(cam.x, 10 * std::sin(135 / kRadToDeg), 1e-4);
    // The sine of the azimuth goes to x and the cosine to z: with distance 10 that is about 7.07
    // and -7.07.
    EXPECT_NEAR(cam.z, 10 * std::cos(135 / kRadToDeg), 1e-4);
}

// The points lie 10 apart, so their circle has radius 5 about the midpoint. With camDis also 5 the
// distance step has nothing to correct, and azimuth 0 leaves the camera at B's end, (5, 0, 0).
TEST_F(CameraFollowTest, TwoPointsWithNoAzimuthPutTheCameraOnTheirCircle) {
    rig.followType = CameraFollowType::Distance2D;
    rig.camDis = 5;
    rig.rotAngle = 0;
    rig.SetPosAB({-5, 0, 0}, {5, 0, 0});
    rig.ForceRefresh();
    const Vector3 cam = f.CameraPos();
    EXPECT_NEAR(Horizontal(cam, {}), 5, 1e-4);
    EXPECT_NEAR(cam.x, 5, 1e-4);
    EXPECT_NEAR(cam.z, 0, 1e-4);
}

// Once a follow object is set, the objects are the source of the points. They are read when a
// placement runs, not when they are assigned, which is why point A is still zero before the
// refresh.
TEST_F(CameraFollowTest, FollowObjectsDriveThePointsAndSetPosABIsIgnored) {
    auto* a = platform::SceneObject::Create("A");
    auto* b = platform::SceneObject::Create("B");
    a->GetTransform().SetPosition({-5, 0, 0});
    b->GetTransform().SetPosition({5, 0, 0});
    rig.followTransformA = a->Handle();
    rig.followTransformB = b->Handle();
    // The limit is switched on here as well, and the followed positions are still expected exactly
    // as the objects have them.
    rig.posLimit = true;
    rig.posLimitMax = {100, 100, 100};
    rig.SetPosAB({1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(rig.GetPosA(), (Vector3{}));
    rig.ForceRefresh();
    EXPECT_EQ(rig.GetPosA(), (Vector3{-5, 0, 0}));
    EXPECT_EQ(rig.GetPosB(), (Vector3{5, 0, 0}));
    // The midpoint of (-5, 0, 0) and (5, 0, 0).
    EXPECT_EQ(rig.GetPosCenter(), (Vector3{}));
    // Without B, B follows A.
    rig.followTransformB.reset();
    rig.ForceRefresh();
    EXPECT_EQ(rig.GetPosB(), (Vector3{-5, 0, 0}));
}

// The rig holds handles, so an object destroyed under it is noticed at the next placement. Three
// frames run after that, to show that the warning is not repeated per frame.
TEST_F(CameraFollowTest, DestroyedFollowObjectLeavesTheCameraAndWarnsOnce) {
    auto* a = platform::SceneObject::Create("A");
    rig.followTransformA = a->Handle();
    // At speed 1 the first step finishes the move, so a later change of position could not be put
    // down to leftover travel.
    rig.followSpeedVal = 1;
    Engine::Step();
    const Vector3 before = f.CameraPos();
    platform::SceneObject::Destroy(a);
    Engine::Step(3);
    EXPECT_EQ(f.CameraPos(), before);
    EXPECT_TRUE(test::Scene3dFixture::Finite(f.CameraPos()));
    EXPECT_EQ(f.log.Count(LogType::Warning, "followed object is gone"), 1);
    EXPECT_EQ(f.log.Count(LogType::Error), 0);
}

// Covers a rig whose camera has been destroyed and a second rig on an object of its own, through
// frames as well as through a forced refresh.
TEST_F(CameraFollowTest, RigWithoutACameraMovesNothingAndWarnsOnce) {
    auto* lone = platform::SceneObject::Create("Lone");
    auto* other = lone->AddComponent<CameraFollow>();
    platform::SceneObject::Destroy(f.cameraObject);
    rig.gameCamera = nullptr;
    Engine::Step(3);
    other->ForceRefresh();
    // The warning is held back per rig, not globally: one for the fixture's rig and one for the
    // lone one, despite three frames and the extra refresh.
    EXPECT_EQ(f.log.Count(LogType::Warning, "no camera to move"), 2);
}

// Height 40 over a straight distance of 35 has no ground leg: 35 * 35 - 40 * 40 = -375, whose
// square root would be NaN. The finite checks guard the position, the rotation and the derived
// angle against it.
TEST_F(CameraFollowTest, HeightAboveTheStraightDistanceKeepsTheGroundPosition) {
    rig.camHeight = 40;
    rig.SetPosAB({}, {});
    rig.ForceRefresh();
    const Vector3 cam = f.CameraPos();
    EXPECT_TRUE(test::Scene3dFixture::Finite(cam));
    EXPECT_TRUE(test::Scene3dFixture::Finite(f.CameraTr().EulerAngles()));
    EXPECT_TRUE(std::isfinite(rig.camAngle));
    // The circle point of a single point (radius √2), not moved to any distance.
    EXPECT_NEAR(Horizontal(cam, {}), std::sqrt(2.0f), 1e-4);
    // The height itself is still applied in full.
    EXPECT_NEAR(cam.y, 40, 1e-4);
}

// One field selects three behaviours: below 1 a fraction per placement, exactly 1 a jump, above 1
// a speed in units per second. The parts run in sequence and each begins where the last one left
// the camera.
TEST_F(CameraFollowTest, SpeedsJumpCloseAFractionOrMoveUnitsPerSecond) {
    rig.followType = CameraFollowType::Distance2D;
    rig.followSpeedVal = 1;
    Engine::Step();  // starts the rig and places it
    const Vector3 start = f.CameraPos();
    // An assert, because every later measurement starts from a camera that has already arrived.
    ASSERT_EQ(start, rig.camPos);

    // A 10-unit gap along x at 20 units per second over a frame of 0.1 s: 2 units.
    rig.followSpeedVal = 20;
    rig.SetPosAB({10, 0, 0}, {10, 0, 0});
    Engine::StepSeconds(0.1);
    EXPECT_NEAR(f.CameraPos().x - start.x, 2, 1e-3);
    // The gap lies along x alone, so movement in a straight line must leave z as it was.
    EXPECT_NEAR(f.CameraPos().z, start.z, 1e-4);

    // A fraction of the remaining way per placement.
    rig.followSpeedVal = 0.5f;
    const Vector3 before = f.CameraPos();
    Engine::Step();
    // Eight of the ten units remain after the step above, so half of the way is 4. The frame's
    // length plays no part here.
    EXPECT_NEAR(f.CameraPos().x, before.x + 0.5f * (rig.camPos.x - before.x), 1e-3);

    // Speed 1 lands in one frame.
    rig.followSpeedVal = 1;
    Engine::Step();
    EXPECT_EQ(f.CameraPos(), rig.camPos);
}

// The first frame at a speed in units per second has no earlier placement to measure time from, so
// even a 0.5 s frame moves nothing. The next frame does move the camera.
TEST_F(CameraFollowTest, FirstPlacementAboveSpeedOneDoesNotMove) {
    rig.followSpeedVal = 20;
    f.CameraTr().SetPosition({50, 50, 50});
    Engine::StepSeconds(0.5);
    EXPECT_EQ(f.CameraPos(), (Vector3{50, 50, 50}));
    Engine::StepSeconds(0.1);
    EXPECT_NE(f.CameraPos(), (Vector3{50, 50, 50}));
}

// A forced refresh borrows speed 1 for a single placement and puts the caller's speed back. The
// delayed form does the same one frame later.
TEST_F(CameraFollowTest, ForceRefreshRestoresTheSpeedAndTheDelayedOneWaitsAFrame) {
    rig.followSpeedVal = 0.03f;
    Engine::Step();
    rig.SetPosAB({30, 0, 0}, {30, 0, 0});
    rig.followSpeedVal = 0;  // the late pass itself moves nothing
    rig.ForceRefreshDelay();
    // Nothing has moved yet: the request only takes effect in the next step.
    EXPECT_NE(f.CameraPos().x, rig.camPos.x);
    Engine::Step();
    // With speed 0 the ordinary placement cannot close the gap, so arriving here proves that the
    // delayed refresh ran.
    EXPECT_EQ(f.CameraPos(), rig.camPos);
    EXPECT_EQ(rig.followSpeedVal, 0);
}

// Clamping happens inside SetPosAB, so the points can be read back without a refresh. Each axis is
// clamped by itself: (-5, 20, 5) becomes (0, 10, 5).
TEST_F(CameraFollowTest, PointsAreClampedLowerCornerFirst) {
    rig.posLimit = true;
    rig.posLimitMin = {0, 0, 0};
    rig.posLimitMax = {10, 10, 10};
    rig.SetPosAB({-5, 20, 5}, {3, 3, 3});
    EXPECT_EQ(rig.GetPosA(), (Vector3{0, 10, 5}));
    EXPECT_EQ(rig.GetPosB(), (Vector3{3, 3, 3}));
    // Swapped corners reveal the order: 5 is first raised to the lower corner's 10, then cut to
    // the upper corner's 0. The other order would end at 10.
    rig.posLimitMin = {10, 10, 10};
    rig.posLimitMax = {0, 0, 0};
    rig.SetPosAB({5, 5, 5}, {5, 5, 5});
    EXPECT_EQ(rig.GetPosA(), (Vector3{0, 0, 0}));
}

// Locking keeps the height of the centre at that moment, (2 + 4) / 2 = 3, and later points get it
// in place of their own.
TEST_F(CameraFollowTest, LockedHeightHoldsBothPoints) {
    rig.SetPosAB({0, 2, 0}, {0, 4, 0});
    rig.LockPosY();
    rig.SetPosAB({0, 10, 0}, {0, 20, 0});
    rig.ForceRefresh();
    EXPECT_EQ(rig.GetPosA().y, 3);
    EXPECT_EQ(rig.GetPosB().y, 3);
    rig.UnLockPosY();
    // The points are given again after unlocking, and point A then keeps its own height of 10.
    rig.SetPosAB({0, 10, 0}, {0, 20, 0});
    rig.ForceRefresh();
    EXPECT_EQ(rig.GetPosA().y, 10);
}

// The limit component overwrites the rig's distance range with its own and pulls distance and
// angle into range, 80 to 50 and 70 to 60, but only once the frame's placement is done.
TEST_F(CameraFollowTest, LimitComponentClampsAfterThePlacement) {
    auto* limit = f.rigObject->AddComponent<CameraFollowLimit>();
    limit->camDisMin = 10;
    limit->camDisMax = 50;
    limit->camAngleMax = 60;
    rig.followMode = CameraFollowMode::ByAngle;
    rig.camDis = 80;
    rig.camAngle = 70;
    Engine::Step();  // start: the limit is found beside the rig
    EXPECT_EQ(rig.min_camDis, 10);
    EXPECT_EQ(rig.max_camDis, 50);
    EXPECT_EQ(rig.camDis, 50);
    EXPECT_EQ(rig.camAngle, 60);
    // The frame itself was placed with the old values.
    EXPECT_NEAR(rig.camHeight, std::sin(70 / kRadToDeg) * 80, 1e-3);
}

// Eight frames of 0.05 s reach 0.4 s, inside the 0.5 s jitter; the further 0.2 s passes its end.
// The offset must then be exactly zero, or the camera would stay displaced.
TEST_F(CameraFollowTest, LensJitterShakesOnlyYFadesAndEndsAtZero) {
    rig.followSpeedVal = 1;
    Engine::Step();
    rig.LensJitter(0.5f, 1);
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        // Had this call been taken, its 10 s would still be running at the check after the loop.
        if (i == 3) rig.LensJitter(10, 50);  // ignored: one runs
        Engine::StepSeconds(0.05);
        EXPECT_EQ(rig.lensJitterPos.x, 0);
        EXPECT_EQ(rig.lensJitterPos.z, 0);
        // The bound is the default lensJitterRate, with a little slack for float rounding.
        EXPECT_LE(std::abs(rig.lensJitterPos.y), 0.32f + 1e-6f);
        moved = moved || rig.lensJitterPos.y != 0;
    }
    EXPECT_TRUE(moved);
    Engine::StepSeconds(0.2);
    EXPECT_EQ(rig.lensJitterPos, (Vector3{}));
    EXPECT_FALSE(rig.lensJitterCor.IsRunning());
    // A new one may start once the first has ended.
    rig.LensJitter(0.5f, 1);
    EXPECT_TRUE(rig.lensJitterCor.IsRunning());
}

// Setting temporary values first saves the rig's own, and recovering writes them back and clears
// isTmpVal.
TEST_F(CameraFollowTest, TemporaryValuesReplaceOrAddAndComeBack) {
    CameraFollowPar add;
    add.camDis = 5;
    add.followSpeedVal = 0;
    // The distance is added to: 35 + 5 = 40. The set's speed is 0, so that its sum leaves the
    // rig's speed as it was.
    rig.SetTmpFollowVal(add, 0);
    EXPECT_EQ(rig.camDis, 40);
    EXPECT_TRUE(rig.isTmpVal);
    rig.RecoveryTmpFollowVal();
    EXPECT_EQ(rig.camDis, 35);
    EXPECT_FALSE(rig.isTmpVal);

    CameraFollowPar replace{CameraFollowType::Distance2D, 12, CameraFollowMode::ByAngle, 3, 30, 10, 1};
    // The distance becomes 12 itself, not 35 + 12, and the mode changes with it.
    rig.SetTmpFollowVal(replace, 1);
    EXPECT_EQ(rig.camDis, 12);
    EXPECT_EQ(rig.followMode, CameraFollowMode::ByAngle);
    rig.RecoveryTmpFollowVal();
    EXPECT_EQ(rig.camDis, 35);
    EXPECT_EQ(rig.followMode, CameraFollowMode::ByHeight);

    // An unlisted kind changes no value, yet the save has happened and the flag is up, so a
    // recovery is still due.
    rig.SetTmpFollowVal(replace, 7);
    EXPECT_EQ(rig.camDis, 35);
    EXPECT_TRUE(rig.isTmpVal);
    // A second call restores, saves again and adds.
    rig.SetTmpFollowVal(add, 1);
    EXPECT_EQ(rig.camDis, 40);
    rig.RecoveryTmpFollowVal();
    EXPECT_EQ(rig.camDis, 35);
    rig.RecoveryTmpFollowVal();  // nothing held: nothing happens
    EXPECT_EQ(rig.camDis, 35);
}

// The shift is scaled by distance, camDis / 10: at 35 the shift (1, -0.5) becomes (3.5, -1.75), at
// 10 it stays as given. It is always built on the default projection, so repeated calls do not
// pile up.
TEST_F(CameraFollowTest, LensShiftMultipliesTheDefaultProjectionAndFollowsTheEvent) {
    const platform::Matrix4x4 defaults = f.camera->projectionMatrix();
    // (0, 0) leaves even a replaced projection alone.
    const platform::Matrix4x4 custom = defaults * platform::Matrix4x4::Translate({1, 0, 0});
    f.camera->SetProjectionMatrix(custom);
    rig.ResetProjectionMatrix();
    EXPECT_EQ(f.camera->projectionMatrix(), custom);

    rig.focusMove = {1, -0.5f};
    Engine::Step();  // start applies it
    EXPECT_EQ(f.camera->projectionMatrix(), defaults * platform::Matrix4x4::Translate({3.5f, -1.75f, 0}));
    // A change of distance re-applies it at the next placement.
    rig.camDis = 10;
    Engine::Step();
    EXPECT_EQ(f.camera->projectionMatrix(), defaults * platform::Matrix4x4::Translate({1, -0.5f, 0}));
    // The resolution event re-applies it too.
    f.camera->ResetProjectionMatrix();
    // The projection was put back to its default just before, so a custom one afterwards can only
    // come from the event's listener.
    Notice::DispatchEvent(CameraFollow::kResolutionChangeEvent, {});
    EXPECT_TRUE(f.camera->HasCustomProjection());
    // Destruction stops the listening.
    const auto listener = NoticeCallback::Of<&CameraFollow::ResetProjectionMatrix>(f.rig);
    // Checked while the rig is alive, so that the false result below means a removal and not a
    // listener that never was.
    EXPECT_TRUE(Notice::HasListener(CameraFollow::kResolutionChangeEvent, listener));
    platform::SceneObject::Destroy(f.rigObject);
    // The listener must be gone without another frame, or an event sent right after the
    // destruction would reach a dead rig.
    EXPECT_FALSE(Notice::HasListener(CameraFollow::kResolutionChangeEvent, listener));
}

}  // namespace
}  // namespace tez
