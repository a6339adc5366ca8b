// Claims of rewards the player has already earned: first charge, cards, VIP levels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// The three named card claims are shorthands for CardRwd with an id from the list, while CardRwd
// itself takes an id as given and doesn't check it against the list.
class ReqPay {
  public:
    // The order matters, because the shorthands below pick by position: 0 is the small month card,
    // 1 the big one and 2 the season card. Swapping entries would claim a different card without a
    // compile error.
    static constexpr std::array<std::string_view, 3> MONTH_ID_LIST = {"small_month_card", "big_month_card",
                                                                      "season_card"};

    static inline ProgramState<TezJson::JsonData> Rf_rid_json{"ReqPay.Rf_rid_json", nullptr};

    static void ShouchongReward(int32_t rwdIndex);
    static void SmallMonthRwd() { CardRwd(MONTH_ID_LIST[0]); }
    static void BigMonthRwd() { CardRwd(MONTH_ID_LIST[1]); }
    static void SeasonRwd() { CardRwd(MONTH_ID_LIST[2]); }
    static void CardRwd(std::string_view payId);
    static void RwdVip(int32_t vip);
};

}  // namespace tez
