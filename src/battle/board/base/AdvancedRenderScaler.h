// The render-scaling component that the battle board puts on the main camera. So far a marker:
// the blurred backdrop only asks whether the main camera carries one (it then shows its
// snapshot at half alpha). The board's scaling itself is still to come.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez {

class AdvancedRenderScaler : public platform::Component {};

}  // namespace tez
