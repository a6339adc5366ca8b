// An image that repeats its sprite `showNumber` times along one axis (repeatType 0 the width,
// 1 the height; other values are clamped): the sprite is tiled, scaled so that one tile fills the
// rectangle across the other axis, and the rectangle and the element's size along the axis
// follow the count. The element calls SetShowNumber(showNumber) again after its layout passes.
// Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez::platform {
class Image;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class ImageControlBase;

class RepeatImage : public platform::Component {
  public:
    int repeatType = 0;
    int showNumber = 1;
    platform::Image* image = nullptr;
    // The image element on the same object; may be null.
    ImageControlBase* imageControl = nullptr;
    platform::RectTransform* rect = nullptr;

    virtual void Init();
    void SetShowNumber(int num);

  protected:
    void Awake() override { Init(); }
};

}  // namespace tez
