#include "ui/framework/TezModExtend.h"

namespace tez {

void TezModExtend::RefreshUi() {
    InitUi();
    InitEvt();
}

void TezModExtend::InitUi() {
    if (uiExist) return;
    uiExist = true;
    IntUiFunc();
}

void TezModExtend::DisUi() {
    if (!uiExist) return;
    uiExist = false;
    DisUiFunc();
}

void TezModExtend::InitEvt() {
    if (evtExist) return;
    evtExist = true;
    IntEvtFunc();
}

void TezModExtend::DisEvt() {
    if (!evtExist) return;
    evtExist = false;
    DisEvtFunc();
}

void TezModExtend::ResetEvt() {
    if (evtExist) {
        evtExist = false;
        DisEvtFunc();
        if (evtExist) return;
    }
    evtExist = true;
    IntEvtFunc();
}

void TezModExtend::Dispose() {
    // The base's disposal destroys the object, and the window with it, once the last handle goes.
    const auto keep = Handle().lock();
    EndRoutines();
    DisposeRun();
    // Events first: a handler must never see a UI that is already gone.
    DisEvt();
    DisUi();
}

}  // namespace tez
