// Durations, calendar timestamps and distances in time as display text. The words and
// templates are localised texts (LanguageCFG) with bracketed placeholders; calendar fields are
// read in the game's time zone (GameTime). Times are 64-bit seconds. Main thread only: the
// scratch list and the template cache are not locked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class Rep;

class TimeFormatUtils {
  public:
    // Days, hours of the day, minutes and seconds of the last unit-form duration.
    static inline ProgramState<std::vector<int64_t>> valArr{"TimeFormatUtils.valArr", {0, 0, 0, 0}};
    static inline const std::vector<std::string> valNameArr = {"time_2", "time_3", "time_4", "time_5"};
    // Format id -> its localised template, fetched on first use and kept for the whole run.
    static inline ProgramState<std::unordered_map<std::string, std::string>> timeFormatDict{
        "TimeFormatUtils.timeFormatDict"};

    static std::string GetDurClock(int64_t second);
    // Duration by format id ("time_dur_clock_auto", "time_dur_clock_full", "time_dur_cchar_auto",
    // ...); an unknown id is "time_dur_cchar_auto"; a negative duration counts as 0.
    static std::string GetDurFormat(int64_t second, std::string_view durFormat);

    // The timestamp through the template of id format (or the template itself), with the date
    // placeholders [yyyy], [MM], [dd], [hh], [mm], [ss], [week_day], ... and [DateNameFromNow].
    static std::string GetTimestampFormat(int64_t timestamp, std::string_view format);
    static std::string GetTimestampFormatDirect(int64_t timestamp, std::string_view formatDirect);
    // The cached template of id k; one asked for before the texts are loaded is not cached.
    static std::string GetTimestampRepMsg(std::string_view k);
    // The date placeholder pairs of the timestamp, in a pooled Rep.
    static Rep* GetPubRep(int64_t timestamp);

    // "time_today" for today, "time_tomorrow" for the day after, else the month and day
    // ("time_MYuedRi").
    static std::string GetDateNameFromNow(int64_t timestamp);
    // How far time0 lies from time1 (time1 < 0: now).
    static std::string GetTsDisNameFromNow(int64_t time0, int64_t time1);
    // |n| of the largest unit that fits, its unit word and the past ("time_qianhou0", gapTime > 0)
    // or future ("time_qianhou1") suffix; "time_ganggang" for 0.
    static std::string GetDurNameFromNow(int64_t gapTime);

    static void ResetForTests();

  private:
    static std::string FillTimestamp(int64_t timestamp, std::string_view templateText, bool nameFromNow);
};

}  // namespace tez
