// Keys of the generals' affairs in the role's generic maps.
#pragma once

#include <cstdint>
#include <string>

namespace tez::RU3_RoleDataClass {

class RGenAffairsKey {
  public:
    // The day's count of affairs of that type, in "day_any".
    static std::string affair_type_times(int32_t affairType);
    // The time of the last affair of that type, in "ints".
    static std::string affair_type_last_ts(int32_t affairType);
};

}  // namespace tez::RU3_RoleDataClass
