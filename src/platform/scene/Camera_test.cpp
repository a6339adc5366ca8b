/*
 * Checks camera mapping against pixel positions worked out by hand, then by round trips through
 * turned and tilted cameras, and checks rendering by stepping the engine and reading texels back.
 * The mapping tests set the screen size where a case depends on it and compare within a tolerance.
 * The rendering tests start from a reset engine, because they count frames, cameras and temporary
 * targets that earlier tests could have left behind.
 */
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

using testing::ExpectNearPoint;

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class CameraTest : public ::testing::Test {
  protected:
    // Perspective, a right angle from top to bottom (tan 45 = 1), 10 behind the origin.
    static Camera& Perspective(Vector3 position = {0, 0, -10}, Vector3 euler = {}) {
        // The near plane is left at its default of 0.3, which the ray origins expected below
        // depend on.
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
    // The UI camera stands 100 behind world z 0, hence z 100, or 150 for a point at z 50. For
    // "right and far" the point is 20 ahead: in landscape 10 / (2 * 20 * 16/9) = 0.140625, and
    // 0.640625 * 1920 = 1230. In portrait the aspect is 0.5625, so the same point lies 0.4444 from
    // the centre, at 0.9444 * 1080 = 1020.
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
        // Set before the camera is made, since the UI camera's size goes with the height of the
        // screen.
        Screen::SetSize(c.width, c.height);
        Camera& camera = c.ui ? testing::MakeUiCamera() : Perspective();
        ExpectNearPoint(camera.WorldToScreenPoint(c.world), c.screen);
        const Vector3 viewport = camera.WorldToViewportPoint(c.world);
        // Dividing by the screen size is enough here because both cameras draw the whole screen;
        // with a smaller viewport rectangle its corner would have to be subtracted first.
        ExpectNearPoint(viewport, {c.screen.x / c.width, c.screen.y / c.height, c.screen.z}, 1e-5f);
        ExpectNearPoint(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNearPoint(camera.ViewportToWorldPoint(viewport), c.world);
        // Each case makes its own camera, so the old one goes before the next.
        SceneObject::Destroy(camera.Object());
    }
}

TEST_F(CameraTest, PlacementViewportAndRays) {
    // Turned a quarter about y, the camera looks along +x.
    Camera& turned = Perspective({0, 0, 0}, {0, 90, 0});
    // The point lies 10 straight ahead of the turned camera, so it falls at the centre of a 1920
    // by 1080 screen with z 10.
    ExpectNearPoint(turned.WorldToScreenPoint({10, 0, 0}), {960, 540, 10});
    const Ray forward = turned.ScreenPointToRay({960, 540});
    ExpectNearPoint(forward.direction, {1, 0, 0}, 1e-5f);
    // The ray starts on the near plane, 0.3 along the camera's forward, not at the camera itself.
    ExpectNearPoint(forward.origin, {0.3f, 0, 0}, 1e-5f);

    // Drawing the right half of the screen only.
    Camera& half = testing::MakeUiCamera();
    half.SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(half.PixelRect(), (Rect{960, 0, 960, 1080}));
    EXPECT_FLOAT_EQ(half.Aspect(), 960.0f / 1080.0f);
    // The world origin is at viewport x 0.5 of a rectangle that starts at 960 and is 960 wide: 960
    // + 480 = 1440.
    ExpectNearPoint(half.WorldToScreenPoint({0, 0, 0}), {1440, 540, 100});
    // The top middle of the right half is viewport (0.5, 1). With a half height of 540 that is 540
    // up, and the near plane puts z at -100 + 0.3 = -99.7.
    const Ray along = half.ScreenPointToRay({1440, 1080});
    ExpectNearPoint(along.direction, {0, 0, 1}, 1e-5f);
    ExpectNearPoint(along.origin, {0, 540, -99.7f});

    // The pixel rectangle follows the screen on each read.
    Screen::SetSize(1080, 1920);
    // Half of the new width of 1080, with no call on the camera in between.
    EXPECT_EQ(half.PixelRect(), (Rect{540, 0, 540, 1920}));
}

TEST_F(CameraTest, DegenerateViewsGiveFiniteValues) {
    Camera& perspective = Perspective();
    // A point in the camera's own plane maps to the centre.
    ExpectNearPoint(perspective.WorldToViewportPoint({3, 4, -10}), {0.5f, 0.5f, 0});
    Camera& flat = testing::MakeUiCamera();
    flat.SetOrthographicSize(0);
    // A size of 0 makes both divisors 0, so x and y fall back to 0.5 while z still tells the
    // distance of 100.
    ExpectNearPoint(flat.WorldToViewportPoint({3, 4, 0}), {0.5f, 0.5f, 100});
    // 0 is raised to the lower bound of 0.001 instead of being refused.
    perspective.SetFieldOfView(0);
    EXPECT_GT(perspective.FieldOfView(), 0.0f);
    // NaN is ignored, so the angle stays at 0.001. Had it been stored, the comparison below would
    // fail, since NaN is greater than nothing.
    perspective.SetFieldOfView(std::nanf(""));
    EXPECT_GT(perspective.FieldOfView(), 0.0f);
    // With no pixels the aspect falls back to 1 and screen points map to the viewport's centre, so
    // neither direction divides by 0.
    Screen::SetSize(0, 0);
    for (Camera* camera : {&perspective, &flat}) {
        EXPECT_TRUE(Finite(camera->WorldToScreenPoint({3, 4, 5})));
        EXPECT_TRUE(Finite(camera->ScreenToWorldPoint({3, 4, 5})));
        EXPECT_TRUE(Finite(camera->ScreenPointToRay({3, 4}).direction));
    }
}

}  // namespace
}  // namespace tez::platform

namespace tez::platform {
namespace {

class CameraRenderTest : public ::testing::Test {
  protected:
    // Without the reset, cameras left by other tests would show up in allCameras and render in the
    // steps below.
    CameraRenderTest() { Engine::ResetForTests(); }
};

// World to screen and back through every kind of camera and placement returns the point.
TEST_F(CameraRenderTest, ProjectionRoundTrips) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position, euler;
        Vector3 world;
    };
    // The expected value is the input point itself, so no pixel positions are needed and any angle
    // can be tried. The tilted cases would show a rotation applied in the wrong order or not
    // inverted, which the straight ones can't.
    const Case cases[] = {
        {"perspective, straight", false, {0, 0, -10}, {}, {3, -2, 5}},
        {"perspective, board view from above", false, {0, 20, -15}, {50, 0, 0}, {4, 0, 6}},
        {"perspective, turned and rolled", false, {5, 5, 5}, {10, 200, 30}, {-3, 1, -8}},
        {"orthographic, straight", true, {0, 0, -10}, {}, {300, -200, 40}},
        {"orthographic, looking down", true, {0, 50, 0}, {90, 0, 0}, {12, 0, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = SceneObject::Create("camera");
        object->GetTransform().SetPosition(c.position);
        object->GetTransform().SetEulerAngles(c.euler);
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(c.orthographic);
        // Set for every case, though the perspective ones don't use it; they keep the default
        // angle of 60 degrees.
        camera->SetOrthographicSize(540);
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNearPoint(camera->ScreenToWorldPoint(screen), c.world, 1e-3f);
        const Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNearPoint(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f);
        // Checks the pixel step alone: taking the rectangle off the screen point must give the
        // viewport point again.
        ExpectNearPoint(camera->ScreenToViewportPoint(screen), viewport, 1e-5f);
        // The screen ray through the point passes through it.
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        const Vector3 toPoint = c.world - ray.origin;
        // The direction has length 1, so this dot product is the distance along the ray to the
        // place nearest the point. That place equals the point only if the ray's line passes
        // through it.
        const float along = Vector3::Dot(toPoint, ray.direction);
        ExpectNearPoint(ray.origin + ray.direction * along, c.world, 1e-3f);
        SceneObject::Destroy(object);
    }
}

TEST_F(CameraRenderTest, PostRenderHookOncePerFrameWithSourceAndDestination) {
    Screen::SetSize(200, 100);
    SceneObject* object = SceneObject::Create("blur camera");
    auto* camera = object->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({1, 0, 0, 1});
    // A size unlike the screen's, so the hook's 200 by 100 shows that the source is the camera's
    // own frame and not the target.
    auto target = RenderTarget::Create(50, 25, 0);
    camera->SetTargetTexture(target);
    struct Seen {
        int width, height;
        Color centre;
        RenderTarget* destination;
    };
    std::vector<Seen> seen;
    // Only records what it is given and copies nothing, which the check on the target further down
    // relies on.
    Hook hook = camera->AddPostRenderHook([&seen](RenderTarget& source, RenderTarget* destination) {
        seen.push_back({source.width(), source.height(),
                        source.TexelForDraw(source.width() / 2, source.height() / 2), destination});
    });
    Engine::Step(3);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.width, 200);
        EXPECT_EQ(s.height, 100);
        // The centre texel is the background colour, so the frame had been cleared before the hook
        // was called.
        EXPECT_EQ(s.centre, (Color{1, 0, 0, 1}));
        EXPECT_EQ(s.destination, target.get());
    }
    // With a hook the picture reaches the destination only if the hook puts it there.
    EXPECT_EQ(target->TexelForDraw(25, 12), Color::Clear());
    EXPECT_EQ(camera->renderedFrames(), 3);

    // A camera that disables itself in its hook renders once more only (the blurred backdrop).
    hook = camera->AddPostRenderHook([camera](RenderTarget&, RenderTarget*) { camera->SetEnabled(false); });
    Engine::Step(3);
    // The first of the three frames renders and disables the camera, and the other two leave it
    // out: 3 + 1 = 4.
    EXPECT_EQ(camera->renderedFrames(), 4);
    // Without hooks its frame goes to its target, and cameras render lowest depth first.
    hook.Reset();
    // Needed because the hook above left the camera disabled.
    camera->SetEnabled(true);
    std::vector<const char*> order;
    // Made before the other one but with the greater depth, so creation order would give front,
    // back, and only sorting by depth gives back, front.
    auto* front = SceneObject::Create("front")->AddComponent<Camera>();
    front->SetDepth(5);
    Hook frontHook =
        front->AddPostRenderHook([&order](RenderTarget&, RenderTarget*) { order.push_back("front"); });
    auto* back = SceneObject::Create("back")->AddComponent<Camera>();
    back->SetDepth(-1);
    Hook backHook =
        back->AddPostRenderHook([&order](RenderTarget&, RenderTarget*) { order.push_back("back"); });
    seen.clear();
    Engine::Step();
    EXPECT_EQ(order, (std::vector<const char*>{"back", "front"}));
    // The first camera has no hook now, so Render itself copied the red frame into the smaller
    // target.
    EXPECT_EQ(target->TexelForDraw(25, 12), (Color{1, 0, 0, 1}));
    // Every temporary frame was given back, whether it went through a hook or was copied.
    EXPECT_EQ(RenderTarget::TemporaryInUse(), 0);
}

// A camera disabled to be rendered by hand: the frame leaves it out, Render draws it once.
TEST_F(CameraRenderTest, ByHandRenderOfADisabledCamera) {
    Screen::SetSize(40, 20);
    auto* camera = SceneObject::Create("ui camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 1, 0, 1});
    auto target = RenderTarget::Create(40, 20, 0);
    camera->SetTargetTexture(target);
    camera->SetEnabled(false);
    // The step comes before the render by hand, so the count of 0 shows that the late pass skipped
    // the camera.
    Engine::Step();
    EXPECT_EQ(camera->renderedFrames(), 0);
    // Render doesn't look at the enabled flag; with no hooks, the frame is copied to the target.
    camera->Render();
    EXPECT_EQ(camera->renderedFrames(), 1);
    EXPECT_EQ(target->TexelForDraw(20, 10), (Color{0, 1, 0, 1}));
    EXPECT_EQ(RenderTarget::TemporaryInUse(), 0);
}

TEST_F(CameraRenderTest, MainCameraByTagAndCullingByLayer) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Made first and left untagged, so finding the other camera shows that the tag decides and not
    // the order.
    auto* other = SceneObject::Create("ui")->AddComponent<Camera>();
    SceneObject* tagged = SceneObject::Create("Main Camera");
    tagged->SetTag(Camera::kMainCameraTag);
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    // The untagged camera is still enabled but is not taken as a substitute.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other}));

    // 4104: layers 3 and 12 only.
    main->SetCullingMask(4104);
    for (int layer : {3, 12}) EXPECT_TRUE(main->DrawsLayer(layer));
    // Layers 32 and -1 have no bit in the mask and are turned down by the range test before the
    // shift.
    for (int layer : {0, 5, 11, 31, 32, -1}) EXPECT_FALSE(main->DrawsLayer(layer));
    // The default mask of -1 has all 32 bits set, the sign bit for layer 31 included.
    EXPECT_TRUE(other->DrawsLayer(31));
}

}  // namespace
}  // namespace tez::platform
