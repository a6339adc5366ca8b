// The widget pattern for a plain script component outside the window and control machinery: once
// the component has started and its object is active, a start routine (on the window manager's
// host) builds the UI once and runs RunControlFun; events are torn down when it is disabled or
// destroyed, the UI when it is cleared. Main thread only.
#pragma once

#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TezComponentExtend : public platform::Component {
  public:
    bool uiExist = false;
    bool evtExist = false;
    bool starting = false;

    // Starts the start routine unless one is pending.
    void TryRunControl();
    void RunControl() { RunControlFun(); }
    void InitUiPointer();
    void DisposeUiPointer();
    void InitEvent();
    void DisposeEvent();
    void ResetEvent();
    // The pending start stopped, the events, then ClearFun.
    void Clear();
    bool StartPending() const { return startCor_.IsRunning(); }

  protected:
    virtual void RunControlFun() {}
    virtual void ClearFun();
    virtual void InitUiPointerFun() {}
    virtual void DisposeUiPointerFun() { uiExist = false; }
    virtual void InitEventFun() {}
    virtual void DisposeEventFun() {}

    void Start() override;
    void OnEnable() override { TryRunControl(); }
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<platform::SceneObject> life, TezComponentExtend* self);

    platform::RoutineHandle startCor_;
};

}  // namespace tez
