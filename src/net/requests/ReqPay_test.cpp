/*
 * Checks the command and the exact JSON of each reward claim.
 */
#include "net/requests/ReqPay.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The rows run over the same shared object and change key twice, from "rewardIndex" to "pay_id"
// and then to "vip". A key left over from an earlier claim would show up in the compared text.
// "life_card" isn't in MONTH_ID_LIST and shows that CardRwd passes on an id from outside the list.
TEST_F(RequestLink, ReqPayRewardClaims) {
    const Sent rows[] = {
        // "rewardIndex" is the server's key, whatever the argument is called.
        {"ShouchongReward",
         [] { ReqPay::ShouchongReward(2); },
         {Env("c2s_first_charge_reward", R"({"rewardIndex":2})")}},
        {"SmallMonthRwd",
         [] { ReqPay::SmallMonthRwd(); },
         {Env("c2s_pay_card", R"({"pay_id":"small_month_card"})")}},
        {"BigMonthRwd",
         [] { ReqPay::BigMonthRwd(); },
         {Env("c2s_pay_card", R"({"pay_id":"big_month_card"})")}},
        {"SeasonRwd", [] { ReqPay::SeasonRwd(); }, {Env("c2s_pay_card", R"({"pay_id":"season_card"})")}},
        {"CardRwd", [] { ReqPay::CardRwd("life_card"); }, {Env("c2s_pay_card", R"({"pay_id":"life_card"})")}},
        {"RwdVip", [] { ReqPay::RwdVip(6); }, {Env("c2s_pay_vip_rwd", R"({"vip":6})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
