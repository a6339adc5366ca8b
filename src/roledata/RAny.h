// The role's named counters: the map `any` and the daily map `day_any`. This reader does not read
// the role-data tree yet (that comes with the shared readers), so every counter reads as absent
// unless a test sets it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class RAny {
  public:
    // The counter of the key in `any`; 0 when absent.
    static int64_t GetNormalAny(std::string_view anyKey);
    // The counter of the key in `day_any`; 0 when absent or not stored today.
    static int64_t GetDayAny(std::string_view anyKey);

    // Counters a test gives the role until role data can carry them.
    static void SetNormalAnyForTests(const std::string& anyKey, int64_t value);
    static void ResetForTests();
};

}  // namespace tez
