// Fades the edges of a skeleton: from authored (start, end) percents of the element's rectangle
// it writes the six edge-fade properties of the skeleton's material in screen coordinates. The
// skeleton element calls it after each layout pass. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez::platform {
class Material;
class RectTransform;
}  // namespace tez::platform

namespace tez {

class SkeletonAlphaTransition : public platform::Component {
  public:
    // (start percent, end percent); (-1, -1) until authored.
    platform::Vector2 leftAlphaPercent{-1, -1};
    platform::Vector2 rightAlphaPercent{-1, -1};
    platform::Vector2 bottomAlphaPercent{-1, -1};

    void SetAlphaTransition(platform::Material& material, const platform::RectTransform& rect);
};

}  // namespace tez
