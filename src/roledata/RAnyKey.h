// Keys of the named counters.
#pragma once

#include <string_view>

namespace tez::ru3_data_key {

class RAnyKey {
  public:
    // The day's paid total in "day_any"; with "_", year and month appended, the monthly totals
    // in "ints".
    static constexpr std::string_view payTotalReal = "payTotalReal";
};

}  // namespace tez::ru3_data_key
