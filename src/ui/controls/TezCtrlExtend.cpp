/*
 * Two flags, uiExist and evtExist, gate the four hooks, so repeated calls collapse into one build
 * and one teardown. RefreshUi builds before it subscribes. ClearControl and Dispose run the base's
 * part first and end in the virtual ClearUICtrl, which undoes both in reverse.
 */
#include "ui/controls/TezCtrlExtend.h"

#include <string>

#include "core/Logger.h"
#include "ui/controls/NamedBelow.h"
#include "ui/framework/OnceSwitch.h"

namespace tez {

void TezCtrlExtend::InitUi() {
    SwitchOnce(uiExist, true, [this] { IntUiFunc(); });
}

void TezCtrlExtend::DisUi() {
    SwitchOnce(uiExist, false, [this] { DisUiFunc(); });
}

void TezCtrlExtend::InitEvt() {
    SwitchOnce(evtExist, true, [this] { IntEvtFunc(); });
}

void TezCtrlExtend::DisEvt() {
    SwitchOnce(evtExist, false, [this] { DisEvtFunc(); });
}

// With no events subscribed the first step does nothing, so this then simply subscribes.
void TezCtrlExtend::ResetEvt() {
    DisEvt();
    InitEvt();
}

void TezCtrlExtend::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    ClearUICtrl();
}

void TezCtrlExtend::Dispose() {
    TezControlBase::Dispose();
    ClearUICtrl();
}

// When the base's clear has already reached this widget, both flags are false and neither hook
// runs again.
void TezCtrlExtend::ClearUICtrl() {
    DisEvt();
    DisUi();
}

void TezCtrlExtend::RefreshUi() {
    InitUi();
    InitEvt();
}

platform::SceneObject* TezCtrlExtend::GetObjByName(std::string_view name) const {
    return NamedBelow(Object(), name);
}

platform::SceneObject* TezCtrlExtend::RequireChild(std::string_view name) const {
    platform::SceneObject* child = GetObjByName(name);
    if (child == nullptr) {
        Logger::Error("widget " + (Object() != nullptr ? Object()->Name() : std::string()) +
                      " has no child \"" + std::string(name) + "\"");
    }
    return child;
}

}  // namespace tez
