// Puts the alpha-mask material on the UI graphic of its object, with the authored mask texture,
// offset, scale and alpha; a graphic that already draws with it keeps its own copy. Runs on the
// first frame and whenever SetMaterial is called. Main thread only.
#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace tez::platform {
class Texture;
}

namespace tez {

class AlphaMask : public platform::Component {
  public:
    static constexpr const char* materialName = "UI_AlphaMask";

    std::shared_ptr<platform::Texture> texture;
    float xMove = 0;
    float yMove = 0;
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;

    void SetMaterial();

  protected:
    void Start() override { SetMaterial(); }
};

}  // namespace tez
