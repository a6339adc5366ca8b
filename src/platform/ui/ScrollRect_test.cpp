/*
 * Drives a scroll view with simulated pointer and wheel input and checks where the content ends
 * up. The tests share one list, whose content shows its top at y 0 and its bottom at y 600, since
 * 800 - 200 stays hidden. Where exact positions after a release matter, inertia is off so that
 * nothing coasts on.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTesting.h"
#include "tests/support/UiInput.h"

namespace tez::platform {
namespace {

class ScrollRectTest : public testing::UiEventTest {
  protected:
    // A 200 x 200 view at (100, 100) over a 200 x 800 column whose top is at the view's top.
    template <class T = ScrollRect>
    T& MakeList() {
        Canvas& canvas = OverlayCanvas("canvas");
        SceneObject& view = AddBox(*canvas.Object(), "view", {100, 100, 200, 200});
        view.AddComponent<Image>();
        auto& list = *view.AddComponent<T>();
        RectTransform& content = RectTransform::Of(*SceneObject::Create("content", &view));
        // Anchor and pivot at the top left make the anchored y the distance scrolled down from the
        // top.
        content.SetAnchors({0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta({200, 800});
        list.SetContent(&content);
        list.SetHorizontal(false);
        EventSystem::SetPixelDragThreshold(0);
        Engine::Step();
        return list;
    }
    static float ContentY(ScrollRect& list) { return list.Content()->AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, MovementTypesPastTheTopEdge) {
    using Type = ScrollRect::MovementType;
    // Pulled down 100 past the top: elastic follows (1 - 1 / (100 * 0.55 / 200 + 1)) * 200 = 43.137
    // of it while held, and springs back after the release.
    struct Case {
        Type type;
        float whileHeld;
        float afterRelease;
    };
    const Case cases[] = {
        {Type::Unrestricted, -100, -100},
        {Type::Elastic, -43.137f, 0},
        {Type::Clamped, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ScrollRect& list = MakeList();
        list.SetMovementType(c.type);
        list.SetInertia(false);
        test::PressAt({200, 200});
        for (int i = 1; i <= 4; ++i) test::MoveTo({200, 200 - 25.0f * i});
        EXPECT_NEAR(ContentY(list), c.whileHeld, 1e-3f);
        test::Release();
        // The condition never holds, so the limit of 120 ends the stepping, which leaves the
        // spring time to settle.
        test::StepUntil([] { return false; }, 120);
        EXPECT_NEAR(ContentY(list), c.afterRelease, 0.5f);
        EXPECT_FALSE(list.Dragging());
        // The next case builds a canvas of the same name, so this one has to go first.
        SceneObject::Destroy(SceneObject::Find("canvas"));
    }
}

TEST_F(ScrollRectTest, DragWheelAndNormalisedPosition) {
    ScrollRect& list = MakeList();
    list.SetMovementType(ScrollRect::MovementType::Clamped);
    list.SetInertia(false);
    std::vector<float> reported;
    list.onValueChanged = [&](Vector2 at) { reported.push_back(at.y); };
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1) << "the top shows";

    // Moving up by 150 leaves 450 of the 600 hidden units below the view, and 450 / 600 = 0.75.
    test::Drag("canvas/view", {0, 150}, 3);
    EXPECT_NEAR(ContentY(list), 150, 1e-3f);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.75f, 1e-5f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.75f, 1e-5f);

    list.SetScrollSensitivity(50);
    Input::SetMousePosition({200, 200});
    // The mouse rests over the view, so the wheel reaches it. The -20 changes sign and times 50
    // makes 1000, so 150 would become 1150 and is clamped to 600.
    Input::AddMouseScroll({0, -20});
    Engine::Step();
    EXPECT_NEAR(ContentY(list), 600, 1e-3f) << "clamped at the bottom";
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 1e-5f);

    list.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(list), 300, 1e-3f);
    // Horizontal is off: a sideways drag moves nothing.
    test::Drag("canvas/view", {80, 0}, 2);
    EXPECT_NEAR(list.Content()->AnchoredPosition().x, 0, 1e-5f);
}

// A scroll view of the game's kind: its own activity rule around the engine's.
class GatedScrollRect : public ScrollRect {
  public:
    bool blocked = false;
    int begins = 0;
    // Keeps the base condition, because the base's handlers rely on it for having content.
    bool IsActive() const override { return ScrollRect::IsActive() && !blocked; }
    void OnBeginDrag(PointerEventData& eventData) override {
        ScrollRect::OnBeginDrag(eventData);
        ++begins;
    }
};

TEST_F(ScrollRectTest, OverriddenActivityTestStopsScrolling) {
    auto& list = MakeList<GatedScrollRect>();
    list.blocked = true;
    test::Drag("canvas/view", {0, 100}, 2);
    // The base's OnBeginDrag returned before it set dragging_, so the drag events that followed
    // moved nothing.
    EXPECT_EQ(ContentY(list), 0);
    EXPECT_EQ(list.begins, 1) << "the handler still runs";
    list.blocked = false;
    list.SetInertia(false);
    test::Drag("canvas/view", {0, 100}, 2);
    EXPECT_NEAR(ContentY(list), 100, 1e-3f);
}

TEST_F(ScrollRectTest, InertiaCoastsAndSlowsDown) {
    ScrollRect& list = MakeList();
    // With no edges to act, only the speed left from the drag moves the content after the release.
    list.SetMovementType(ScrollRect::MovementType::Unrestricted);
    test::PressAt({200, 150});
    for (int i = 1; i <= 5; ++i) test::MoveTo({200, 150 + 10.0f * i});
    test::Release();
    const float released = ContentY(list);
    Engine::Step();
    const float first = ContentY(list) - released;
    Engine::Step(10);
    const float later = ContentY(list);
    Engine::Step();
    EXPECT_GT(first, 0);
    EXPECT_LT(ContentY(list) - later, first) << "slower each frame";
    // The speed reaches exactly 0 because the late pass cuts values below 1; decay alone would
    // take far longer.
    test::StepUntil([&] { return list.Velocity() == Vector2{}; });
    EXPECT_EQ(list.Velocity(), Vector2{});
}

}  // namespace
}  // namespace tez::platform
