// On an element: overrides the offsets (both in offsetX's unit) and the polling interval of its
// red point; a preview that shows the badge.
#pragma once

#include "platform/scene/SceneObject.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class RedPointXYInterval : public platform::Component {
  public:
    ValType offsetX{5, SetType::Percent};
    ValType offsetY{5, SetType::Percent};
    float refTime = 10;

    // The element's badge with an always-true condition.
    void ShowDebugRedPoint();
    void HideDebugRedPoint();
    bool ForceShowDebugRedPoint() { return true; }
};

}  // namespace tez
