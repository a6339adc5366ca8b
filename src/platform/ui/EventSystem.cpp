/*
 * Turns each frame's touch or mouse input into handler calls. Process works on a copy of each
 * pointer's state: ProcessPointer ray casts at its position, handles a press, then either a
 * release or a drag, and the copy goes back into the shared pointer list. The topmost hit of the
 * cast decides which object a press, click or scroll starts from, while the press stores the
 * objects that later drag and release steps use. Selection is separate shared state, changed by
 * presses and by outside callers through SetSelectedGameObject.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace tez::platform {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Walks the components in place: this runs for every object under every canvas at each cast.
bool HasOwnDrawOrder(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto* canvas = ComponentCast<Canvas>(component.get());
        // A disabled canvas does not count, and neither does a nested one that follows its
        // parent's order: the graphics below them stay in the walk of the enclosing canvas.
        if (canvas != nullptr && canvas->Enabled())
            return canvas->OverrideSorting() || canvas->IsRootCanvas();
    }
    return false;
}

// The walk under one canvas. Before the full hit test, it skips graphics whose screen bounds
// miss the point (the world corners are kept with the placement, so this costs no walk up the
// parents).
struct HitWalk {
    const Canvas& canvas;
    const Camera* camera;
    Vector2 point;
    std::vector<RaycastResult>& out;
    // Counts the graphics passed so far, hit or not, so a hit's depth is its place in the
    // hierarchy and not its rank among the hits.
    int depth = 0;

    // The screen bounds of the object's corners hold the point (also when they cannot be told).
    bool MayHold(const RectTransform& rect) const {
        // The bounds start inside out, so the first corner replaces all four.
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Vector3& corner : rect.GetWorldCorners()) {
            Vector2 screen{corner.x, corner.y};
            if (camera != nullptr) {
                const Vector3 projected = camera->WorldToScreenPoint(corner);
                // A corner level with or behind the camera has no usable projection, so the object
                // goes on to the full test. Written as a negation, the check catches NaN as well.
                if (!(projected.z > 0)) return true;
                screen = {projected.x, projected.y};
            }
            minX = std::min(minX, screen.x);
            minY = std::min(minY, screen.y);
            maxX = std::max(maxX, screen.x);
            maxY = std::max(maxY, screen.y);
        }
        // Half a pixel of slack keeps rounding from rejecting a point on the edge; the graphic's
        // own Raycast still decides.
        constexpr float kSlack = 0.5f;
        return point.x >= minX - kSlack && point.x <= maxX + kSlack && point.y >= minY - kSlack &&
               point.y <= maxY + kSlack;
    }

    // The graphics hit in hierarchy order, leaving out the nested canvases that draw in an order of
    // their own (they are ray cast with their own place).
    void Collect(const SceneObject& object) {
        bool mayHold = true;
        bool tested = false;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (graphic == nullptr) continue;
            ++depth;
            // The bounds belong to the object, so they are tested once, at its first graphic, and
            // objects without graphics skip the test.
            if (!tested) {
                const auto* rect = RectTransform::Find(&object);
                mayHold = rect != nullptr && MayHold(*rect);
                tested = true;
            }
            if (!mayHold || !graphic->Raycast(point, camera)) continue;
            RaycastResult hit;
            hit.gameObject = graphic->Object();
            hit.graphic = graphic;
            // The walk only reads the canvas, but the result hands out a mutable pointer. The
            // canvas comes from a list of non-const pointers, so the cast restores what it was.
            hit.canvas = const_cast<Canvas*>(&canvas);
            hit.sortingLayer = canvas.EffectiveSortingLayerValue();
            hit.sortingOrder = canvas.EffectiveSortingOrder();
            hit.depth = depth;
            hit.screenPosition = point;
            out.push_back(hit);
        }
        for (const auto& child : object.Children()) {
            // Skipping a child skips its whole subtree. A miss on the parent does not: children
            // may lie outside their parent's rectangle, so they are walked anyway.
            if (!child->ActiveSelf() || HasOwnDrawOrder(*child)) continue;
            Collect(*child);
        }
    }
};

}  // namespace

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    // The canvas drawn last lies on top, so going backwards puts its hits first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        // Within a canvas the later in hierarchy order comes first.
        const auto first = static_cast<std::ptrdiff_t>(results.size());
        HitWalk walk{*canvas, canvas->DrawingCamera(), eventData.position, results};
        walk.Collect(*canvas->Object());
        // Only this canvas's part is reversed: depths 1, 3, 4 become 4, 3, 1 behind the hits of
        // the canvases above. The start is kept as an index because push_back may reallocate the
        // list.
        std::reverse(results.begin() + first, results.end());
    }
    // Numbered last, since the reversals move entries.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

const Camera* EventSystem::EventCamera(const SceneObject& element) {
    auto* canvas = element.GetComponentInParent<Canvas>();
    // The camera comes from the root canvas, also for an element in a nested one. Null means no
    // canvas above or a canvas drawn without a camera.
    return canvas != nullptr ? canvas->RootCanvas()->DrawingCamera() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    BaseEventData data;
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& eventData) {
    // A handler that selects again would recurse without end.
    if (selecting_ || selected_.Get().Get() == object) return;
    // While this is set, a handler's own attempt to change the selection is dropped, not queued.
    selecting_ = true;
    ExecuteEvents::Execute(selected_.Get().Get(), eventData, EventKind::Deselect);
    // Switched between the two calls: Deselect handlers still see the old object as selected,
    // Select handlers the new one.
    selected_ = object;
    ExecuteEvents::Execute(object, eventData, EventKind::Select);
    selecting_ = false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) {
    for (const PointerEventData& data : pointers_) {
        // The pointer leads into the shared list, which Process erases from and refills, so it
        // must not be kept across frames. During a dispatch the list still holds the state from
        // before that dispatch.
        if (data.pointerId == pointerId) return &data;
    }
    return nullptr;
}

PointerEventData EventSystem::NewPointerEvent() {
    PointerEventData data;
    data.position = Input::MousePosition();
    return data;
}

PointerEventData& EventSystem::Pointer(int pointerId, Vector2 position, bool& created) {
    for (PointerEventData& data : pointers_) {
        if (data.pointerId == pointerId) {
            created = false;
            return data;
        }
    }
    // Tells the caller that there is no earlier position to measure a movement from, so the first
    // delta is zero.
    created = true;
    PointerEventData& data = pointers_.emplace_back();
    data.pointerId = pointerId;
    data.position = position;
    return data;
}

void EventSystem::Process() {
    if (Input::TouchCount() > 0) {
        for (const Touch& touch : Input::Touches()) {
            bool created = false;
            // A handler may add a pointer: keep no reference across the dispatch.
            PointerEventData data = Pointer(touch.fingerId, touch.position, created);
            // Must come before the position is overwritten: a finger going from x 100 to 112 gives
            // a delta of 12.
            data.delta = created ? Vector2{} : touch.position - data.position;
            data.position = touch.position;
            data.scrollDelta = {};
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(data, touch.phase == TouchPhase::Began, released);
            // Erased by finger id, not by position in the list, since handlers may have changed
            // the list meanwhile. A finger still down is then stored again with its updated state.
            std::erase_if(pointers_,
                          [&](const PointerEventData& p) { return p.pointerId == touch.fingerId; });
            if (!released) pointers_.push_back(std::move(data));
        }
        // While there are touches the mouse is not processed.
        return;
    }
    bool created = false;
    const Vector2 mouse = Input::MousePosition();
    PointerEventData data = Pointer(-1, mouse, created);
    data.delta = created ? Vector2{} : mouse - data.position;
    data.position = mouse;
    data.scrollDelta = Input::MouseScrollDelta();
    data.button = InputButton::Left;
    const bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
    // Without hover events an idle mouse has nothing to send: no ray cast every frame.
    if (pressed || released || data.scrollDelta != Vector2{} || data.pointerPress || data.pointerDrag) {
        ProcessPointer(data, pressed, released);
        // Scrolling comes after ProcessPointer because pointerEnter reads the hit that its ray
        // cast has just stored.
        if (data.scrollDelta != Vector2{}) {
            ExecuteEvents::ExecuteHierarchy(data.pointerEnter(), data, EventKind::Scroll);
        }
    }
    // Unlike a lifted finger, the mouse keeps its entry after a release, so the last press and its
    // time remain for counting clicks.
    std::erase_if(pointers_, [](const PointerEventData& p) { return p.pointerId == -1; });
    pointers_.push_back(std::move(data));
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released) {
    RaycastAll(data, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    SceneObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Press and release can fall in the same frame; both then run here, in that order, and the
    // drag step is left out.
    if (pressed) ProcessPress(data, over);
    if (released) {
        ProcessRelease(data, over);
    } else {
        ProcessDrag(data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, SceneObject* over) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere drops the selection unless the new press selects something itself.
    SceneObject* selects = ExecuteEvents::GetEventHandler(over, EventKind::Select);
    if (selects != selected_.Get().Get()) SetSelectedGameObject(nullptr, data);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, EventKind::PointerDown);
    // An object that handles clicks but not downs still becomes the pressed object; otherwise its
    // release could never match as a click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler(over, EventKind::PointerClick);
    const double now = Engine::UnscaledTime();
    // Each press renews the time, so the limit applies between neighbours: presses at 10.0, 10.2
    // and 10.4 s on one object count 1, 2, 3, though the first and third are 0.4 s apart.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    // Stored after the down was dispatched, so PointerDown handlers do not yet see this press
    // here.
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler(over, EventKind::Drag);
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, EventKind::InitializePotentialDrag);
    // Selecting comes last, so Select handlers run after PointerDown and the drag preparation.
    if (selects != nullptr) SetSelectedGameObject(selects, data);
}

void EventSystem::ProcessRelease(PointerEventData& data, SceneObject* over) {
    SceneObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute(pressed, data, EventKind::PointerUp);
    SceneObject* clicks = ExecuteEvents::GetEventHandler(over, EventKind::PointerClick);
    // The release must resolve to the pressed object: letting go over something else sends the up
    // but no click. A drag has already cleared the eligibility.
    if (pressed != nullptr && pressed == clicks && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, data, EventKind::PointerClick);
    }
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, EventKind::EndDrag);
    // With the press and drag objects cleared, an idle mouse goes back to skipping the ray cast.
    // The last press stays, for the click count.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(dragThreshold_);
        const Vector2 moved = data.position - data.pressPosition;
        // Squares are compared, which avoids a root. With a threshold of 10, a move of (6, 7)
        // gives 85 against 100 and waits; (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute(drag, data, EventKind::BeginDrag);
        data.dragging = true;
    }
    // A pointer held still stays in the drag but sends no Drag for that frame.
    if (data.delta == Vector2{}) return;
    // The drag takes the press: the pressed object is let go and will not click.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        ExecuteEvents::Execute(pressed, data, EventKind::PointerUp);
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Needed also when the pressed object is the dragged one: it keeps its press and gets the up
    // at release, but no click.
    data.eligibleForClick = false;
    ExecuteEvents::Execute(drag, data, EventKind::Drag);
}

void EventSystem::ResetForTests() {
    // Clears the state directly, without SetSelectedGameObject, so no Deselect goes to the object
    // that was selected.
    dragThreshold_.ResetForTests();
    selected_.ResetForTests();
    selecting_.ResetForTests();
    pointers_.ResetForTests();
    hits_.ResetForTests();
}

}  // namespace tez::platform
