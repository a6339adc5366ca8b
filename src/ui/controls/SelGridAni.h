// A pulsing scale for a selection frame: every frame the local scale is defScale times
// (size + defSize + size x sin(real time x speed)), between 1.18 and 1.38 with the defaults.
// Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class SelGridAni : public platform::Component {
  public:
    float size = 0.1f;
    float speed = 3.8f;
    float defSize = 1.18f;
    platform::Vector3 defScale{1, 1, 1};

    void Update() override;
};

}  // namespace tez
