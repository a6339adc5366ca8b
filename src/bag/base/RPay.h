// The player's payments (root "pays") and the cards they entitle to, as the mission terms and
// the story windows read them. The recharge windows' claim states come with their subsystem.
// Computed on demand against the server clock; keeps no state. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RPay {
  public:
    // Server days from the latest pay record's time to now (that record's time 0 without one).
    static int GetLastDay();
    // Days with a payment counted back from today without a gap, at most maxDay.
    static int getContinueDay(int maxDay);
    // The rewards of a goods entry of the pay table; the caller owns the array.
    static TezJson::JsonData GetPayRwdArrClone(std::string_view payID);
    // The timestamp payId + "_endtime" (0 when missing).
    static int64_t GetEndTime(std::string_view payId);
    // -1 once past the end time, else (end - now) / 86400 + 1.
    static int GetLeftValidDay(std::string_view payId);
    static int GetZXMonthCardDayNumLeft() { return GetLeftValidDay("zxq_card"); }
    static int GetMeiMoCardDayNumLeft() { return GetLeftValidDay("meimo_card"); }
    static int GetWuShengCardDayNumLeft() { return GetLeftValidDay("wusheng_card"); }
    // A "_perma" id: the role's integer value of the id is 1; else the card has days left.
    static bool CaseCardActive(std::string_view cardID);
    // A free, month-card, VIP or weekly shop reward is ready to claim: none until the shop's
    // claim states land.
    static bool HasFreeRwd() { return false; }
    static bool HasMonthRwd() { return false; }
    static bool HasVipRwd() { return false; }
    static bool HasWeekRwd() { return false; }
};

}  // namespace tez
