// The mobile screen-effect component of the main camera, as state: switches and values of bloom,
// colour lookup, image filtering, chromatic aberration, lens distortion and vignette, which stage
// scripts animate. Its enabled flag is the component's own. Nothing is rendered. Main thread only.
#pragma once

#include <memory>

#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

struct MobileScreenEffectSettings {
    // Switches.
    bool bloom = false;
    bool lut = false;
    bool imageFiltering = false;
    bool chromaticAberration = false;
    bool distortion = false;
    bool vignette = false;
    // Bloom.
    float bloomAmount = 0;
    float bloomDiffuse = 0;
    float bloomThreshold = 0;
    float bloomSoftness = 0;
    // Colour lookup.
    float lutAmount = 0;
    std::shared_ptr<Texture> sourceLut;
    // Image filtering.
    Color filterColor = Color::White();
    float contrast = 0;
    float brightness = 0;
    float saturation = 0;
    float exposure = 0;
    float gamma = 0;
    float sharpness = 0;
    // Chromatic aberration.
    float aberrationOffset = 0;
    float fishEyeDistortion = 0;
    float glitchAmount = 0;
    // Lens distortion.
    float lensDistortion = 0;
    // Vignette.
    Color vignetteColor{0, 0, 0, 1};
    float vignetteAmount = 0;
    float vignetteSoftness = 0;
};

class MobileScreenEffect : public Component {
  public:
    MobileScreenEffectSettings& settings() { return settings_; }
    const MobileScreenEffectSettings& settings() const { return settings_; }

  private:
    MobileScreenEffectSettings settings_;
};

}  // namespace tez::platform
