// A repeated image with a hue shift: the image draws with its own copy of the colour-adjust
// material (made once), whose "_Hue" follows SetHUE. Main thread only.
#pragma once

#include <memory>

#include "ui/controls/RepeatImage.h"

namespace tez::platform {
class Material;
}

namespace tez {

class RepeatImage_HUE : public RepeatImage {
  public:
    float hue = 0;
    std::shared_ptr<platform::Material> material;
    std::shared_ptr<platform::Material> materialBCA;

    void Init() override;
    void SetHUE(float hue);
};

}  // namespace tez
