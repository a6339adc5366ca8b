// A particle system and the renderer that draws it, headless: the system keeps whether it plays,
// the renderer its enabled flag and its order among the canvases and other renderers. Nothing is
// simulated or drawn. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez::platform {

class ParticleSystemRenderer : public Component {
  public:
    int sortingOrder = 0;
};

class ParticleSystem : public Component {
  public:
    bool IsPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    // The renderer on the same object; null when it has none.
    ParticleSystemRenderer* Renderer() const {
        return Object() != nullptr ? Object()->GetComponent<ParticleSystemRenderer>() : nullptr;
    }

  private:
    bool playing_ = false;
};

}  // namespace tez::platform
