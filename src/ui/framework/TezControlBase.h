// The base of a control inside a window: its scene object, whose name and parents give its
// scene path, and its refresh operations by name (ListenerFunTable.h). The least that the role
// data's listeners need; the controls subsystem completes it. Main thread only.
#pragma once

#include <string_view>

#include "ui/framework/ListenerFunTable.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class TezControlBase {
  public:
    TezControlBase() = default;
    explicit TezControlBase(platform::SceneObject* object) : gameObject(object) {}
    virtual ~TezControlBase() = default;
    TezControlBase(const TezControlBase&) = delete;
    TezControlBase& operator=(const TezControlBase&) = delete;

    // The control's scene object; not owned, may be null.
    platform::SceneObject* gameObject = nullptr;

    // The refresh operation of that name, bound to this control; empty when the class has none.
    virtual ListenerFun FindListenerFun(std::string_view name);
};

}  // namespace tez
