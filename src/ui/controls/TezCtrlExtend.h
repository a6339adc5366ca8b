// The widget base: build-once and subscribe-once hooks for a widget's UI and events, each torn
// down at most once per build, whether the widget goes back to the pool (the pool's
// ClearControl(true) on the template's root control), its owner clears it (DoClearUICtrl) or its
// object is destroyed (Dispose). Setters store their data and call RefreshUi; the first call
// builds and subscribes, later calls only redraw. Main thread only.
#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class TezCtrlExtend : public TezControlBase {
  public:
    bool uiExist = false;
    bool evtExist = false;

    void InitUi();
    void DisUi();
    void InitEvt();
    void DisEvt();
    void ResetEvt();
    void DoClearUICtrl() { ClearUICtrl(); }
    // The control base's clear (with clearChildren every control below, inactive ones too, this
    // one among them), then ClearUICtrl.
    void ClearControl(bool clearChildren) override;
    void Dispose() override;

    // Events before the UI; subclasses call the base first, then drop their data.
    virtual void ClearUICtrl();
    virtual void RefreshUi();

    // The first object of that name below the widget, inactive ones included; null when none.
    platform::SceneObject* GetObjByName(std::string_view name) const;
    // The same for a child the widget cannot do without: when missing, an error naming it and the
    // widget's object.
    platform::SceneObject* RequireChild(std::string_view name) const;
    // GetObjByName, then its component T; null when either is missing.
    template <class T>
    T* GetComponentByObjName(std::string_view name) const {
        platform::SceneObject* object = GetObjByName(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

  protected:
    virtual void IntUiFunc() {}
    virtual void DisUiFunc() {}
    virtual void IntEvtFunc() {}
    virtual void DisEvtFunc() {}
};

}  // namespace tez
