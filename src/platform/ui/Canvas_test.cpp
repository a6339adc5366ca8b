/*
 * Tests where screen canvases lie, when they notice a new screen size, and how they are sorted.
 * Layout is checked by projecting an element's corners back to pixels, which must give the same
 * result with an overlay, an orthographic and a perspective camera. The sorting tests build small
 * hierarchies and compare roots, effective values and the full draw order, also after a canvas is
 * disabled or a camera destroyed.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiTesting.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

class CanvasTest : public ::testing::Test {
  protected:
    static Canvas& MakeCanvas(const char* name, SceneObject* parent = nullptr) {
        return *SceneObject::Create(name, parent)->AddComponent<Canvas>();
    }

    // The UI camera, or a perspective one (60 degrees) in its place.
    static Camera& MakeCamera(bool orthographic) {
        // Only the projection is changed, so both kinds look from the same place and the canvas
        // center is expected at the same point.
        Camera& camera = testing::MakeUiCamera();
        camera.SetOrthographic(orthographic);
        return camera;
    }
};

// Going through a camera and back costs float precision, so pixels are compared with a small
// tolerance.
void ExpectScreenPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 2e-3f);
    EXPECT_NEAR(actual.y, expected.y, 2e-3f);
}

// Whatever draws it, a screen canvas puts its elements at the same screen pixels.
TEST_F(CanvasTest, ScreenCanvasesPutElementsAtScreenPixels) {
    enum class Drawn { Overlay, UiCamera, PerspectiveCamera };
    struct Case {
        const char* name;
        int width, height;
        Drawn drawn;
        Vector3 canvasCentre;  // in the world
        float canvasScale;
    };
    const Case cases[] = {
        {"overlay, landscape", 1920, 1080, Drawn::Overlay, {960, 540, 0}, 1},
        {"overlay, portrait", 1080, 1920, Drawn::Overlay, {540, 960, 0}, 1},
        {"UI camera, landscape", 1920, 1080, Drawn::UiCamera, {0, 0, 0}, 1},
        {"UI camera, portrait", 1080, 1920, Drawn::UiCamera, {0, 0, 0}, 1},
        // 2 x 100 x tan 30 world units over the screen's height.
        {"perspective camera, landscape", 1920, 1080, Drawn::PerspectiveCamera, {0, 0, 0}, 0.10691673f},
        {"perspective camera, portrait", 1080, 1920, Drawn::PerspectiveCamera, {0, 0, 0}, 0.06014066f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        const float h = static_cast<float>(c.height);
        Canvas& canvas = MakeCanvas("Canvas");
        if (c.drawn != Drawn::Overlay) {
            // Until the camera is set on the next line the canvas is laid out as an overlay;
            // SetWorldCamera then fits it again.
            canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas.SetWorldCamera(&MakeCamera(c.drawn == Drawn::UiCamera));
        }
        const RectTransform& rect = RectTransform::Of(*canvas.Object());
        // The rectangle is measured in pixels whatever draws it; what changes with the camera is
        // the scale.
        EXPECT_EQ(rect.GetRect().Size(), (Vector2{static_cast<float>(c.width), h}));
        EXPECT_NEAR(rect.Position().x, c.canvasCentre.x, 1e-3f);
        EXPECT_NEAR(rect.Position().y, c.canvasCentre.y, 1e-3f);
        EXPECT_NEAR(rect.LossyScale().x, c.canvasScale, 1e-6f);

        RectTransform& element = testing::AddTopLeftElement(*canvas.Object());
        const Camera* camera = canvas.DrawingCamera();
        EXPECT_EQ(camera == nullptr, c.drawn == Drawn::Overlay);
        const auto corners = element.GetWorldCorners();
        // Corner 1 is the top left and corner 3 the bottom right. The element starts 10 pixels
        // from the left and 20 from the top and is 100 x 40, so it ends at x = 110 and 60 below
        // the top.
        ExpectScreenPoint(ScreenPoints::WorldToScreenPoint(camera, corners[1]), {10, h - 20});
        ExpectScreenPoint(ScreenPoints::WorldToScreenPoint(camera, corners[3]), {110, h - 60});
        // The element spans h - 60 to h - 20 in height: h - 40 is inside, h - 70 is below its
        // lower edge.
        EXPECT_TRUE(ScreenPoints::RectangleContainsScreenPoint(element, {60, h - 40}, camera));
        EXPECT_FALSE(ScreenPoints::RectangleContainsScreenPoint(element, {60, h - 70}, camera));
        // Removes this case's canvas and camera, so the next case builds its own in an empty
        // scene.
        SceneObject::ResetForTests();
    }
}

TEST_F(CanvasTest, ScreenChangesAreSeenByTheNextFrame) {
    // Records what a component sees during Update, which comes before the canvas update of the
    // same frame.
    struct Probe : Component {
        Rect safeArea;
        int width = 0;
        void Update() override {
            safeArea = Screen::SafeArea();
            width = Screen::width();
        }
    };
    test::FreshEngine engine;
    Canvas& canvas = MakeCanvas("Canvas");
    auto* probe = canvas.Object()->AddComponent<Probe>();
    RectTransform& element = testing::AddTopLeftElement(*canvas.Object());
    Engine::Step();
    EXPECT_EQ(probe->width, 1920);

    Screen::SetSize(1080, 1920);
    Screen::SetSafeArea({0, 80, 1080, 1740});
    // Changing the screen does not touch the canvas; it keeps its old rectangle until a canvas
    // update runs.
    EXPECT_EQ(RectTransform::Of(*canvas.Object()).GetRect().width, 1920) << "not before the frame";
    Engine::Step();
    EXPECT_EQ(probe->width, 1080);
    EXPECT_EQ(probe->safeArea, (Rect{0, 80, 1080, 1740}));
    EXPECT_EQ(RectTransform::Of(*canvas.Object()).GetRect().Size(), (Vector2{1080, 1920}));
    // The element keeps its distance of 20 from the top, so its corner moves with the new height:
    // 1920 - 20 = 1900.
    ExpectScreenPoint(ScreenPoints::WorldToScreenPoint(nullptr, element.GetWorldCorners()[1]), {10, 1900});

    // Forced outside a frame.
    Screen::SetSize(800, 600);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Of(*canvas.Object()).GetRect().Size(), (Vector2{800, 600}));
}

TEST_F(CanvasTest, NestedCanvasesSortByTheirOwnOrderOnlyWhenOverriding) {
    Canvas& root = MakeCanvas("root");
    root.SetSortingOrder(10);
    Canvas& own = MakeCanvas("own", root.Object());
    own.SetOverrideSorting(true);
    own.SetSortingOrder(3);
    own.SetSortingLayerName("TopCanvasLayer");
    Canvas& inOwn = MakeCanvas("inOwn", own.Object());
    // An order that must have no effect: this canvas does not override, so it draws with the 3 of
    // the one above.
    inOwn.SetSortingOrder(99);
    // The object between the two has no canvas, so the search for a canvas above has to go past
    // it.
    Canvas& inRoot = MakeCanvas("inRoot", SceneObject::Create("plain", root.Object()));

    struct Case {
        const Canvas* canvas;
        bool root;
        int order, layer;
    };
    const Case cases[] = {
        {&root, true, 10, 0}, {&own, false, 3, 1}, {&inOwn, false, 3, 1}, {&inRoot, false, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvas->Object()->Name());
        EXPECT_EQ(c.canvas->IsRootCanvas(), c.root);
        EXPECT_EQ(c.canvas->EffectiveSortingOrder(), c.order);
        EXPECT_EQ(c.canvas->EffectiveSortingLayerValue(), c.layer);
    }
    // The root is the topmost canvas, not the nearest one that overrides.
    EXPECT_EQ(inOwn.RootCanvas(), &root);
    // A nested canvas is not laid over the screen.
    EXPECT_EQ(RectTransform::Of(*inRoot.Object()).GetRect().Size(), (Vector2{100, 100}));

    // Disabled, a canvas above no longer counts.
    root.SetEnabled(false);
    EXPECT_TRUE(inRoot.IsRootCanvas());
}

TEST_F(CanvasTest, DrawOrderByModeLayerOrderAndSceneOrder) {
    Camera& camera = MakeCamera(true);
    // Creation order matters to the tests below, because canvases equal in mode, layer and order
    // keep the order of the scene.
    const auto make = [&](const char* name, RenderMode mode, int order, const char* layer) {
        Canvas& c = MakeCanvas(name);
        c.SetRenderMode(mode);
        if (mode == RenderMode::ScreenSpaceCamera) c.SetWorldCamera(&camera);
        c.SetSortingOrder(order);
        c.SetSortingLayerName(layer);
        return &c;
    };
    Canvas* topOverlay = make("topOverlay", RenderMode::ScreenSpaceOverlay, -5, "TopCanvasLayer");
    Canvas* overlay = make("overlay", RenderMode::ScreenSpaceOverlay, 100, "Default");
    Canvas* game = make("game", RenderMode::ScreenSpaceCamera, 601, "Default");
    Canvas* firstTie = make("firstTie", RenderMode::ScreenSpaceCamera, 1, "Default");
    Canvas* secondTie = make("secondTie", RenderMode::ScreenSpaceCamera, 1, "Default");
    Canvas* top = make("top", RenderMode::ScreenSpaceCamera, 32500, "TopCanvasLayer");
    // Its own mode is still the default overlay, yet it sorts among the camera canvases, because
    // the root's mode decides.
    Canvas* nested = &MakeCanvas("nested", game->Object());
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(602);
    MakeCanvas("follower", game->Object());  // draws with its parent, not on its own
    Canvas* world = make("world", RenderMode::WorldSpace, 0, "Default");
    // All overlays come after the rest, so overlay with order 100 follows top with 32500. Within
    // each half the layer goes first, which is why topOverlay is last in spite of its order of -5.
    const std::vector<Canvas*> expected{world, firstTie, secondTie, game, nested, top, overlay, topOverlay};
    EXPECT_EQ(Canvas::InDrawOrder(), expected);

    // Without their camera the camera canvases draw as overlays.
    SceneObject::Destroy(camera.Object());
    EXPECT_EQ(game->WorldCamera(), nullptr);
    EXPECT_EQ(game->DrawingCamera(), nullptr);
    // Only world is left in the first half. The others now sort together as overlays: Default with
    // 1, 1, 100, 601, 602, then the top layer with -5 and 32500.
    const std::vector<Canvas*> overlays{world, firstTie, secondTie, overlay, game, nested, topOverlay, top};
    EXPECT_EQ(Canvas::InDrawOrder(), overlays);
}

TEST_F(CanvasTest, SortingLayersAreStrict) {
    test::LogCapture log;
    Canvas& canvas = MakeCanvas("Canvas");
    // Moves the canvas off Default first, so that the fallback after the unknown name can be seen.
    canvas.SetSortingLayerName("TopCanvasLayer");
    canvas.SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(canvas.SortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains("no sorting layer named NoSuchLayer"));

    SortingLayers::Add("Effects");
    canvas.SetSortingLayerName("Effects");
    // Default has value 0 and TopCanvasLayer 1, so the added layer comes after both.
    EXPECT_EQ(canvas.SortingLayerValue(), 2);
    // Layer names are unique: adding one that exists throws.
    EXPECT_THROW(SortingLayers::Add("Default"), std::invalid_argument);
}

}  // namespace
}  // namespace tez::platform
