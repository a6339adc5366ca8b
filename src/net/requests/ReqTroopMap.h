// The troop-map slots of a general.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqTroopMap {
  public:
    static inline ProgramState<TezJson::JsonData> paramJson{"ReqTroopMap.paramJson", nullptr};

    static void TroopMapActive(std::string_view genId, int32_t pos);
    // goldType: the window's gold-type checkbox, 0 or 1.
    static void TroopMapLevelUp(std::string_view genId, int32_t pos, int32_t goldType);
    static void TroopMapReset(std::string_view genId, int32_t pos);
};

}  // namespace tez
