/*
 * Drives real pointer input through two nested scroll views, a horizontal list inside a vertical
 * one, and checks how far each content moves. The fixture builds both lists, and the inner one's
 * callbacks write a snapshot of both to the log. The tests vary dragThrough, what lies under the
 * pointer, the kind of event and the back gesture's hold.
 */
#include "ui/controls/TezScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTesting.h"
#include "tests/support/UiInput.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/InputManager.h"

namespace tez {
namespace {

using platform::RectTransform;
using platform::SceneObject;

// An outer vertical list 200 x 200 at (100, 100) holding an inner horizontal list over its whole
// area; both columns are longer than their views and start at the top.
class TezScrollRectTest : public platform::testing::UiEventTest {
  protected:
    TezScrollRectTest() {
        // With no threshold to cross, the drag counts from its first pixel.
        platform::EventSystem::SetPixelDragThreshold(0);
        platform::Canvas& canvas = OverlayCanvas("canvas");
        outerView = &AddBox(*canvas.Object(), "outer", {100, 100, 200, 200});
        // The graphic makes the view a raycast hit; PassEvent finds other lists only among the
        // hits.
        outerView->AddComponent<platform::Image>();
        outer = MakeScroll(*outerView, {200, 800}, false, true);
        // The outer content is 800 high and shows its top 200, so y = 600 puts the inner list
        // exactly there (600 + 200 = 800).
        innerView = &AddBox(*outerView->FindChild("content"), "inner", {0, 600, 200, 200});
        innerView->AddComponent<platform::Image>();
        inner = MakeScroll(*innerView, {800, 200}, true, false);
        inner->dragBeginAction = [this] { Record("begin"); };
        inner->dragEndAction = [this] { Record("end"); };
        platform::Engine::Step();
    }
    // The flag is static and would otherwise hold the lists still in the next test.
    ~TezScrollRectTest() override { InputManager::disModClick = false; }

    static TezScrollRect* MakeScroll(SceneObject& view, platform::Vector2 size, bool horizontal,
                                     bool vertical) {
        RectTransform& content = RectTransform::Of(*SceneObject::Create("content", &view));
        // Anchored and pivoted at the top left, the content starts at (0, 0); dragging left makes
        // x negative, dragging up makes y positive.
        content.SetAnchors({0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta(size);
        auto* scroll = view.AddComponent<TezScrollRect>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        // Clamped and without inertia, the content follows the pointer and stops at the release,
        // so the distances can be compared exactly.
        scroll->SetMovementType(platform::ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        return scroll;
    }
    // One line per callback: the outer list's y and the inner list's x, cut to whole numbers, with
    // "dragging" after each list that is being dragged at that moment.
    void Record(const char* what) {
        log.push_back(std::string(what) + " outer " + std::to_string(static_cast<int>(Pos(*outer).y)) +
                      (outer->Dragging() ? " dragging" : "") + " inner " +
                      std::to_string(static_cast<int>(Pos(*inner).x)) +
                      (inner->Dragging() ? " dragging" : ""));
    }
    static platform::Vector2 Pos(TezScrollRect& s) { return s.Content()->AnchoredPosition(); }

    // A diagonal drag over the inner list: 60 left, 60 up.
    static void DragInner() { test::Drag("canvas/outer/content/inner", {-60, 60}, 3); }

    SceneObject* outerView = nullptr;
    SceneObject* innerView = nullptr;
    TezScrollRect* outer = nullptr;
    TezScrollRect* inner = nullptr;
    std::vector<std::string> log;
};

TEST_F(TezScrollRectTest, DragThroughMovesTheOuterListTooWithTheCallbacksOnceEach) {
    struct Case {
        const char* name;
        bool dragThrough;
        float outerY;
    };
    const Case cases[] = {{"through", true, 60}, {"not through", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture, so the log and both positions go back to their start.
        log.clear();
        outer->Content()->SetAnchoredPosition({0, 0});
        inner->Content()->SetAnchoredPosition({0, 0});
        inner->SetDragThrough(c.dragThrough);
        DragInner();
        // The inner list takes only the horizontal 60 of the diagonal drag; the vertical 60
        // reaches the outer list only when passed through.
        EXPECT_FLOAT_EQ(Pos(*inner).x, -60);
        EXPECT_FLOAT_EQ(Pos(*outer).y, c.outerY);
        // Each callback once, after the event reached both lists.
        const std::string outerDragging = c.dragThrough ? " dragging" : "";
        // At "begin" the outer list is already dragging, because the event is passed on before the
        // callback; at "end" neither list is.
        EXPECT_EQ(log, (std::vector<std::string>{
                           "begin outer 0" + outerDragging + " inner 0 dragging",
                           "end outer " + std::to_string(static_cast<int>(c.outerY)) + " inner -60"}));
    }
}

TEST_F(TezScrollRectTest, ADragOnAnItemOfTheInnerListReachesEachListOnce) {
    // The item's graphic is the hit under the pointer; the inner list's own is the next hit.
    AddImage(*innerView->FindChild("content"), "item", {0, 0, 800, 200});
    platform::Engine::Step();
    inner->SetDragThrough(true);
    DragInner();
    EXPECT_FLOAT_EQ(Pos(*inner).x, -60);
    EXPECT_FLOAT_EQ(Pos(*outer).y, 60);
    // One "begin" and one "end": a second delivery to the inner list would add more.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TezScrollRectTest, TheWheelIsPassedOnWithTheDrag) {
    inner->SetDragThrough(true);
    outer->SetScrollSensitivity(10);
    platform::Input::SetMousePosition(test::ScreenCentre(*innerView));
    platform::Input::AddMouseScroll({0, -3});
    platform::Engine::Step();
    // Three notches down at a sensitivity of 10 move the outer content up by 30.
    EXPECT_FLOAT_EQ(Pos(*outer).y, 30);
}

TEST_F(TezScrollRectTest, NoListScrollsWhileTheBackGestureDragsTheWindow) {
    // The input manager's back gesture holds, as the controls' registration reads it.
    RegisterUiControls();
    InputManager::disModClick = true;
    inner->SetDragThrough(true);
    EXPECT_FALSE(inner->IsActive());
    DragInner();
    EXPECT_FLOAT_EQ(Pos(*inner).x, 0);
    // The hook is shared by all these scroll views, so the outer list holds still too, although
    // dragThrough is set.
    EXPECT_FLOAT_EQ(Pos(*outer).y, 0);
    InputManager::ReDisModClick();
    EXPECT_TRUE(inner->IsActive());
    // The same drag now moves the list, which shows that the hold alone stopped it before.
    DragInner();
    EXPECT_FLOAT_EQ(Pos(*inner).x, -60);
}

}  // namespace
}  // namespace tez
