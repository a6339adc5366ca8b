// The tile-matching mini-game's purchases of prop uses.
#pragma once

#include <cstdint>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqMiniGame {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqMiniGame.param", nullptr};

    // totalTimes: the window's sum over its three prop counters.
    static void BuyTimes(int32_t buyType, int32_t totalTimes);
};

}  // namespace tez
