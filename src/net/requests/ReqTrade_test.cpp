/*
 * Golden table of the trade and shop requests, run through the fixture against the loopback peer
 * and compared as exact text. It covers a purchase with an area, without one, and with an area but
 * an empty mission id.
 */
#include "net/requests/ReqTrade.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqTradeBuysWithAndWithoutAnArea) {
    // The rows share buyJs and run in order. The last one has no area and follows two that had
    // one, so it fails if area or miss_id is left over; its "m9" must not be sent either.
    const Sent rows[] = {
        {"TradeResource",
         [] { ReqTrade::TradeResource("wood", 300, "iron"); },
         {Env("c2s_trade_resource", R"({"id0":"wood","num":300,"id1":"iron"})")}},
        {"Buy without an area",
         [] { ReqTrade::Buy(2, "good_5", 3, "", "m1"); },
         {Env("c2s_trade_shop_buy", R"({"type":0,"shop_type":2,"good_id":"good_5","num":3})")}},
        {"Buy with an area",
         [] { ReqTrade::Buy(1, "good_6", 1, "storyCfg_root1", "m7"); },
         {Env(
             "c2s_trade_shop_buy",
             R"({"type":0,"shop_type":1,"good_id":"good_6","num":1,"area":"storyCfg_root1","miss_id":"m7"})")}},
        // The mission id goes with the area even without text; the previous buy's keys are gone.
        {"Buy with an area and no mission",
         [] { ReqTrade::Buy(1, "good_6", 2, "a1", std::string_view{}); },
         {Env("c2s_trade_shop_buy",
              R"({"type":0,"shop_type":1,"good_id":"good_6","num":2,"area":"a1","miss_id":""})")}},
        {"Buy after a buy with an area",
         [] { ReqTrade::Buy(3, "good_1", 1, std::string_view{}, "m9"); },
         {Env("c2s_trade_shop_buy", R"({"type":0,"shop_type":3,"good_id":"good_1","num":1})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
