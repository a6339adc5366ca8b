/*
 * Delays a component's set-up until it has started and its object is active, then builds the UI
 * and runs the control function. Start and OnEnable both ask for the start routine, and the flags
 * uiExist and evtExist are handed to SwitchOnce to pair building with teardown.
 */
#include "ui/controls/TezComponentExtend.h"

#include <utility>

#include "ui/framework/OnceSwitch.h"
#include "ui/framework/UIClass.h"

namespace tez {

void TezComponentExtend::TryRunControl() {
    // OnEnable may come before Start; the routine it began then waits for starting, and the call
    // from Start adds no second one.
    if (startCor_.IsRunning()) return;
    std::weak_ptr<platform::SceneObject> life;
    if (Object() != nullptr) life = Object()->Handle();
    startCor_ = UIClass::StartRoutine(StartIE(std::move(life), this));
}

platform::Routine TezComponentExtend::StartIE(std::weak_ptr<platform::SceneObject> life,
                                              TezComponentExtend* self) {
    // The routine runs on the persistent host: the component stops it when disabled or destroyed,
    // and the object's handle guards the pointer besides.
    for (;;) {
        // Checked on each pass before self is touched.
        const auto object = life.lock();
        if (object == nullptr || object->IsDestroyed()) co_return;
        if (self->starting && object->ActiveInHierarchy()) break;
        co_await platform::NextFrame();
    }
    self->InitUiPointer();
    self->RunControlFun();
}

void TezComponentExtend::InitUiPointer() {
    SwitchOnce(uiExist, true, [this] { InitUiPointerFun(); });
}

void TezComponentExtend::DisposeUiPointer() {
    SwitchOnce(uiExist, false, [this] { DisposeUiPointerFun(); });
}

void TezComponentExtend::InitEvent() {
    SwitchOnce(evtExist, true, [this] { InitEventFun(); });
}

void TezComponentExtend::DisposeEvent() {
    SwitchOnce(evtExist, false, [this] { DisposeEventFun(); });
}

void TezComponentExtend::ResetEvent() {
    DisposeEvent();
    InitEvent();
}

void TezComponentExtend::Clear() {
    startCor_.Stop();
    // Events go first, while the UI they may refer to still exists.
    DisposeEvent();
    ClearFun();
}

void TezComponentExtend::ClearFun() {
    DisposeUiPointer();
}

void TezComponentExtend::Start() {
    starting = true;
    TryRunControl();
}

// The UI stays built, so enabling again reruns RunControlFun without a teardown between.
void TezComponentExtend::OnDisable() {
    startCor_.Stop();
    DisposeEvent();
}

void TezComponentExtend::OnDestroy() {
    starting = false;
    Clear();
    DisposeEvent();
}

}  // namespace tez
