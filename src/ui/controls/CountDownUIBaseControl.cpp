/*
 * Keeps an end time and compares it with the game clock on each tick. Setting an end time resets
 * the count's state and subscribes the tick through RefreshUi, and teardown clears the end time
 * and both callbacks.
 */
#include "ui/controls/CountDownUIBaseControl.h"

#include <utility>

#include "app/GameTime.h"
#include "platform/frame/TimedCalls.h"

namespace tez {

void CountDownUIBaseControl::BindMethods(platform::MethodTable<CountDownUIBaseControl>& t) {
    // The timed calls find the tick by this name: it must equal the string in IntEvtFunc and
    // DisEvtFunc.
    t.Class("CountDownUIBaseControl").Method("InvokeRefreshUi", &CountDownUIBaseControl::InvokeRefreshUi);
}

void CountDownUIBaseControl::SetEndTimestamp(int64_t _endTimestamp, EndFunc _endFunc, SecFunc _secFunc) {
    endTimestamp = _endTimestamp;
    endFunc = std::move(_endFunc);
    secFunc = std::move(_secFunc);
    endCallComplete = false;
    pmStyle = 0;
    RefreshUi();
}

void CountDownUIBaseControl::SetSecondLeft(int64_t _second, EndFunc _endFunc, SecFunc _secFunc) {
    SetEndTimestamp(GameTime::GetTimestamp() + _second, std::move(_endFunc), std::move(_secFunc));
}

void CountDownUIBaseControl::SetInputSecondLeft() {
    if (InputSecondLeft > 0) SetSecondLeft(InputSecondLeft, nullptr, nullptr);
}

void CountDownUIBaseControl::IntEvtFunc() {
    // Delay 0, then every second: the first tick comes with the next frame, not inside
    // SetEndTimestamp.
    platform::TimedCalls::InvokeRepeating(this, "InvokeRefreshUi", 0, 1);
}

void CountDownUIBaseControl::DisEvtFunc() {
    platform::TimedCalls::CancelInvoke(this, "InvokeRefreshUi");
}

void CountDownUIBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    endFunc = nullptr;
    secFunc = nullptr;
    endTimestamp = 0;
    endCallComplete = false;
}

void CountDownUIBaseControl::InvokeRefreshUi() {
    if (pmStyle != 0) return;
    const int64_t left = endTimestamp - GameTime::GetTimestamp();
    InvokeRefreshUiFun(left);
    if (left < 1) {
        if (!endCallComplete) {
            // Set before the call: a callback that sets a new end time clears the flag again, and
            // setting it afterwards would swallow that next end.
            endCallComplete = true;
            // Taken before the call, so a callback that sets a new end time keeps its own.
            EndFunc call = std::move(endFunc);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly.
            endFunc = nullptr;
            if (call) call();
        }
    } else if (secFunc) {
        secFunc(left);
    }
}

}  // namespace tez
