/*
 * Previews the badge through the element's ordinary polling, with a condition that always holds.
 */
#include "ui/framework/RedPointXYInterval.h"

#include "ui/framework/TezUIBase.h"

namespace tez {

void RedPointXYInterval::ShowDebugRedPoint() {
    auto* element = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr;
    if (element == nullptr) return;
    // Owner and name identify the condition, so showing the preview twice sets the same one.
    element->SetRedPointAutoRef(RedPointCase([this] { return ForceShowDebugRedPoint(); }, this, "debug"),
                                refTime, offsetX.val, offsetY.val, offsetX.unit);
}

void RedPointXYInterval::HideDebugRedPoint() {
    if (auto* element = Object() != nullptr ? Object()->GetComponent<TezUIBase>() : nullptr)
        element->StopRedPointAutoRef(false);
}

}  // namespace tez
