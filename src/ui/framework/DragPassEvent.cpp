#include "ui/framework/DragPassEvent.h"

#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

namespace tez {

void DragPassEvent::Pass(platform::PointerEventData& eventData, platform::EventKind kind) {
    const platform::SceneObject* current = eventData.pointerCurrentRaycast.gameObject.Get();
    for (const platform::RaycastResult& hit : platform::EventSystem::RaycastAll(eventData.position)) {
        platform::SceneObject* o = hit.gameObject.Get();
        // Its own object too: handing the drag back to itself would pass it on again without end.
        if (o == nullptr || o == current || o == Object()) continue;
        if (platform::ExecuteEvents::Execute(o, eventData, kind)) return;
    }
}

}  // namespace tez
