/*
 * Answers what size an object wants by asking its enabled components at each call; nothing is
 * cached, so a changed offer shows at the next call. The three size getters pick a member function
 * for the axis and leave the choice between competing offers to Property. IgnoresLayout asks a
 * separate question of the same component list.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace tez::platform {

namespace {
using Getter = float (ILayoutElement::*)() const;

// Offers of 100 at priority 0, then 80 and 120 at priority 1 give 120: 80 replaces 100, then ties
// with 120 and the larger stays. A -1 is dropped before its priority is read, so it can't hide an
// offer of lower priority.
float Property(const RectTransform& rect, Getter get) {
    const SceneObject* object = rect.Object();
    if (object == nullptr) return 0;
    int priority = INT_MIN;
    float value = 0;
    for (const auto& component : object->Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !component->Enabled()) continue;
        const float offered = (element->*get)();
        // An offer that is not a finite number (a faulty element) counts as none.
        if (!std::isfinite(offered) || offered < 0) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = offered;
        } else if (p == priority) {
            value = std::max(value, offered);
        }
    }
    return value;
}

bool Horizontal(RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, RectTransform::Axis axis) {
    return Property(rect, Horizontal(axis) ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
    // Minimum and preferred size are chosen separately and may come from different elements: a
    // minimum of 50 and a preferred 30 give 50.
    return std::max(GetMinSize(rect, axis),
                    Property(rect, Horizontal(axis) ? &ILayoutElement::PreferredWidth
                                                    : &ILayoutElement::PreferredHeight));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis) {
    return Property(rect,
                    Horizontal(axis) ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const SceneObject* object = rect.Object();
    if (object == nullptr) return true;
    for (const auto& component : object->Components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer != nullptr && component->Enabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace tez::platform
