/*
 * Finds the components of an object that answer an event kind and calls them, keeping their
 * exceptions away from the caller. Dispatch is the one place that ties a kind to its handler
 * interface. It serves both for asking, with no data and a call that does nothing, and for
 * running. The lookups up the hierarchy rest on the asking form, so what they find is judged by
 * the same rule that Execute applies.
 */
#include "platform/ui/ExecuteEvents.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/frame/FaultReport.h"

namespace tez::platform {

// Event names start with "On": the test recorder cuts off the first two characters, and fault
// texts show the name whole.
std::string_view EventKindName(EventKind kind) {
    switch (kind) {
        case EventKind::PointerDown:
            return "OnPointerDown";
        case EventKind::PointerUp:
            return "OnPointerUp";
        case EventKind::PointerClick:
            return "OnPointerClick";
        case EventKind::InitializePotentialDrag:
            return "OnInitializePotentialDrag";
        case EventKind::BeginDrag:
            return "OnBeginDrag";
        case EventKind::Drag:
            return "OnDrag";
        case EventKind::EndDrag:
            return "OnEndDrag";
        case EventKind::Scroll:
            return "OnScroll";
        case EventKind::Select:
            return "OnSelect";
        case EventKind::Deselect:
            return "OnDeselect";
    }
    return "?";
}

namespace {

// Calls the kind on the component when it answers it (pointer kinds need pointer data); false
// when it does not.
template <class Call>
bool Dispatch(Component* component, EventKind kind, BaseEventData* data, Call&& call) {
    PointerEventData* pointer = data != nullptr ? data->AsPointer() : nullptr;
    // Returns whether the component has the interface, not whether its handler ran. With a null
    // argument it returns true and calls nothing, which is what lets Answers ask without data. The
    // call is handed over as a closure so that Execute can wrap it in its own try block.
    const auto on = [&]<class Handler>(Handler* handler, auto method, auto* argument) {
        if (handler == nullptr) return false;
        if (argument != nullptr) call([&] { (handler->*method)(*argument); });
        return true;
    };
    switch (kind) {
        case EventKind::PointerDown:
            return on(dynamic_cast<IPointerDownHandler*>(component), &IPointerDownHandler::OnPointerDown,
                      pointer);
        case EventKind::PointerUp:
            return on(dynamic_cast<IPointerUpHandler*>(component), &IPointerUpHandler::OnPointerUp, pointer);
        case EventKind::PointerClick:
            return on(dynamic_cast<IPointerClickHandler*>(component), &IPointerClickHandler::OnPointerClick,
                      pointer);
        case EventKind::InitializePotentialDrag:
            return on(dynamic_cast<IInitializePotentialDragHandler*>(component),
                      &IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
        case EventKind::BeginDrag:
            return on(dynamic_cast<IBeginDragHandler*>(component), &IBeginDragHandler::OnBeginDrag, pointer);
        case EventKind::Drag:
            return on(dynamic_cast<IDragHandler*>(component), &IDragHandler::OnDrag, pointer);
        case EventKind::EndDrag:
            return on(dynamic_cast<IEndDragHandler*>(component), &IEndDragHandler::OnEndDrag, pointer);
        case EventKind::Scroll:
            return on(dynamic_cast<IScrollHandler*>(component), &IScrollHandler::OnScroll, pointer);
        case EventKind::Select:
            return on(dynamic_cast<ISelectHandler*>(component), &ISelectHandler::OnSelect, data);
        case EventKind::Deselect:
            return on(dynamic_cast<IDeselectHandler*>(component), &IDeselectHandler::OnDeselect, data);
    }
    return false;
}

bool Answers(Component* component, EventKind kind) {
    // The active check comes first, so a disabled component never counts as answering and a search
    // goes on to the ancestors.
    return component->IsActiveAndEnabled() && Dispatch(component, kind, nullptr, [](auto&&) {});
}

}  // namespace

bool ExecuteEvents::CanHandle(const SceneObject& object, EventKind kind) {
    for (const auto& component : object.Components()) {
        if (Answers(component.get(), kind)) return true;
    }
    return false;
}

bool ExecuteEvents::Execute(SceneObject* target, BaseEventData& eventData, EventKind kind) {
    if (target == nullptr || target->IsDestroyed()) return false;
    // A handler may add or remove components: walk a snapshot, skipping what went meanwhile.
    std::vector<Component*> handlers;
    // All components are asked before any handler runs, so one added by a handler does not receive
    // this same event.
    for (const auto& component : target->Components()) {
        if (Answers(component.get(), kind)) handlers.push_back(component.get());
    }
    bool failed = false;
    for (Component* component : handlers) {
        if (failed) break;
        // Checked again right before the call, because an earlier handler of this event may have
        // disabled the component or deactivated the object.
        if (component->Object() != target || !component->IsActiveAndEnabled()) continue;
        Dispatch(component, kind, &eventData, [&](auto&& run) {
            try {
                run();
            } catch (...) {
                // Setting the flag ends the loop at its next turn. The exception goes no further
                // than this block, so the caller can go on with its next event.
                failed = true;
                FaultReport::Exception(std::string(EventKindName(kind)) + " on " + target->Name(),
                                       std::current_exception());
            }
        });
    }
    // True as soon as a component answered at the start, even if its handler threw. A press whose
    // handler fails thus still counts as answered.
    return !handlers.empty();
}

// Starts at the object itself and stops at the first match. For an icon without handlers inside a
// panel that answers PointerDown, it returns the panel.
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* root, EventKind kind) {
    for (SceneObject* at = root; at != nullptr; at = at->Parent()) {
        if (!at->IsDestroyed() && CanHandle(*at, kind)) return at;
    }
    return nullptr;
}

// Returns the handler found whatever Execute reports, so a throwing handler does not pass the
// event on to a higher ancestor.
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventKind kind) {
    SceneObject* handler = GetEventHandler(root, kind);
    if (handler != nullptr) Execute(handler, eventData, kind);
    return handler;
}

}  // namespace tez::platform
