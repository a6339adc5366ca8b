// What the event system hands to handlers: the hit of a ray cast and the state of one pointer
// (a finger or the mouse) from its press to its release. Objects are held weakly: one destroyed
// while the pointer is down reads as null, never as a dangling pointer. Main thread only.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

class Canvas;
class Graphic;

// A scene object held weakly; null once destroyed.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(SceneObject* object)
        : object_(object != nullptr ? object->Handle() : std::weak_ptr<SceneObject>{}) {}
    SceneObject* Get() const {
        SceneObject* object = object_.lock().get();
        return object != nullptr && !object->IsDestroyed() ? object : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

  private:
    std::weak_ptr<SceneObject> object_;
};

// One graphic under a screen point.
struct RaycastResult {
    ObjectRef gameObject;
    Graphic* graphic = nullptr;
    // The canvas whose order placed it.
    Canvas* canvas = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Hierarchy order within its canvas; higher is drawn later, so nearer.
    int depth = 0;
    // Place in the list of all hits, topmost 0.
    int index = 0;
    Vector2 screenPosition;
    bool IsValid() const { return gameObject.Get() != nullptr; }
};

struct PointerEventData;

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    // A handler that uses the event up stops the hierarchy walk of those that honour it.
    bool used = false;
    void Use() { used = true; }
    virtual PointerEventData* AsPointer() { return nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData : BaseEventData {
    // The finger id; -1 for the mouse.
    int pointerId = -1;
    // Screen pixels from the bottom-left corner, and the movement since the last frame.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // Unscaled seconds of the last press; 0 for events not made by a press (simulated, passed on).
    double clickTime = 0;
    // Presses in a row on the same object, each within 0.3 s of the last.
    int clickCount = 0;
    InputButton button = InputButton::Left;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that received the down (or would receive the click), the object hit at the
    // down, and the object that receives the drag.
    ObjectRef pointerPress;
    ObjectRef rawPointerPress;
    ObjectRef pointerDrag;
    ObjectRef lastPress;
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: a drag begins at the first movement (a handler of InitializePotentialDrag may clear it).
    bool useDragThreshold = true;

    SceneObject* pointerEnter() const { return pointerCurrentRaycast.gameObject.Get(); }
    PointerEventData* AsPointer() override { return this; }
};

}  // namespace tez::platform
