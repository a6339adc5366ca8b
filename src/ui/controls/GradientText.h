// A fixed two-colour gradient on a rich text (yellow above, cyan below) with an optional red
// glow, on a private copy of the text's material, set when the component starts. Main thread
// only.
#pragma once

#include <memory>

#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/RichText.h"

namespace tez {

class GradientText : public platform::Component {
  public:
    platform::RichText* m_Txt = nullptr;  // the template's; else the rich text on the object
    std::shared_ptr<platform::Material> material;
    bool IsGlowColor = false;

    void Refresh();

  protected:
    void Start() override { Refresh(); }
};

}  // namespace tez
