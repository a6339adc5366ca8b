// The canvas update, run once per frame by the frame driver right after the late pass (after
// LateUpdate and the late hooks, before the routines waiting for the end of the frame; see
// Engine.h): first every root screen canvas is laid over the screen as it is now, then the
// layout pass, then the rebuild of the graphics marked dirty (Graphic.h). So what moved during the frame is
// laid out before the end of the frame, and what an end-of-frame routine changes is laid out in the next
// frame. Canvas::ForceUpdateCanvases runs it at once. Main thread only.
#pragma once

namespace tez::platform {

class CanvasUpdate {
  public:
    static void Run();
};

}  // namespace tez::platform
