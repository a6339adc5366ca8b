/*
 * Shows a running clock by means of a named repeating call. StartClock finds the two children and
 * schedules RefreshTimeText, each behind its own flag, so calling it twice neither searches nor
 * schedules again. ClearUI cancels the call and resets both flags, which lets a later StartClock
 * begin afresh.
 */
#include "ui/controls/ClockTimeTextControl.h"

#include <cstdio>

#include "app/GameTime.h"
#include "platform/frame/TimedCalls.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/PreRichText.h"

namespace tez {

void ClockTimeTextControl::BindMethods(platform::MethodTable<ClockTimeTextControl>& t) {
    // TimedCalls is given the method as a string, so this name must match the ones in StartClock
    // and ClearUI.
    t.Class("ClockTimeTextControl").Method("RefreshTimeText", &ClockTimeTextControl::RefreshTimeText);
}

void ClockTimeTextControl::StartClock() {
    if (!uiExist) {
        uiExist = true;
        for (const auto& child : Object()->Children()) {
            if (child->Name() == "ClockHHmm") clockHHmm_ = child->GetComponent<PreRichText>();
            if (child->Name() == "ClockMaoHao") clockMaoHao_ = child->GetComponent<platform::CanvasGroup>();
        }
    }
    if (!evtExist) {
        evtExist = true;
        platform::TimedCalls::InvokeRepeating(this, "RefreshTimeText", 0.1, 0.5);
    }
    RefreshTimeText();
}

void ClockTimeTextControl::RefreshTimeText() {
    const int64_t local = GameTime::GetLocalTimestamp(GameTime::GetTimestamp());
    // The colon follows the parity of a call counter, not the time; ClearUI leaves the counter
    // alone, so a restarted clock continues the alternation.
    if (clockMaoHao_ != nullptr) clockMaoHao_->SetAlpha(sceondIndex % 2 == 0 ? 1.0f : 0.0f);
    ++sceondIndex;
    // Before the epoch the remainder is negative; the day still starts at midnight.
    int64_t daySeconds = local % GameTime::DAY_SECONDS;
    if (daySeconds < 0) daySeconds += GameTime::DAY_SECONDS;
    char text[16];
    // The space leaves room for the separate colon. For example, 32730 seconds give 9 hours and
    // 545 % 60 = 5 minutes, shown as "09 05".
    std::snprintf(text, sizeof text, "%02d %02d", static_cast<int>(daySeconds / 3600),
                  static_cast<int>(daySeconds / 60 % 60));
    if (clockHHmm_ != nullptr) clockHHmm_->SetText(text);
}

void ClockTimeTextControl::ClearUI() {
    if (evtExist) platform::TimedCalls::CancelInvoke(this, "RefreshTimeText");
    evtExist = false;
    uiExist = false;
    clockHHmm_ = nullptr;
    clockMaoHao_ = nullptr;
}

void ClockTimeTextControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    ClearUI();
}

void ClockTimeTextControl::Dispose() {
    TezControlBase::Dispose();
    ClearUI();
}

}  // namespace tez
