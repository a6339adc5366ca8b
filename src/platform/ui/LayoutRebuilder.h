// The layout pass. Each run lays out every active, enabled layout controller of the loaded scenes
// afresh (there is no dirty marking: a change of children, sizes or settings is seen by the next
// pass), from the outermost layout roots inward in scene order. One rebuild of a root: the widths
// worked out from the leaves up (into a child only through a layout group), then set from the
// root down (self controllers of an object before its group), then the same for the heights.
// The canvas update runs the pass once per frame (CanvasUpdate.h); ForceRebuildLayoutImmediate
// lays one element out at once, for code that reads the sizes in the same frame. Main thread only.
#pragma once

#include "platform/ui/RectTransform.h"

namespace tez::platform {

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // The whole pass over the loaded scenes.
    static void RebuildAll();
};

}  // namespace tez::platform
