/*
 * Gives its object a rect transform on waking and stores non-finite sizes as -1.
 */
#include "platform/ui/LayoutElement.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace tez::platform {

void LayoutElement::Awake() {
    RectTransform::Of(*Object());
}

float LayoutElement::Offer(float v) {
    return std::isfinite(v) ? v : -1.0f;
}

}  // namespace tez::platform
