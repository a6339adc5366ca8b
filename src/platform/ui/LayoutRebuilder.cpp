/*
 * Lays out a tree of scene objects in four walks: widths are worked out, widths are set, then the
 * same for heights. Calculate visits the children before it calls an object, Control calls the
 * object before its children, and both take the step as a member pointer, so that one walk serves
 * both axes. RebuildAll finds the roots and hands them to ForceRebuildLayoutImmediate one by one.
 * Heights are worked out after the widths are set, so they may depend on the final width.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace tez::platform {

namespace {
template <class T>
std::vector<T*> Enabled(const SceneObject& object) {
    std::vector<T*> out;
    for (const auto& component : object.Components()) {
        if (auto* t = ComponentCast<T>(component.get()); t != nullptr && component->Enabled())
            out.push_back(t);
    }
    return out;
}

bool Laid(const SceneObject& object) {
    return !object.IsDestroyed() && object.ActiveSelf();
}

// Leaves first; into the children only through a layout group.
void Calculate(SceneObject& object, void (ILayoutElement::*calculate)()) {
    if (!Laid(object) || RectTransform::Find(&object) == nullptr) return;
    if (!Enabled<ILayoutGroup>(object).empty()) {
        for (const auto& child : object.Children()) Calculate(*child, calculate);
    }
    for (ILayoutElement* element : Enabled<ILayoutElement>(object)) (element->*calculate)();
}

// The root first; into the children while there is something to set.
void Control(SceneObject& object, void (ILayoutController::*set)()) {
    if (!Laid(object) || RectTransform::Find(&object) == nullptr) return;
    // The self-controllers (a fitter sizing its own rect) before those that place the children.
    std::vector<std::pair<ILayoutController*, bool>> controllers;
    for (const auto& component : object.Components()) {
        if (auto* c = ComponentCast<ILayoutController>(component.get()); c != nullptr && component->Enabled())
            controllers.emplace_back(c, ComponentCast<ILayoutSelfController>(component.get()) != nullptr);
    }
    // Without an enabled controller the walk ends here; a controller deeper down gets a root of
    // its own in RebuildAll.
    if (controllers.empty()) return;
    // Two passes over the list make the order of the components irrelevant: a fitter added after a
    // group still runs first, and the group then divides the new size.
    for (const auto& [c, self] : controllers)
        if (self) (c->*set)();
    for (const auto& [c, self] : controllers)
        if (!self) (c->*set)();
    for (const auto& child : object.Children()) Control(*child, set);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject* object = root.Object();
    if (object == nullptr) return;
    Calculate(*object, &ILayoutElement::CalculateLayoutInputHorizontal);
    Control(*object, &ILayoutController::SetLayoutHorizontal);
    Calculate(*object, &ILayoutElement::CalculateLayoutInputVertical);
    Control(*object, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::RebuildAll() {
    // A controller under a layout group is laid out with that group's root.
    std::vector<std::weak_ptr<SceneObject>> roots;
    // Catches a repeat only right after the first find: a group and a fitter of one object, found
    // one after the other, give one root.
    const SceneObject* last = nullptr;
    for (ILayoutController* controller : SceneObject::FindObjectsOfType<ILayoutController>()) {
        SceneObject* object = dynamic_cast<Component*>(controller)->Object();
        if (object == last) continue;
        last = object;
        const SceneObject* parent = object->Parent();
        if (parent != nullptr && !Enabled<ILayoutGroup>(*parent).empty() &&
            RectTransform::Find(parent) != nullptr)
            continue;
        roots.push_back(object->Handle());
    }
    // Laying out one root calls into components that may destroy another, so each weak handle is
    // checked just before its use.
    for (const auto& handle : roots) {
        const std::shared_ptr<SceneObject> object = handle.lock();
        if (!object || object->IsDestroyed()) continue;
        if (RectTransform* rect = RectTransform::Find(object.get())) ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace tez::platform
