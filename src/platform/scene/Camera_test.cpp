#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Screen.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

using testing::ExpectNearPoint;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class CameraTest : public ::testing::Test {
  protected:
    void TearDown() override {
        SceneObject::ResetForTests();
        Screen::ResetForTests();
    }

    // Perspective, a right angle from top to bottom (tan 45 = 1), 10 behind the origin.
    static Camera& Perspective(Vector3 position = {0, 0, -10}, Vector3 euler = {}) {
        SceneObject* object = SceneObject::Create("camera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        auto* camera = object->AddComponent<Camera>();
        camera->SetFieldOfView(90);
        return *camera;
    }
};

// Orthographic: screen = centre + world (the UI camera's size makes a world unit a pixel).
// Perspective: x_v = 0.5 + x / (2 z tan(fov / 2) aspect), y_v = 0.5 + y / (2 z tan(fov / 2)).
TEST_F(CameraTest, WorldPointsOnTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        bool ui;  // the UI camera, else the perspective one
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {"UI camera, landscape, centre", 1920, 1080, true, {0, 0, 0}, {960, 540, 100}},
        {"UI camera, landscape, top-left corner", 1920, 1080, true, {-960, 540, 0}, {0, 1080, 100}},
        {"UI camera, landscape, inside", 1920, 1080, true, {100, -200, 50}, {1060, 340, 150}},
        {"UI camera, portrait, centre", 1080, 1920, true, {0, 0, 0}, {540, 960, 100}},
        {"UI camera, portrait, top-left corner", 1080, 1920, true, {-540, 960, 0}, {0, 1920, 100}},
        {"UI camera, portrait, inside", 1080, 1920, true, {100, -200, 0}, {640, 760, 100}},
        {"perspective, landscape, centre", 1920, 1080, false, {0, 0, 0}, {960, 540, 10}},
        {"perspective, landscape, up", 1920, 1080, false, {0, 5, 0}, {960, 810, 10}},
        {"perspective, landscape, right and far", 1920, 1080, false, {10, 0, 10}, {1230, 540, 20}},
        {"perspective, portrait, up", 1080, 1920, false, {0, 5, 0}, {540, 1440, 10}},
        {"perspective, portrait, right and far", 1080, 1920, false, {10, 0, 10}, {1020, 960, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        Camera& camera = c.ui ? testing::MakeUiCamera() : Perspective();
        ExpectNearPoint(camera.WorldToScreenPoint(c.world), c.screen);
        const Vector3 viewport = camera.WorldToViewportPoint(c.world);
        ExpectNearPoint(viewport, {c.screen.x / c.width, c.screen.y / c.height, c.screen.z}, 1e-5f);
        ExpectNearPoint(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNearPoint(camera.ViewportToWorldPoint(viewport), c.world);
        SceneObject::Destroy(camera.Object());
    }
}

TEST_F(CameraTest, PlacementViewportAndRays) {
    // Turned a quarter about y, the camera looks along +x.
    Camera& turned = Perspective({0, 0, 0}, {0, 90, 0});
    ExpectNearPoint(turned.WorldToScreenPoint({10, 0, 0}), {960, 540, 10});
    const Ray forward = turned.ScreenPointToRay({960, 540});
    ExpectNearPoint(forward.direction, {1, 0, 0}, 1e-5f);
    ExpectNearPoint(forward.origin, {0.3f, 0, 0}, 1e-5f);

    // Drawing the right half of the screen only.
    Camera& half = testing::MakeUiCamera();
    half.SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(half.PixelRect(), (Rect{960, 0, 960, 1080}));
    EXPECT_FLOAT_EQ(half.Aspect(), 960.0f / 1080.0f);
    ExpectNearPoint(half.WorldToScreenPoint({0, 0, 0}), {1440, 540, 100});
    const Ray along = half.ScreenPointToRay({1440, 1080});
    ExpectNearPoint(along.direction, {0, 0, 1}, 1e-5f);
    ExpectNearPoint(along.origin, {0, 540, -99.7f});

    // The pixel rectangle follows the screen on each read.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(half.PixelRect(), (Rect{540, 0, 540, 1920}));
}

TEST_F(CameraTest, DegenerateViewsGiveFiniteValues) {
    Camera& perspective = Perspective();
    // A point in the camera's own plane maps to the centre.
    ExpectNearPoint(perspective.WorldToViewportPoint({3, 4, -10}), {0.5f, 0.5f, 0});
    Camera& flat = testing::MakeUiCamera();
    flat.SetOrthographicSize(0);
    ExpectNearPoint(flat.WorldToViewportPoint({3, 4, 0}), {0.5f, 0.5f, 100});
    perspective.SetFieldOfView(0);
    EXPECT_GT(perspective.FieldOfView(), 0.0f);
    perspective.SetFieldOfView(std::nanf(""));
    EXPECT_GT(perspective.FieldOfView(), 0.0f);
    Screen::SetSize(0, 0);
    for (Camera* camera : {&perspective, &flat}) {
        EXPECT_TRUE(Finite(camera->WorldToScreenPoint({3, 4, 5})));
        EXPECT_TRUE(Finite(camera->ScreenToWorldPoint({3, 4, 5})));
        EXPECT_TRUE(Finite(camera->ScreenPointToRay({3, 4}).direction));
    }
}

}  // namespace
}  // namespace tez::platform
