/*
 * With dragThrough set, each drag or wheel event goes to another scroll view first and then
 * through the engine's own handling. The begin and end callbacks run last, so they see both lists
 * already updated.
 */
#include "ui/controls/TezScrollRect.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace tez {

bool TezScrollRect::IsActive() const {
    return platform::ScrollRect::IsActive() && !disModClick();
}

void TezScrollRect::OnBeginDrag(platform::PointerEventData& eventData) {
    if (dragThrough) PassEvent(eventData, platform::EventKind::BeginDrag);
    platform::ScrollRect::OnBeginDrag(eventData);
    if (dragBeginAction) dragBeginAction();
}

void TezScrollRect::OnDrag(platform::PointerEventData& eventData) {
    if (dragThrough) PassEvent(eventData, platform::EventKind::Drag);
    platform::ScrollRect::OnDrag(eventData);
}

void TezScrollRect::OnEndDrag(platform::PointerEventData& eventData) {
    if (dragThrough) PassEvent(eventData, platform::EventKind::EndDrag);
    platform::ScrollRect::OnEndDrag(eventData);
    if (dragEndAction) dragEndAction();
}

void TezScrollRect::OnScroll(platform::PointerEventData& eventData) {
    if (dragThrough) PassEvent(eventData, platform::EventKind::Scroll);
    platform::ScrollRect::OnScroll(eventData);
}

// Example: over an item of an inner list the hits are the item, the inner list and the outer list.
// The first is the object under the pointer, the second is this one, so the outer list takes the
// event.
void TezScrollRect::PassEvent(platform::PointerEventData& eventData, platform::EventKind kind) {
    const platform::SceneObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    for (const platform::RaycastResult& hit : platform::EventSystem::RaycastAll(eventData.position)) {
        platform::SceneObject* object = hit.gameObject.Get();
        // Our own object among the hits would take the event twice, and pass it on without end.
        if (object == nullptr || object == current || object == Object()) continue;
        // Only the hit object itself is asked, not its parents.
        if (object->GetComponent<platform::ScrollRect>() == nullptr) continue;
        platform::ExecuteEvents::Execute(object, eventData, kind);
        return;
    }
}

}  // namespace tez
