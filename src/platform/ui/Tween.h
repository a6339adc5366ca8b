// The tweening stand-in: a value moved from a start to an end over a duration of real time
// (unscaled, as the game's presentation timings run), linearly, one step a frame. So far the
// alpha of a canvas group. The tween is a routine: the caller starts it on a host and keeps the
// handle, so a window that goes ends its tweens. Main thread only.
#pragma once

#include <memory>

#include "platform/frame/Routine.h"

namespace tez::platform {

class SceneObject;

class Tween {
  public:
    // The object's canvas group (added when it has none) from `from` to `to` over `seconds` of
    // real time, ending exactly at `to`; it stops when the object goes. A duration of 0 or less
    // sets the end at once.
    static Routine FadeCanvasGroup(std::weak_ptr<SceneObject> object, float from, float to, double seconds);
};

}  // namespace tez::platform
