// The count-down base: ticks once a second against the game clock (GameTime::GetTimestamp), hands
// the seconds left to the subclass, calls the per-second callback before the end and the end
// callback once per end time. Idle until the first end time; the tick runs on after the end and
// stops at the widget's teardown (the pool's return, the owner's DoClearUICtrl or destruction),
// which also forgets the end time and the callbacks. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/frame/MethodTable.h"
#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class CountDownUIBaseControl : public TezCtrlExtend {
  public:
    using EndFunc = std::function<void()>;
    using SecFunc = std::function<void(int64_t)>;

    int64_t endTimestamp = 0;
    EndFunc endFunc;
    SecFunc secFunc;
    bool endCallComplete = false;
    // 0 counting; any other value leaves the tick idle (a subclass shows a fixed text).
    int pmStyle = 0;
    // Template field: the duration that SetInputSecondLeft starts.
    int InputSecondLeft = 0;

    void SetEndTimestamp(int64_t _endTimestamp, EndFunc _endFunc, SecFunc _secFunc);
    void SetSecondLeft(int64_t _second, EndFunc _endFunc, SecFunc _secFunc);
    void SetInputSecondLeft();

    void ClearUICtrl() override;
    // The tick, called by name once a second.
    void InvokeRefreshUi();
    virtual void InvokeRefreshUiFun(int64_t /*secondLeft*/) {}

    bool Subscribed() const { return evtExist; }

    static void BindMethods(platform::MethodTable<CountDownUIBaseControl>& t);

  protected:
    void IntEvtFunc() override;
    void DisEvtFunc() override;
};

}  // namespace tez
