// The float side (value_float) of the role's named counters, under the same validity stamps as
// RAny. Main thread only.
#pragma once

#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class RAnyFloat {
  public:
    static inline ProgramState<bool> running{"RAnyFloat.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static float GetNormalAny(std::string_view anyKey);
    static float GetDayAny(std::string_view anyKey);
    // day_any1 under "day_any_AM_timestamp".
    static float GetDayA0000MAny(std::string_view anyKey);
};

}  // namespace tez
