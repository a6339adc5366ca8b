#include "ui/controls/TezCtrlExtend.h"

#include <string>

#include "core/Logger.h"
#include "ui/controls/NamedBelow.h"

namespace tez {

void TezCtrlExtend::InitUi() {
    if (uiExist) return;
    uiExist = true;
    IntUiFunc();
}

void TezCtrlExtend::DisUi() {
    if (!uiExist) return;
    uiExist = false;
    DisUiFunc();
}

void TezCtrlExtend::InitEvt() {
    if (evtExist) return;
    evtExist = true;
    IntEvtFunc();
}

void TezCtrlExtend::DisEvt() {
    if (!evtExist) return;
    evtExist = false;
    DisEvtFunc();
}

void TezCtrlExtend::ResetEvt() {
    DisEvt();
    InitEvt();
}

void TezCtrlExtend::ClearControl(bool clearChildren) {
    if (!clearChildren || Object() == nullptr) {
        ClearUICtrl();
        return;
    }
    for (TezCtrlExtend* each : Object()->GetComponentsInChildren<TezCtrlExtend>(true)) each->ClearUICtrl();
}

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
