/*
 * Each call sizes one axis of the component's own rect transform, taking the size from
 * LayoutUtility as the fit mode asks.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"

namespace tez::platform {

void ContentSizeFitter::Awake() {
    RectTransform::Of(*Object());
}

void ContentSizeFitter::Fit(RectTransform::Axis axis) {
    const FitMode mode = axis == RectTransform::Axis::Horizontal ? horizontalFit_ : verticalFit_;
    // An unconstrained axis returns before any size is read, so it keeps its current size.
    if (mode == FitMode::Unconstrained || Object() == nullptr) return;
    RectTransform& rect = RectTransform::Of(*Object());
    rect.SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize
                                             ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis));
}

}  // namespace tez::platform
