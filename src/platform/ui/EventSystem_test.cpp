/*
 * Checks the event system from outside: it lays out canvases and images in screen pixels, casts
 * rays or simulates mouse and touch input, and compares the outcome as one string. Hit tests join
 * the names that RaycastAll returns, so a single comparison covers both which elements were hit
 * and in what order. Event tests read the log that the recorder components share, which shows who
 * received which event and when. The log keeps growing across steps, so it is cleared before a
 * step that is to be judged alone. Table-driven cast tests build a canvas per case and destroy it
 * at the end, so cases do not see each other's elements.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/frame/FaultReport.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTesting.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "tests/support/UiInput.h"

namespace tez::platform {
namespace {

using testing::DragRecorder;
using testing::PointerRecorder;
using testing::RecorderBase;

class EventSystemTest : public testing::UiEventTest {
  protected:
    // The log is a static shared by all recorders, so emptying it here gives each test of this
    // fixture a clean start.
    EventSystemTest() { RecorderBase::log.clear(); }

    // Casts afresh on each call and writes every name followed by a space. No hit therefore gives
    // "", and an expected string must end with a space, as in "high5 lowSecond lowFirst ".
    static std::string HitNames(Vector2 at) {
        std::string out;
        for (const RaycastResult& hit : EventSystem::RaycastAll(at))
            out += hit.gameObject.Get()->Name() + " ";
        return out;
    }
    // Uses the same format as HitNames, one space after each entry. It does not clear the log, so
    // a later call also returns the earlier entries.
    static std::string Log() {
        std::string out;
        for (const std::string& line : RecorderBase::log) out += line + " ";
        return out;
    }
};

// The images overlap on purpose, so each probe point shows another part of the ordering. Boxes
// made by AddBox carry no graphic and so never show up as hits themselves.
TEST_F(EventSystemTest, HitsComeTopmostFirstByCanvasOrderThenHierarchy) {
    Canvas& high = OverlayCanvas("high", 5);
    Canvas& low = OverlayCanvas("low", 3);
    AddImage(*low.Object(), "lowFirst", {0, 0, 400, 400});
    AddImage(*low.Object(), "lowSecond", {0, 0, 400, 400});
    AddImage(*high.Object(), "high5", {100, 100, 400, 400});
    // A nested canvas with its own order above both; one without draws with its parent.
    SceneObject& nested = AddBox(*low.Object(), "nested", {0, 0, 800, 600});
    // Without the override this canvas would draw with its parent, as "inline" does below. With
    // it, order 9 lifts nested9 over high5 although its parent canvas has only order 3.
    nested.AddComponent<Canvas>()->SetOverrideSorting(true);
    nested.GetComponent<Canvas>()->SetSortingOrder(9);
    AddImage(nested, "nested9", {0, 0, 200, 200});
    SceneObject& inline_ = AddBox(*high.Object(), "inline", {0, 0, 800, 600});
    inline_.AddComponent<Canvas>();
    AddImage(inline_, "inlineInHigh", {0, 0, 200, 200});
    // The lowest order of all, -10, still comes out first because the sorting layer is compared
    // before the order.
    Canvas& top = OverlayCanvas("top", -10);
    top.SetSortingLayerName("TopCanvasLayer");
    AddImage(*top.Object(), "topLayer", {150, 150, 10, 10});
    Canvas::ForceUpdateCanvases();

    // (155, 155) lies in all six images: the layer puts topLayer first, order 9 comes next, then
    // the two images of order 5 with the later in the hierarchy first, then the two of order 3
    // likewise.
    EXPECT_EQ(HitNames({155, 155}), "topLayer nested9 inlineInHigh high5 lowSecond lowFirst ");
    EXPECT_EQ(HitNames({300, 300}), "high5 lowSecond lowFirst ");
    EXPECT_EQ(HitNames({50, 50}), "nested9 inlineInHigh lowSecond lowFirst ");
    // Only the plain boxes reach (700, 50), since no image extends past x = 500.
    EXPECT_EQ(HitNames({700, 50}), "");
    const auto hits = EventSystem::RaycastAll({300, 300});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].sortingOrder, 5);
    // The index is the hit's place in the sorted result, so the last of three hits has 2.
    EXPECT_EQ(hits[2].index, 2);
}

// Each case changes one thing about "top" or the objects above it and probes one point. "holder"
// covers 100 to 250 on both axes and "top", 200 wide, covers 100 to 300. So (200, 200) is inside
// both, while (280, 280) is inside "top" but outside "holder", which is where a mask on the holder
// makes a difference.
TEST_F(EventSystemTest, WhatBlocksOrLetsThroughAHit) {
    // A half-transparent sprite: its left column clear, its right one opaque.
    auto texture = Texture2D::Create(2, 1);
    texture->SetPixel(0, 0, {1, 1, 1, 0});
    texture->SetPixel(1, 0, {1, 1, 1, 1});
    texture->Apply();
    auto halfClear = Sprite::Whole(texture);

    // The objects a case may change. The members are references, so setup acts on the live scene
    // and not on copies.
    struct Fixture {
        SceneObject& outer;
        SceneObject& holder;
        Image& top;
    };
    struct Case {
        const char* name;
        std::function<void(Fixture&)> setup;
        Vector2 at;
        // Whether "top" is expected in front of "back". The image "back" is expected in either
        // case.
        bool topHit;
    };
    const Case cases[] = {
        {"plain", [](Fixture&) {}, {200, 200}, true},
        {"not a raycast target", [](Fixture& f) { f.top.SetRaycastTarget(false); }, {200, 200}, false},
        {"inactive", [](Fixture& f) { f.top.Object()->SetActive(false); }, {200, 200}, false},
        {"disabled", [](Fixture& f) { f.top.SetEnabled(false); }, {200, 200}, false},
        {"group that lets hits through",
         [](Fixture& f) { f.holder.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {200, 200},
         false},
        {"blocking group at alpha 0 still blocks",
         [](Fixture& f) { f.holder.AddComponent<CanvasGroup>()->SetAlpha(0); },
         {200, 200},
         true},
        {"blocking inner group under a group that lets through",
         [](Fixture& f) {
             // The outer group lets hits through and the inner one, still blocking, does not win
             // them back: a single group on the way up that does not block is enough to lose the
             // hit.
             f.outer.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             f.holder.AddComponent<CanvasGroup>()->SetAlpha(0);
         },
         {200, 200},
         false},
        {"inner group ignoring the one above that lets through",
         [](Fixture& f) {
             f.outer.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             auto* inner = f.holder.AddComponent<CanvasGroup>();
             inner->SetAlpha(0);
             // Ignoring the parent groups ends the walk at the inner group, so the outer group's
             // setting no longer counts and the hit returns.
             inner->SetIgnoreParentGroups(true);
         },
         {200, 200},
         true},
        {"inside a stencil mask",
         [](Fixture& f) {
             // The holder's own image is there for the mask to work with. It is no raycast target,
             // as otherwise "holder" would appear in the hit names as well.
             f.holder.AddComponent<Image>()->SetRaycastTarget(false);
             f.holder.AddComponent<Mask>();
         },
         {200, 200},
         true},
        {"outside a stencil mask",
         [](Fixture& f) {
             f.holder.AddComponent<Image>()->SetRaycastTarget(false);
             f.holder.AddComponent<Mask>();
         },
         {280, 280},
         false},
        {"a disabled mask clips nothing",
         [](Fixture& f) {
             f.holder.AddComponent<Image>()->SetRaycastTarget(false);
             f.holder.AddComponent<Mask>()->SetEnabled(false);
         },
         {280, 280},
         true},
        {"outside a rectangle mask",
         [](Fixture& f) { f.holder.AddComponent<RectMask2D>(); },
         {280, 280},
         false},
        {"clear half of a sprite with a threshold",
         [&](Fixture& f) {
             // The two-pixel sprite is stretched over 100 to 300, so its clear pixel covers x from
             // 100 to 200 and its opaque one from 200 to 300. The probe at x = 150 meets alpha 0,
             // below 0.5, and the one at x = 250 meets alpha 1.
             f.top.SetSprite(halfClear);
             f.top.SetAlphaHitTestMinimumThreshold(0.5f);
         },
         {150, 200},
         false},
        {"opaque half of a sprite with a threshold",
         [&](Fixture& f) {
             f.top.SetSprite(halfClear);
             f.top.SetAlphaHitTestMinimumThreshold(0.5f);
         },
         {250, 200},
         true},
        {"clear half without a threshold", [&](Fixture& f) { f.top.SetSprite(halfClear); }, {150, 200}, true},
        {"turned half round with its parent",
         [](Fixture& f) {
             // The holder turns about its pivot, its bottom-left corner at (100, 100). "top" then
             // covers -100 to 100 on both axes, so it is hit at (50, 50) and no longer at (200,
             // 200).
             f.holder.GetTransform().SetLocalEulerAngles({0, 0, 180});
         },
         {50, 50},
         true},
        {"where it was before the turn",
         [](Fixture& f) {
             f.holder.GetTransform().SetLocalEulerAngles({0, 0, 180});
         },
         {200, 200},
         false},
        {"scaled down with its parent",
         [](Fixture& f) {
             // Halving about the pivot at (100, 100) shrinks "top" from 100..300 to 100..200,
             // which puts 190 inside and 210 outside.
             f.holder.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
         },
         {190, 190},
         true},
        {"outside once scaled down",
         [](Fixture& f) {
             f.holder.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
         },
         {210, 210},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = OverlayCanvas("canvas");
        // Covers the whole screen behind everything else, so a case that loses "top" must still
        // report "back". This tells a blocked element from a cast that found nothing at all.
        AddImage(*canvas.Object(), "back", {0, 0, 800, 600});
        SceneObject& outer = AddBox(*canvas.Object(), "outer", {0, 0, 800, 600});
        SceneObject& holder = AddBox(outer, "holder", {100, 100, 150, 150});
        Image& top = AddImage(holder, "top", {0, 0, 200, 200});
        Fixture f{outer, holder, top};
        c.setup(f);
        EXPECT_EQ(HitNames(c.at), c.topHit ? "top back " : "back ");
        // The next case builds objects with the same names, and a canvas left behind would add its
        // own hits to that case.
        SceneObject::Destroy(canvas.Object());
    }
}

// The same pixel placement must hold when the canvas is seen through a camera: the corner image
// ends at x = 100, so 50 hits and 150 misses. The click then shows that simulated input takes the
// same route, with Select sent between the press and the release.
TEST_F(EventSystemTest, HitsThroughTheCanvasCamera) {
    Camera& camera = testing::MakeUiCamera();
    Canvas& canvas = OverlayCanvas("canvas");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    Canvas::ForceUpdateCanvases();
    AddImage(*canvas.Object(), "corner", {0, 0, 100, 100}).Object()->AddComponent<PointerRecorder>();
    EXPECT_EQ(HitNames({50, 50}), "corner ");
    EXPECT_EQ(HitNames({150, 50}), "");
    test::Click("canvas/corner");
    EXPECT_EQ(Log(), "corner.PointerDown corner.Select corner.PointerUp corner.PointerClick ");
}

// A cast keeps every element's placement; a change made after it moves what the next cast hits.
// The button (100 x 100) starts at (100, 100) inside a holder at the screen's corner.
TEST_F(EventSystemTest, HitsFollowChangesMadeAfterACast) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& holder, SceneObject& button, SceneObject& other)> change;
        // A negative x marks a case in which the button must not be hit anywhere, here because its
        // holder is destroyed.
        Vector2 hitAt;  // where the button is hit after the change; (150, 150) is where it was
    };
    const Case cases[] = {
        {"holder moved",
         [](SceneObject& h, SceneObject&, SceneObject&) {
             // The button keeps its offset of 100 inside the holder, so moving the holder by 300
             // puts it at x 400 to 500.
             RectTransform::Of(h).SetAnchoredPosition({300, 0});
         },
         {450, 150}},
        {"holder scaled",
         [](SceneObject& h, SceneObject&, SceneObject&) {
             // Scaling by 3 from the corner at (0, 0) takes the button from 100..200 to 300..600
             // on both axes.
             h.GetTransform().SetLocalScale({3, 3, 1});
         },
         {450, 450}},
        {"button moved to another holder",
         [](SceneObject&, SceneObject& b, SceneObject& o) { b.SetParent(&o, false); },
         {550, 150}},
        {"button anchored to the holder's top",
         [](SceneObject&, SceneObject& b, SceneObject&) {
             // The anchor moves to the top of the 400 high holder while the offset of 100 stays,
             // so the button spans y from 500 to 600, above the holder itself.
             RectTransform::Of(b).SetAnchors({0, 1});
         },
         {150, 550}},
        {"holder destroyed",
         [](SceneObject& h, SceneObject&, SceneObject&) { SceneObject::Destroy(&h); },
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = OverlayCanvas("canvas");
        SceneObject& holder = AddBox(*canvas.Object(), "holder", {0, 0, 400, 400});
        SceneObject& other = AddBox(*canvas.Object(), "other", {400, 0, 400, 400});
        SceneObject& button = *AddImage(holder, "button", {100, 100, 100, 100}).Object();
        // This cast has to come before the change: it makes the system work out the placements
        // that the change must then invalidate.
        ASSERT_EQ(HitNames({150, 150}), "button ");
        c.change(holder, button, other);
        // The old point must miss afterwards, unless the new hit point lies within the button's
        // old square, 100 to 200 on both axes.
        const bool stays = c.hitAt.x >= 100 && c.hitAt.x <= 200 && c.hitAt.y >= 100 && c.hitAt.y <= 200;
        if (!stays) EXPECT_EQ(HitNames({150, 150}), "");
        if (c.hitAt.x >= 0) EXPECT_EQ(HitNames(c.hitAt), "button ");
        SceneObject::Destroy(canvas.Object());
    }
}

// The button answers presses and its parent list answers drags, so one gesture shows which of the
// two wins. At the default threshold of 10 pixels a move of 9.9 is still a click, while exactly 10
// starts a drag and the click is lost.
TEST_F(EventSystemTest, ClickOrDragByTheThreshold) {
    Canvas& canvas = OverlayCanvas("canvas");
    SceneObject& list = AddBox(*canvas.Object(), "list", {0, 0, 800, 600});
    list.AddComponent<DragRecorder>();
    Image& button = AddImage(list, "button", {100, 100, 100, 100});
    button.Object()->AddComponent<PointerRecorder>();
    // Selected already, so the presses below select nothing new.
    EventSystem::SetSelectedGameObject(button.Object());
    struct Case {
        float moved;
        const char* expected;
    };
    const Case cases[] = {
        {0, "button.PointerDown button.PointerUp button.PointerClick "},
        {9.9f, "button.PointerDown button.PointerUp button.PointerClick "},
        {10, "button.PointerDown list.BeginDrag button.PointerUp list.Drag list.EndDrag "},
        {60, "button.PointerDown list.BeginDrag button.PointerUp list.Drag list.EndDrag "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // Also drops the Select entry made by the setup above, and the previous case's events.
        RecorderBase::log.clear();
        test::PressAt({150, 150});
        test::MoveTo({150 + c.moved, 150});
        test::Release();
        EXPECT_EQ(Log(), c.expected);
    }
    // With a threshold of 0 the drag starts on the first movement. The drag in two steps then
    // shows one BeginDrag, a Drag for each step and one EndDrag.
    EventSystem::SetPixelDragThreshold(0);
    RecorderBase::log.clear();
    test::Drag("canvas/list/button", {0, 20}, 2);
    EXPECT_EQ(Log(), "button.PointerDown list.BeginDrag button.PointerUp list.Drag list.Drag list.EndDrag ");
}

TEST_F(EventSystemTest, EventsReachTheElementThatAnswersThem) {
    Canvas& canvas = OverlayCanvas("canvas");
    SceneObject& panel = AddBox(*canvas.Object(), "panel", {0, 0, 400, 600});
    panel.AddComponent<PointerRecorder>();
    AddImage(panel, "icon", {10, 10, 100, 100});
    AddImage(*canvas.Object(), "other", {500, 0, 300, 600}).Object()->AddComponent<PointerRecorder>();

    // The icon has no handlers: its nearest answering ancestor gets the events and is selected
    // by the press.
    test::Click("canvas/panel/icon");
    EXPECT_EQ(Log(), "panel.PointerDown panel.Select panel.PointerUp panel.PointerClick ");
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &panel);
    const PointerRecorder& recorder = *panel.GetComponent<PointerRecorder>();
    // The event keeps what was really hit, the icon, although the panel's handler received it.
    EXPECT_EQ(recorder.last.pointerCurrentRaycast.gameObject.Get()->Name(), "icon");
    EXPECT_EQ(recorder.last.rawPointerPress.Get()->Name(), "icon");

    // Released over another element: the press is let go without a click.
    RecorderBase::log.clear();
    test::PressAt({50, 50});
    test::MoveTo({600, 50});
    test::Release();
    EXPECT_EQ(Log(), "panel.PointerDown panel.PointerUp ");

    // A press on nothing drops the selection; a second quick click counts 2.
    RecorderBase::log.clear();
    // x = 450 falls in the gap between the panel, which ends at 400, and "other", which starts at
    // 500.
    test::ClickAt({450, 50});
    EXPECT_EQ(Log(), "panel.Deselect ");
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
    test::Click("canvas/other");
    test::Click("canvas/other");
    EXPECT_EQ(panel.Parent()->FindChild("other")->GetComponent<PointerRecorder>()->last.clickCount, 2);

    // Touches make the same events.
    RecorderBase::log.clear();
    // Finger down and finger up are stepped separately so that press and release fall in different
    // frames. "other" was selected by the clicks above, hence its Deselect first.
    Input::TouchDown(0, {50, 50});
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_EQ(Log(), "other.Deselect panel.PointerDown panel.Select panel.PointerUp panel.PointerClick ");

    // The wheel scrolls what is under the mouse.
    SceneObject& list = AddBox(*canvas.Object(), "list", {0, 0, 800, 100});
    list.AddComponent<DragRecorder>();
    // The list has no graphic of its own, so this row is what the pointer hits, and the wheel
    // event goes up from it to the list.
    AddImage(list, "row", {0, 0, 800, 100});
    RecorderBase::log.clear();
    Input::SetMousePosition({300, 50});
    Input::AddMouseScroll({0, -1});
    Engine::Step();
    EXPECT_EQ(Log(), "list.Scroll ");
    EXPECT_EQ(list.GetComponent<DragRecorder>()->last.scrollDelta, (Vector2{0, -1}));
}

TEST_F(EventSystemTest, AThrowingHandlerEndsOnlyItsEvent) {
    std::vector<std::string> faults;
    FaultReport::SetSink([&](const std::string& text) { faults.push_back(text); });
    Canvas& canvas = OverlayCanvas("canvas");
    Image& button = AddImage(*canvas.Object(), "button", {0, 0, 100, 100});
    // Components are called in the order they were added, so the throwing recorder runs first and
    // the second one shows what is skipped. It throws before it writes to the log, so no
    // PointerDown entry appears.
    button.Object()->AddComponent<PointerRecorder>()->throwOn = {EventKind::PointerDown};
    button.Object()->AddComponent<PointerRecorder>();

    test::Click("canvas/button");
    // The second recorder's down is skipped with the first's; the up and the click still come.
    EXPECT_EQ(Log(),
              "button.Select button.Select button.PointerUp button.PointerUp button.PointerClick "
              "button.PointerClick ");
    ASSERT_EQ(faults.size(), 1u);
    // The text joins the handler's name, the object's name and the exception's message.
    EXPECT_EQ(faults[0], "OnPointerDown on button: handler failed");
    FaultReport::SetSink({});
}

}  // namespace
}  // namespace tez::platform
