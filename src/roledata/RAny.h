// The role's named counters: "any", and the period maps "day_any", "day_any1", "week_any" and
// "month_any", whose values count only while their stamp in "timestamps" lies in the present
// day, day from 00:00:01, week or month of the game clock (a stale value is kept by the server
// and simply stops counting). Read from the tree at the call. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class AnyDicCls;

enum class AnyPeriod { Normal, Day, DayAM, Week, Month };

class RAny {
  public:
    static constexpr std::string_view DAY_ANY_TIMESTAMP = "day_any_timestamp";
    static constexpr std::string_view DAY_ANY_AM_TIMESTAMP = "day_any_AM_timestamp";
    static constexpr std::string_view WEEK_ANY_TIMESTAMP = "week_any_timestamp";
    static constexpr std::string_view MONTH_ANY_TIMESTAMP = "month_any_timestamp";

    static inline ProgramState<bool> running{"RAny.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    // any[key].value; 0 when absent.
    static int64_t GetNormalAny(std::string_view anyKey);
    // day_any[key].value while its stamp is today; else 0.
    static int64_t GetDayAny(std::string_view anyKey);
    static int64_t GetAnyClientAction(std::string_view actionKey);

    // The counter of the key in the period's map, or null when the map, the key or the period's
    // stamp does not count.
    static std::shared_ptr<AnyDicCls> GetAnyCls(AnyPeriod period, std::string_view anyKey);
    static bool CasePeriodValid(AnyPeriod period);
};

}  // namespace tez
