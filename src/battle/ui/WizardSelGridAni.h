// Makes the tutorial's cell marker pulse: every frame the local scale is defScale times
// (defSize + size + size x sin(real time x speed)), defScale set from the battle's cell size when
// it starts; a marker with a ground grid rebuilds it at the battle's base height. Which board
// template carries it is the templates' choice. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class WizardSelGridAni : public platform::Component {
  public:
    static constexpr const char* NAME = "WizardSelGridAni";

    float size = 0.1f;
    float speed = 3.8f;
    float defSize = 1.18f;

    platform::Vector3 DefScale() const { return defScale_; }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("size", &WizardSelGridAni::size);
        t.Field("speed", &WizardSelGridAni::speed);
        t.Field("defSize", &WizardSelGridAni::defSize);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Vector3 defScale_{1, 1, 1};
};

}  // namespace tez
