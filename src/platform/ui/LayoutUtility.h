// The sizes an element offers its layout, from the enabled ILayoutElement components of its
// object: the highest priority that offers a value decides, and among equal priorities the
// largest value. Without any offer a size is 0. The preferred size is never below the minimum.
#pragma once

#include "platform/ui/RectTransform.h"

namespace tez::platform {

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rect, RectTransform::Axis axis);
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);
    // The element is left out of its parent's layout group.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace tez::platform
