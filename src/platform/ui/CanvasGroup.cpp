/*
 * Combines the groups on an object and its ancestors into one effect, worked out anew on each
 * call.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace tez::platform {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping would let NaN through, and it would then spoil each product below.
    if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        bool last = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            effect.alpha *= group->alpha_;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
            effect.interactable = effect.interactable && group->interactable_;
            last = last || group->ignoreParentGroups_;
        }
        // Tested after the inner loop, so the other groups on this object still count.
        if (last) break;
    }
    return effect;
}

}  // namespace tez::platform
