/*
 * Turns the seconds left, handed over by the base's tick, into a text and writes it to one or both
 * text children. The end text wins over the duration, and the duration may be set into a language
 * template. A forced text raises pmStyle, which stops the base's tick from reporting until
 * SetEndTimestamp sets it back to 0.
 */
#include "ui/controls/CountDownCompStyle0TextControl.h"

#include <array>
#include <utility>

#include "config/LanguageCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/StringUtils.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

std::string_view CountDownCompStyle0TextControl::DurFormatOfStyle(int style) {
    static constexpr std::array<std::string_view, 8> kFormats = {
        "time_dur_clock_full",     "time_dur_cchar_auto_d1", "time_dur_cchar_onedur_d1",
        "time_dur_clock_auto",     "time_dur_day_first",     "time_dur_clock_day_first",
        "time_dur_day_clock_full", "time_dur_cchar_full_d1",
    };
    // Checked before the cast to size_t, so -1 and 8 both take the default name.
    if (style < 0 || style >= static_cast<int>(kFormats.size())) return "time_dur_cchar_auto";
    return kFormats[static_cast<size_t>(style)];
}

// A pointer that is already set is kept, and only direct children are searched.
void CountDownCompStyle0TextControl::IntUiFunc() {
    for (const auto& child : Object()->Children()) {
        if (PreText_CountDown == nullptr && child->Name() == "PreText_CountDown") {
            PreText_CountDown = child->GetComponent<PreRichText>();
        }
        if (Text_CountDown == nullptr && child->Name() == "Text_CountDown") {
            Text_CountDown = child->GetComponent<RichTextControl>();
        }
    }
}

void CountDownCompStyle0TextControl::SetForceString(const std::string& _forceString) {
    forceStringKey = _forceString;
    pmStyle = 1;
    // Written at once, since no tick refreshes the text while pmStyle is 1.
    SetText(LanguageCFG::GetText(_forceString));
}

void CountDownCompStyle0TextControl::SetText(const std::string& text) {
    if (PreText_CountDown != nullptr) PreText_CountDown->SetText(text);
    if (Text_CountDown != nullptr) Text_CountDown->SetText(text, false);
}

std::string CountDownCompStyle0TextControl::GetSecondLeftDurStr(int64_t seconds) const {
    return TimeFormatUtils::GetDurFormat(seconds, DurFormatOfStyle(style));
}

void CountDownCompStyle0TextControl::InvokeRefreshUiFun(int64_t secondLeft) {
    // The tick tests pmStyle too, but this method is public and may be called directly.
    if (pmStyle == 1) return;
    // With an end key, 1 second left still shows a duration and 0 shows the end text.
    if (secondLeft < 1 && !countEndKey.empty()) {
        SetText(LanguageCFG::GetText(countEndKey));
        return;
    }
    // An end time in the past gives a negative count: -5 is shown as 0.
    const std::string dur = GetSecondLeftDurStr(secondLeft < 0 ? 0 : secondLeft);
    if (countDownRepKey.empty()) {
        SetText(dur);
        return;
    }
    const std::array<std::pair<std::string, std::string>, 1> rp = {{{"time", dur}}};
    SetText(StringUtils::GetReplacedStringBracket(LanguageCFG::GetText(countDownRepKey), &rp));
}

}  // namespace tez
