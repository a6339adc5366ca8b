// The market's resource trade and the in-game shops' purchases.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqTrade {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqTrade.param", nullptr};
    // Emptied and given "type" 0 again by every Buy.
    static inline ProgramState<TezJson::JsonData> buyJs{"ReqTrade.buyJs", nullptr};

    static void TradeResource(std::string_view id0, int32_t num, std::string_view id1);
    // "area" and "miss_id" go out only with an area, and then both, "miss_id" even empty.
    static void Buy(int32_t shop_type, std::string_view good_id, int32_t num, std::string_view Area,
                    std::string_view MID);
};

}  // namespace tez
