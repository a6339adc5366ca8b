// Points between the world, the screen and UI rectangles, through the camera of the canvas that
// draws them. A null camera stands for a screen-overlay canvas, whose world units are screen
// pixels from the bottom-left corner; the UI camera (orthographic, size half the screen height)
// makes world units pixels centred on the screen. Main thread only.
#pragma once

#include "platform/scene/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

class ScreenPoints {
  public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // Where the ray through the screen point meets the rectangle's plane, in the rectangle's own
    // space (its pivot at the origin); false, with `local` untouched, when the ray runs along the
    // plane. An axis the rectangle's world scale makes 0 gives 0.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    // The same point in the world.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                   const Camera* camera, Vector3& world);
    // The screen point falls in the rectangle, borders included; a rectangle of width or height 0,
    // or with a world scale of 0 on an axis, contains nothing.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
};

}  // namespace tez::platform
