// A city's rankings, by battle time and by rounds.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class ReqRank {
  public:
    static inline TezJson::JsonData paramJson{nullptr};

    static void GetCityTimeRank(std::string_view cityId);
    static void GetCityRoundsRank(std::string_view cityId);
};

}  // namespace tez
