// The engine's post-processing as state: a volume component (the scene object "PostObject" of a
// stage carries one) whose profile holds the effect values the game writes. The camera's side is
// its post-processing layer flag (Camera::postProcessing). Nothing is rendered. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez::platform {

struct PostProcessProfile {
    struct AmbientOcclusion {
        float intensity = 0;
        float thicknessModifier = 1;
    };
    struct Bloom {
        float intensity = 0;
        float threshold = 1;
    };
    struct ColorGrading {
        float contrast = 0;
    };

    AmbientOcclusion ambientOcclusion;
    Bloom bloom;
    ColorGrading colorGrading;
};

class PostProcessVolume : public Component {
  public:
    PostProcessProfile& profile() { return profile_; }
    const PostProcessProfile& profile() const { return profile_; }

  private:
    PostProcessProfile profile_;
};

}  // namespace tez::platform
