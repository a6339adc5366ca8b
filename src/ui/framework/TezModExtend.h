// The window base most windows derive from: the window base plus build-once and subscribe-once
// hooks. The first RefreshUi builds the UI (IntUiFunc) and subscribes (IntEvtFunc); later calls
// only redraw. Disposal tears the events down before the UI, each at most once per build.
// Main thread only.
#pragma once

#include "ui/framework/TezModBase.h"

namespace tez {

class TezModExtend : public TezModBase {
  public:
    using TezModBase::TezModBase;

    static void BindClickFuns(ClickFunBinder<TezModExtend>& t) {
        t.Class("TezModExtend").Inherit<TezModBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TezModExtend>(); }

    void Dispose() override;
    // Looks up the window's elements and builds its UI.
    virtual void IntUiFunc() {}
    // Releases what IntUiFunc built, such as pooled children.
    virtual void DisUiFunc() {}
    // Windows call the base first, then draw their state.
    virtual void RefreshUi();
    // Subscribes events, data listeners and timers.
    virtual void IntEvtFunc() {}
    virtual void DisEvtFunc() {}

    void InitUi();
    void DisUi();
    void InitEvt();
    void DisEvt();
    // Subscribes again (after the parameters changed); stops when DisEvtFunc subscribed itself.
    void ResetEvt();

    bool UiExist() const { return uiExist; }
    bool EvtExist() const { return evtExist; }

  protected:
    bool uiExist = false;
    bool evtExist = false;
};

}  // namespace tez
