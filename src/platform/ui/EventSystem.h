// The canvas UI's event system: ray casts of every UI graphic at a screen point, topmost first,
// and, once per frame (the frame driver calls Process), pointer events made from the input
// state (input/Input.h): touches when a finger is down, else the mouse's left button and wheel.
//
// Dispatch rules: a press sends PointerDown to the nearest object at or above the hit that
// answers it (else the click answerer becomes the pressed object) and InitializePotentialDrag to
// the drag answerer; the release sends PointerUp to the pressed object and PointerClick to it
// when the release is over the same click answerer and no drag took the press; a drag begins once
// the pointer is `PixelDragThreshold` pixels from its press position, and the pressed object then
// gets its PointerUp at once. The press also selects the nearest Select answerer (or nothing).
// A handler's exception ends that one event (ExecuteEvents.h). Main thread only.
#pragma once

#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Camera.h"
#include "platform/ui/EventData.h"
#include "platform/ui/ExecuteEvents.h"

namespace tez::platform {

class EventSystem {
  public:
    // Every raycast-target graphic under the point that is active and enabled, not under a
    // group that stops raycasts, inside its masks and opaque enough where it is hit: canvases
    // by draw order (overlays over camera and world canvases, then sorting layer, then order),
    // within a canvas the later in hierarchy order first.
    static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);

    // The camera through which pointers see the element: its root canvas's; null for an
    // overlay or outside any canvas.
    static const Camera* EventCamera(const SceneObject& element);

    // Pixels a pointer must move from its press before a drag begins.
    static int PixelDragThreshold() { return dragThreshold_; }
    static void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }

    static SceneObject* CurrentSelectedGameObject() { return selected_.Get().Get(); }
    // Sends Deselect to the object selected until now and Select to the new one; nothing when
    // it is the same. A change asked for from inside a Select or Deselect handler is refused.
    static void SetSelectedGameObject(SceneObject* object);
    static void SetSelectedGameObject(SceneObject* object, BaseEventData& eventData);

    // The pointer's state as the last frame left it; null for a pointer not seen.
    static const PointerEventData* PointerData(int pointerId);
    // A fresh pointer event at the mouse position (for simulated clicks).
    static PointerEventData NewPointerEvent();

    // For the frame driver.
    static void Process();
    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    static void ProcessPointer(PointerEventData& data, bool pressed, bool released);
    static void ProcessPress(PointerEventData& data, SceneObject* over);
    static void ProcessRelease(PointerEventData& data, SceneObject* over);
    static void ProcessDrag(PointerEventData& data);
    static PointerEventData& Pointer(int pointerId, Vector2 position, bool& created);

    static inline ProgramState<int> dragThreshold_{"EventSystem.dragThreshold_", 10};
    static inline ProgramState<ObjectRef> selected_{"EventSystem.selected_"};
    static inline ProgramState<bool> selecting_{"EventSystem.selecting_", false};
    static inline ProgramState<std::vector<PointerEventData>> pointers_{"EventSystem.pointers_"};
    static inline ProgramState<std::vector<RaycastResult>> hits_{"EventSystem.hits_"};
};

}  // namespace tez::platform
