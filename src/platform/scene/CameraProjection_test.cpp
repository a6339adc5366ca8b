// The camera's projection matrix, replaced and reset, and its hooks around rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The distance of `point` from the ray's line.
float DistanceFromRay(const Ray& ray, Vector3 point) {
    const Vector3 to = point - ray.origin;
    const Vector3 across = to - ray.direction * Vector3::Dot(to, ray.direction);
    return std::sqrt(Vector3::Dot(across, across));
}

struct CameraProjectionTest : ::testing::Test {
    test::FreshEngine engine;
    CameraProjectionTest() { Screen::SetSize(800, 600); }

    static Camera& Make(Vector3 position) {
        SceneObject* object = SceneObject::Create("camera");
        object->GetTransform().SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(90);
        return *camera;
    }
};

TEST_F(CameraProjectionTest, ALensShiftMovesTheOriginAndItsRayFollows) {
    // At 0.5 / aspect in front of a right-angled view, the view is 1 wide where the origin is.
    Camera& camera = Make({0, 0, -0.5f / (800.0f / 600.0f)});
    const Matrix4x4 standard = camera.projectionMatrix();
    EXPECT_EQ(standard, Matrix4x4::Perspective(90, 800.0f / 600.0f, 0.3f, 1000));
    EXPECT_NEAR(camera.WorldToViewportPoint({}).x, 0.5f, 1e-5);

    camera.SetProjectionMatrix(standard * Matrix4x4::Translate({0.5f, 0, 0}));
    EXPECT_TRUE(camera.HasCustomProjection());
    // Half a view to the side: from the centre to the right edge.
    const Vector3 shifted = camera.WorldToViewportPoint({});
    EXPECT_NEAR(shifted.x, 1.0f, 1e-5);
    EXPECT_NEAR(shifted.y, 0.5f, 1e-5);
    const Vector3 screen = camera.WorldToScreenPoint({});
    EXPECT_NEAR(screen.x, 800, 1e-3);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    EXPECT_LT(DistanceFromRay(ray, {}), 1e-4);
    // And back: the world point at that screen point and depth is the origin.
    const Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-4);

    camera.ResetProjectionMatrix();
    EXPECT_EQ(camera.projectionMatrix(), standard);
    EXPECT_NEAR(camera.WorldToViewportPoint({}).x, 0.5f, 1e-5);
}

TEST_F(CameraProjectionTest, ProjectionsOfDegenerateViewsStayFinite) {
    Camera& camera = Make({0, 0, -10});
    test::LogCapture log;
    camera.SetProjectionMatrix(Matrix4x4{});
    Matrix4x4 broken = Matrix4x4::Identity();
    broken.m[0][0] = NAN;
    camera.SetProjectionMatrix(broken);
    EXPECT_EQ(log.Count(LogType::Warning, "projection matrix"), 2);
    EXPECT_FALSE(camera.HasCustomProjection());

    // A screen of no size, and a point in the camera's own plane, under a replaced projection.
    camera.SetProjectionMatrix(camera.projectionMatrix());
    Screen::SetSize(0, 0);
    EXPECT_TRUE(camera.projectionMatrix().IsFinite());
    for (Vector3 p : {Vector3{}, Vector3{3, 0, -10}, Vector3{1, 2, 3}}) {
        EXPECT_TRUE(Finite(camera.WorldToViewportPoint(p)));
        EXPECT_TRUE(Finite(camera.WorldToScreenPoint(p)));
        EXPECT_TRUE(Finite(camera.ScreenToWorldPoint(p)));
        const Ray ray = camera.ScreenPointToRay({p.x, p.y});
        EXPECT_TRUE(Finite(ray.origin));
        EXPECT_TRUE(Finite(ray.direction));
    }
    camera.ResetProjectionMatrix();
    EXPECT_TRUE(camera.projectionMatrix().IsFinite());
    // Planes at one distance give no depth range, still no NaN.
    camera.SetNearClipPlane(5);
    camera.SetFarClipPlane(5);
    EXPECT_TRUE(camera.projectionMatrix().IsFinite());
}

TEST_F(CameraProjectionTest, PreRenderRunsBeforePostRenderAndFlagsAreKept) {
    Camera& camera = Make({0, 0, -10});
    EXPECT_FALSE(camera.usePhysicalProperties());
    camera.SetUsePhysicalProperties(true);
    EXPECT_TRUE(camera.usePhysicalProperties());
    std::vector<std::string> order;
    Hook post = camera.AddPostRenderHook([&](RenderTarget&, RenderTarget*) { order.push_back("post"); });
    Hook pre = camera.AddPreRenderHook([&] { order.push_back("pre"); });
    Engine::Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "post", "pre", "post"}));
}

}  // namespace
}  // namespace tez::platform
