// Runs one handler kind on an object's components. An exception from a handler ends that
// event's dispatch (the object's later handlers of the kind do not run) and goes to FaultReport,
// so one bad handler cannot stop input. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace tez::platform {

class ExecuteEvents {
  public:
    // Calls the kind on every active and enabled component of the object that answers it, in
    // component order; true when at least one did. A pointer kind with data that is not a
    // pointer's runs nothing.
    static bool Execute(SceneObject* target, BaseEventData& eventData, EventKind kind);
    // Executes on the object or its nearest ancestor that answers the kind; that object, or null.
    static SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventKind kind);
    // The object or its nearest ancestor with an active and enabled component that answers the
    // kind; null when none does.
    static SceneObject* GetEventHandler(SceneObject* root, EventKind kind);
    static bool CanHandle(const SceneObject& object, EventKind kind);
};

}  // namespace tez::platform
