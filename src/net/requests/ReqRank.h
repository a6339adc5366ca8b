// A city's rankings, by battle time and by rounds.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqRank {
  public:
    static inline ProgramState<TezJson::JsonData> paramJson{"ReqRank.paramJson", nullptr};

    static void GetCityTimeRank(std::string_view cityId);
    static void GetCityRoundsRank(std::string_view cityId);
};

}  // namespace tez
