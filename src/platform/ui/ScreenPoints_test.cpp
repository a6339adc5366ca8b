#include "platform/ui/ScreenPoints.h"

#include <gtest/gtest.h>

#include "platform/scene/Screen.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

class ScreenPointsTest : public ::testing::Test {
  protected:
    // A screen-sized canvas at `centre`, with the top-left-pivoted 100 x 40 element at (10, -20)
    // from its top-left corner.
    static RectTransform& CanvasWithElement(Vector3 centre) {
        RectTransform& canvas = RectTransform::Of(*SceneObject::Create("canvas"));
        canvas.SetAnchors({0, 0});
        canvas.SetSizeDelta({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        canvas.SetPosition(centre);
        return testing::AddTopLeftElement(*canvas.Object());
    }
};

// The element's top-left corner is 10 pixels from the screen's left edge and 20 below its top,
// whichever way the canvas is drawn: as an overlay (world = screen pixels) or through the UI
// camera (world = pixels centred on the screen).
TEST_F(ScreenPointsTest, ScreenPointsOfAnElementThroughTheUiCameraAndAsOverlay) {
    struct Case {
        const char* name;
        int width, height;
        bool throughCamera;
    };
    const Case cases[] = {
        {"overlay, landscape", 1920, 1080, false},
        {"UI camera, landscape", 1920, 1080, true},
        {"overlay, portrait", 1080, 1920, false},
        {"UI camera, portrait", 1080, 1920, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const Camera* camera = c.throughCamera ? &testing::MakeUiCamera() : nullptr;
        RectTransform& element = CanvasWithElement(c.throughCamera ? Vector3{} : Vector3{w / 2, h / 2, 0});

        const Vector2 topLeft = ScreenPoints::WorldToScreenPoint(camera, element.GetWorldCorners()[1]);
        EXPECT_NEAR(topLeft.x, 10, 1e-3f);
        EXPECT_NEAR(topLeft.y, h - 20, 1e-3f);
        Vector2 local;
        ASSERT_TRUE(ScreenPoints::ScreenPointToLocalPointInRectangle(element, {60, h - 40}, camera, local));
        EXPECT_NEAR(local.x, 50, 1e-3f);
        EXPECT_NEAR(local.y, -20, 1e-3f);
        Vector3 world;
        ASSERT_TRUE(ScreenPoints::ScreenPointToWorldPointInRectangle(element, {60, h - 40}, camera, world));
        EXPECT_NEAR(world.z, 0, 1e-3f);

        struct Hit {
            Vector2 screen;
            bool inside;
            bool onBorder;  // exact as an overlay; through the camera's arithmetic within rounding
        };
        const Hit hits[] = {
            {{60, h - 40}, true, false},          {{10, h - 20}, true, true},
            {{110, h - 60}, true, true},          {{10.01f, h - 20.01f}, true, false},
            {{109.99f, h - 59.99f}, true, false}, {{9.5f, h - 40}, false, false},
            {{110.5f, h - 40}, false, false},     {{60, h - 19}, false, false},
            {{60, h - 61}, false, false},
        };
        for (const Hit& hit : hits) {
            if (hit.onBorder && c.throughCamera) continue;
            SCOPED_TRACE(::testing::Message() << "(" << hit.screen.x << ", " << hit.screen.y << ")");
            EXPECT_EQ(ScreenPoints::RectangleContainsScreenPoint(element, hit.screen, camera), hit.inside);
        }
        SceneObject::ResetForTests();
    }
}

TEST_F(ScreenPointsTest, PerspectiveCamerasAndDegenerateRectangles) {
    SceneObject* object = SceneObject::Create("camera");
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    // A 20 x 20 board at the origin facing the camera fills 20 / (2 * 10 * tan 45) of the height.
    RectTransform& board = RectTransform::Of(*SceneObject::Create("board"));
    board.SetSizeDelta({20, 20});
    Vector2 local;
    ASSERT_TRUE(ScreenPoints::ScreenPointToLocalPointInRectangle(board, {960, 810}, camera, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
    EXPECT_TRUE(ScreenPoints::RectangleContainsScreenPoint(board, {960, 1080}, camera));
    EXPECT_FALSE(ScreenPoints::RectangleContainsScreenPoint(board, {960, 1081}, camera));

    // Seen edge-on, the plane is never met; `local` stays as it was.
    board.SetLocalEulerAngles({0, 90, 0});
    local = {7, 7};
    EXPECT_FALSE(ScreenPoints::ScreenPointToLocalPointInRectangle(board, {960, 540}, camera, local));
    EXPECT_EQ(local, (Vector2{7, 7}));
    board.SetLocalEulerAngles({});

    // Nothing to hit in a rectangle without area or with a scale of 0.
    board.SetLocalScale({0, 1, 1});
    ASSERT_TRUE(ScreenPoints::ScreenPointToLocalPointInRectangle(board, {960, 540}, camera, local));
    EXPECT_EQ(local.x, 0);
    EXPECT_FALSE(ScreenPoints::RectangleContainsScreenPoint(board, {960, 540}, camera));
    board.SetLocalScale({1, 1, 1});
    board.SetSizeDelta({20, 0});
    EXPECT_FALSE(ScreenPoints::RectangleContainsScreenPoint(board, {960, 540}, camera));
}

}  // namespace
}  // namespace tez::platform
