#include "core/CameraUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/frame/EngineRandom.h"
#include "platform/scene/SceneObject.h"

namespace tez {
namespace {

using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Difference of two angles in degrees, in [-180, 180).
float AngleGap(float a, float b) {
    return std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
}

TEST(CameraUtils, ControlAngleValWrapsIntoHalfOpenRange) {
    struct Case {
        float in, out;
    } cases[] = {{190, -170}, {-180, -180}, {180, -180},  {0, 0},
                 {-190, 170}, {539, 179},   {-540, -180}, {720, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CameraUtils::ControlAngleVal(c.in), c.out);
    }
}

TEST(CameraUtils, KeepDistanceAndY) {
    const Vector3 dest{0, 0, 0};
    struct Case {
        const char* name;
        Vector3 cam;
        float expect;
        CameraFollowType type;
        Vector3 result;
    } cases[] = {
        {"3D: ground distance 4 at height 3", {0, 3, 2}, 5, CameraFollowType::Distance3D, {0, 3, 4}},
        {"3D: too high, unchanged", {0, 6, 2}, 5, CameraFollowType::Distance3D, {0, 6, 2}},
        {"2D", {3, 9, 4}, 10, CameraFollowType::Distance2D, {6, 9, 8}},
        {"above the target, unchanged", {0, 3, 0}, 5, CameraFollowType::Distance3D, {0, 3, 0}},
        {"other type, unchanged", {1, 1, 1}, 5, static_cast<CameraFollowType>(7), {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CameraUtils::KeepDistanceAndY(dest, c.cam, c.expect, c.type), c.result);
    }
    EXPECT_EQ(CameraUtils::KeepDistance2DAndY(dest, {3, 9, 4}, 10), (Vector3{6, 9, 8}));
}

TEST(CameraUtils, KeepDistanceMovesTheCameraObject) {
    using platform::SceneObject;
    platform::Transform& cam = SceneObject::Create("camera")->GetTransform();
    cam.SetPosition({0, 3, 4});
    CameraUtils::KeepDistance({0, 0, 0}, cam, 10);
    EXPECT_EQ(cam.Position(), (Vector3{0, 6, 8}));
    platform::Transform& onTarget = SceneObject::Create("on target")->GetTransform();
    onTarget.SetPosition({1, 2, 3});
    CameraUtils::KeepDistance({1, 2, 3}, onTarget, 10);
    EXPECT_EQ(onTarget.Position(), (Vector3{1, 2, 3}));

    // On a rig, the distance is kept in world space and the local position follows.
    SceneObject* rig = SceneObject::Create("rig");
    rig->GetTransform().SetPosition({0, 0, -4});
    platform::Transform& mounted = SceneObject::Create("mounted", rig)->GetTransform();
    mounted.SetLocalPosition({0, 3, 8});
    CameraUtils::KeepDistance({0, 0, 0}, mounted, 10);
    EXPECT_EQ(mounted.Position(), (Vector3{0, 6, 8}));
    EXPECT_EQ(mounted.LocalPosition(), (Vector3{0, 6, 12}));
    SceneObject::ResetForTests();
}

TEST(CameraUtils, Distances) {
    EXPECT_EQ(CameraUtils::GetVec2Distance(Vector3{0, 100, 0}, Vector3{3, -5, 4}), 5.0f);
    EXPECT_EQ(CameraUtils::GetVec2Distance(Vector2{0, 0}, Vector2{3, 4}), 5.0f);
    EXPECT_EQ(CameraUtils::GetVec3Distance({0, 0, 0}, {2, 3, 6}), 7.0f);
}

TEST(CameraUtils, CaseAngleLooksFromTheCameraAtTheTarget) {
    // Camera behind and above the target on -z: heading +z (yaw 0), pitched down 45 degrees.
    const Quaternion q = CameraUtils::CaseAngle({0, 0, 0}, {0, 10, -10}, Quaternion{}, true);
    const Vector3 e = q.EulerAngles();
    EXPECT_NEAR(e.x, 45.0f, 1e-3f);
    EXPECT_NEAR(AngleGap(e.y, 0), 0.0f, 1e-3f);
    EXPECT_NEAR(AngleGap(e.z, 0), 0.0f, 1e-3f);
    // From +x looking towards the target: heading -x (yaw 270); the pitch is kept from the given rotation.
    const Quaternion kept = CameraUtils::CaseAngle({0, 0, 0}, {10, 0, 0}, Quaternion::Euler(30, 0, 0), false);
    const Vector3 k = kept.EulerAngles();
    EXPECT_NEAR(k.x, 30.0f, 1e-3f);
    EXPECT_NEAR(AngleGap(k.y, 270), 0.0f, 1e-3f);
}

TEST(CameraUtils, CasePointByTwoPointOrbitsTheMiddle) {
    // A and B on the x axis; B stands at angle 90 from the centre's +z.
    const Vector3 a{-2, 0, 0}, b{2, 0, 0};
    Vector3 p = CameraUtils::CasePointByTwoPoint(a, b, {0, 7, 0}, 0);
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    EXPECT_EQ(p.y, 7.0f);
    // Equal in x and y: the points are spread to (-1, 0, -1) and (1, 0, 1).
    p = CameraUtils::CasePointByTwoPoint({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 0);
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, 1.0f, 1e-5f);
    // Same ground point, other heights: the centre, not non-finite numbers.
    p = CameraUtils::CasePointByTwoPoint({1, 0, 3}, {1, 5, 3}, {0, 2, 0}, 30);
    EXPECT_EQ(p, (Vector3{1, 2, 3}));
    EXPECT_EQ(CameraUtils::Asin(2.0f), CameraUtils::Asin(1.0f));
    EXPECT_EQ(CameraUtils::Acos(-3.0f), CameraUtils::Acos(-1.0f));
}

TEST(CameraUtils, CircularRandomPositionStaysOnTheRing) {
    platform::EngineRandom::InitState(5);
    for (int i = 0; i < 200; ++i) {
        Vector3 p{10, 4, -10};
        CameraUtils::GetCircularRndPos(p, 2, 3);
        const float r = CameraUtils::GetVec2Distance(p, Vector3{10, 4, -10});
        ASSERT_GE(r, 2.0f - 1e-4f);
        ASSERT_LE(r, 3.0f + 1e-4f);
        ASSERT_EQ(p.y, 4.0f);
    }
}

}  // namespace
}  // namespace tez
