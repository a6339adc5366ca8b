// A colour adjustment of the UI graphic on the same object, chosen by index from authored lists
// of alpha, saturation, brightness and hue; a list shorter than the index reads 1, 1, 1 and 0.
// The graphic gets its own copy of the colour-adjust material on first use. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace tez::platform {
class Graphic;
class Material;
}  // namespace tez::platform

namespace tez {

class ImageHUE : public platform::Component {
  public:
    static constexpr const char* kColorAdjustMaterial = "Material/UI/UI_BasicColorAdjust";

    int index = 0;
    std::vector<float> alphaArr;
    std::vector<float> saturationArr;
    std::vector<float> brightnessArr;
    std::vector<float> hueArr;
    platform::Graphic* graphic = nullptr;
    std::shared_ptr<platform::Material> material;

    void Init();
    void SetIndex(int index);
    void SetIndex0() { SetIndex(0); }

    // A copy of the built-in colour-adjust material; null (logged) when it does not load.
    static std::shared_ptr<platform::Material> CopyColorAdjustMaterial();

  protected:
    void Awake() override { Init(); }
};

}  // namespace tez
