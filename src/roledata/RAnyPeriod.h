// The weekly and monthly named counters ("week_any", "month_any"), counting only while their
// stamp lies in the present week or month; else the given default. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace tez {

class RAnyPeriod {
  public:
    static int64_t GetWeekAny(std::string_view anyKey, int64_t defaultValue = 0);
    static float GetWeekAnyFloat(std::string_view anyKey, float defaultValue = 0);
    static int64_t GetMonthAny(std::string_view anyKey, int64_t defaultValue = 0);
    static float GetMonthAnyFloat(std::string_view anyKey, float defaultValue = 0);
};

}  // namespace tez
