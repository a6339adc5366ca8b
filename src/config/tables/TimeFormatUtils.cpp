#include "config/tables/TimeFormatUtils.h"

#include <array>
#include <limits>

#include "app/DateTime.h"
#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/TextFormat.h"
#include "core/Utf16.h"
#include "core/state/ProgramState.h"

namespace tez {
namespace {

struct UnitForm {
    std::string_view id;
    int maxUnits;  // 0: all
    bool twoDigits;
    bool showSeconds;
};

constexpr std::array<UnitForm, 6> kUnitForms = {{
    {"time_dur_cchar_auto", 0, true, false},
    {"time_dur_cchar_full", 0, true, true},
    {"time_dur_cchar_onedur", 1, true, false},
    {"time_dur_cchar_auto_d1", 0, false, false},
    {"time_dur_cchar_full_d1", 0, false, true},
    {"time_dur_cchar_onedur_d1", 1, false, false},
}};

const UnitForm* FindUnitForm(std::string_view id) {
    for (const UnitForm& f : kUnitForms) {
        if (f.id == id) return &f;
    }
    return nullptr;
}

std::string Clock3(int64_t a, int64_t b, int64_t c) {
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", a, b, c);
}

std::string DaysText(int64_t days) {
    return TextFormat::Format("{0}{1}", days, LanguageCFG::GetText("time_2"));
}

std::string UnitFormText(int64_t s, const UnitForm& form) {
    std::vector<int64_t>& v = TimeFormatUtils::valArr;
    v.assign({s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60});
    int start = 3;
    for (int i = 0; i < 4; ++i) {
        if (v[i] != 0) {
            start = i;
            break;
        }
    }
    const int last = (s / 3600 == 0 || form.showSeconds) ? 3 : 2;
    std::string out;
    int written = 0;
    for (int i = start; i <= last; ++i) {
        if (v[i] == 0) continue;
        out += TextFormat::Format(form.twoDigits ? "{0:D2}" : "{0:D1}", v[i]);
        out += LanguageCFG::GetText(TimeFormatUtils::valNameArr[i]);
        if (form.maxUnits != 0 && ++written >= form.maxUnits) break;
    }
    if (Utf16::Length(out) >= 3 && out.front() == '0') out.erase(0, 1);
    return out;
}

std::string TwoDigits(int v) {
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

}  // namespace

std::string TimeFormatUtils::GetDurClock(int64_t second) {
    return GetDurFormat(second, "time_dur_clock_auto");
}

std::string TimeFormatUtils::GetDurFormat(int64_t second, std::string_view durFormat) {
    const int64_t s = second < 0 ? 0 : second;
    const int64_t days = s / 86400, hoursOfDay = s % 86400 / 3600, minutes = s % 3600 / 60, seconds = s % 60;
    const int64_t totalHours = s / 3600;

    if (durFormat == "time_dur_clock_full") return Clock3(totalHours, minutes, seconds);
    if (durFormat == "time_dur_clock_auto")
        return totalHours == 0 ? TextFormat::Format("{0:D2}:{1:D2}", minutes, seconds)
                               : Clock3(totalHours, minutes, seconds);
    if (durFormat == "time_dur_clock_day_first")
        return s >= 86400 ? DaysText(days) : Clock3(totalHours, minutes, seconds);
    if (durFormat == "time_dur_day_clock_full")
        return s < 86400 ? Clock3(totalHours, minutes, seconds)
                         : DaysText(days) + Clock3(hoursOfDay, minutes, seconds);
    if (durFormat == "time_dur_day_first")
        return s >= 172800 ? DaysText(days) : UnitFormText(s, *FindUnitForm("time_dur_cchar_auto_d1"));
    if (durFormat == "time_dur_cchar_hour")
        return std::to_string(totalHours) + LanguageCFG::GetText("time_3");
    const UnitForm* form = FindUnitForm(durFormat);
    return UnitFormText(s, form ? *form : kUnitForms[0]);
}

std::string TimeFormatUtils::GetTimestampRepMsg(std::string_view k) {
    const std::string key(k);
    auto it = timeFormatDict.find(key);
    if (it != timeFormatDict.end()) return it->second;
    std::string text = LanguageCFG::GetText(k);
    // A template asked for before the texts are loaded is not kept, or the id would show for
    // the rest of the run.
    if (text == k && !LanguageCFG::CaseKeyExist(k)) return text;
    timeFormatDict.emplace(key, text);
    return text;
}

Rep* TimeFormatUtils::GetPubRep(int64_t timestamp) {
    const DateTime dt = GameTime::GetDateTimeUTCFromTimeStamp(GameTime::GetLocalTimestamp(timestamp));
    const int year = dt.Year(), month = dt.Month(), day = dt.Day();
    const int hour = dt.Hour(), minute = dt.Minute(), second = dt.Second();
    const std::string weekDay =
        LanguageCFG::GetText("time_week_day" + std::to_string(GameTime::GetTmWeekDayIndex(timestamp)));
    return Rep::GetRep("yy", year % 100, "yyyy", year, "M", month, "MM", TwoDigits(month), "d", day, "dd",
                       TwoDigits(day), "h", hour, "hh", TwoDigits(hour), "m", minute, "mm", TwoDigits(minute),
                       "s", second, "ss", TwoDigits(second), "week_day", weekDay);
}

std::string TimeFormatUtils::FillTimestamp(int64_t timestamp, std::string_view templateText,
                                           bool nameFromNow) {
    std::string text = LanguageCFG::GetTextDirect(templateText, GetPubRep(timestamp));
    if (nameFromNow && text.find("DateNameFromNow") != std::string::npos)
        text =
            LanguageCFG::GetTextDirect(text, Rep::GetRep("DateNameFromNow", GetDateNameFromNow(timestamp)));
    return text;
}

std::string TimeFormatUtils::GetTimestampFormat(int64_t timestamp, std::string_view format) {
    return FillTimestamp(timestamp, GetTimestampRepMsg(format), true);
}

std::string TimeFormatUtils::GetTimestampFormatDirect(int64_t timestamp, std::string_view formatDirect) {
    return FillTimestamp(timestamp, formatDirect, true);
}

std::string TimeFormatUtils::GetDateNameFromNow(int64_t timestamp) {
    // Offset = today's start − the timestamp's day start, so the day after today is −1.
    const int offset = GameTime::GetDaysBetweenTms(GameTime::GetTimestamp(), timestamp);
    if (offset == 0) return LanguageCFG::GetText("time_today");
    if (offset == -1) return LanguageCFG::GetText("time_tomorrow");
    // No [DateNameFromNow] inside the month-and-day text: a template holding it would recurse.
    return FillTimestamp(timestamp, GetTimestampRepMsg("time_MYuedRi"), false);
}

std::string TimeFormatUtils::GetTsDisNameFromNow(int64_t time0, int64_t time1) {
    if (time1 < 0) time1 = GameTime::GetTimestamp();
    return GetDurNameFromNow(SaturatingSub(time1, time0));
}

std::string TimeFormatUtils::GetDurNameFromNow(int64_t gapTime) {
    if (gapTime == 0) return LanguageCFG::GetText("time_ganggang");
    static constexpr std::array<int64_t, 6> units = {31536000, 2592000, 86400, 3600, 60, 1};
    int i = 0;
    int64_t n = 0;
    for (; i < static_cast<int>(units.size()); ++i) {
        n = gapTime / units[i];
        if (n != 0) break;
    }
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return std::to_string(magnitude) + LanguageCFG::GetText("time_" + std::to_string(i)) +
           LanguageCFG::GetText(n > 0 ? "time_qianhou0" : "time_qianhou1");
}

void TimeFormatUtils::ResetForTests() {
    valArr = {0, 0, 0, 0};
    timeFormatDict.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"TimeFormatUtils.ResetForTests", [] { TimeFormatUtils::ResetForTests(); }};
}  // namespace

}  // namespace tez
