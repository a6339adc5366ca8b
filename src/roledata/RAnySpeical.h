// Monthly totals kept in "ints" under month keys: key_YYYYMM for this month and earlier ones
// (offset 0, -1, ...), key_N for a positive offset N. Months of the game clock. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class RAnySpeical {
  public:
    // payTotalReal_202508 for August 2025 with offset 0.
    static std::string GetYearMonthOffsetBin(std::string_view AnyKey, int MonthOffset);
    static int64_t GetAnyMonthOffset(std::string_view AnyKey, int MonthOffset);
};

}  // namespace tez
