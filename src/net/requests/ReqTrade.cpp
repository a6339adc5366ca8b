/*
 * Builds the info object of a trade or purchase in shared program state and sends it.
 */
#include "net/requests/ReqTrade.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqTrade::TradeResource(std::string_view id0, int32_t num, std::string_view id1) {
    ReqInfo::Put("c2s_trade_resource", param, "id0", id0, "num", num, "id1", id1);
}

void ReqTrade::Buy(int32_t shop_type, std::string_view good_id, int32_t num, std::string_view Area,
                   std::string_view MID) {
    // Without the emptying, the area and miss_id of an earlier purchase would go out again.
    auto& info = ReqInfo::Emptied(buyJs);
    ReqInfo::Write(info, "type", 0, "shop_type", shop_type, "good_id", good_id, "num", num);
    if (!Area.empty()) ReqInfo::Write(info, "area", Area, "miss_id", MID);
    ReqInfo::Send("c2s_trade_shop_buy", info);
}

}  // namespace tez
