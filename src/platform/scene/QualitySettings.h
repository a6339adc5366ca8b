// The project's quality settings as a record: anti-aliasing samples, shadow distance and cascades
// and the default rendering path. Nothing is drawn by them; the game's settings write them and
// tests read them. Main thread only.
#pragma once

#include "core/state/ProgramState.h"
#include "platform/scene/Camera.h"

namespace tez::platform {

class QualitySettings {
  public:
    // Multi-sample anti-aliasing samples: 0 (off), 2, 4 or 8; other counts round down to one of them.
    static int antiAliasing() { return antiAliasing_; }
    static void SetAntiAliasing(int samples);
    // World units; negative counts as 0.
    static float shadowDistance() { return shadowDistance_; }
    static void SetShadowDistance(float distance);
    // 0 (none), 2 or 4; others round down to one of them.
    static int shadowCascades() { return shadowCascades_; }
    static void SetShadowCascades(int cascades);
    // What a camera on RenderingPath::UsePlayerSettings renders with.
    static RenderingPath defaultRenderingPath() { return defaultPath_; }
    static void SetDefaultRenderingPath(RenderingPath path);

  private:
    static inline ProgramState<int> antiAliasing_{"QualitySettings.antiAliasing_", 0};
    static inline ProgramState<float> shadowDistance_{"QualitySettings.shadowDistance_", 150.0f};
    static inline ProgramState<int> shadowCascades_{"QualitySettings.shadowCascades_", 4};
    static inline ProgramState<RenderingPath> defaultPath_{"QualitySettings.defaultPath_",
                                                           RenderingPath::Forward};
};

}  // namespace tez::platform
