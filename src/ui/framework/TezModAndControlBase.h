// The common base of windows and controls: a component whose object may carry an element, by
// whose name the click router finds a control. Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace tez {

class TezModAndControlBase : public platform::Component {
  public:
    TezModAndControlBase() = default;

    virtual void Refresh() {}
    // The objName of the element on the same object; empty when there is none.
    std::string SelfObjName() const;
};

}  // namespace tez
