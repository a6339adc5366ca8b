// Screen points into a UI object's own rectangle through the camera of the scene object named
// "UICamera" (none: a screen-overlay canvas), for the services that fly or place elements on
// the top canvas. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class UICameraPoints {
  public:
    // The screen point in the object's rectangle; the screen point itself when the ray misses.
    static platform::Vector2 ScreenToLocal(platform::SceneObject& object, platform::Vector2 screen);
    // The object's world position on screen.
    static platform::Vector2 WorldToScreen(const platform::SceneObject& object);
};

}  // namespace tez
