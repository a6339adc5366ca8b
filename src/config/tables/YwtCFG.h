// The arena ("basic" sections "ywt" and "public"): prices by purchase count, free and extra
// times by VIP level, cool-downs, ranking rewards and blocked generals. Arrays by count or rank
// take their last entry past the end; VIP arrays also hold a level below 0 at entry 0. Cost and
// reward readers return new arrays. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class YwtCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData ywt();
    static JsonData publicObj();
    static int GetIndexInt(const JsonData& jsArr, int Index);
    static int GetMaxNum();
    static int GetRFAutoDelaySeconds();
    static int GetRFHandWarnAutoNearSeconds();
    static int GetAtkRoleCdSec();
    static int GetAtkTimesPrizes(int Times);
    static int GetRfTimesPrizes(int Times);
    static JsonData GetAtkTimesCost(int Times);
    static JsonData GetRfTimesCost(int Times);
    static int GetFreeRfTimes(int vipLv);
    static int GetFreeAtkTimes(int vipLv);
    static int GetRfTimeExtra(int vipLv);
    static int GetAtkTimeExtra(int vipLv);
    static int GetManualNum(int vipLv);
    static JsonData GetYwtCardIDs();
    // One arena card: the second card id for CostType 2, else the first.
    static JsonData GetCostArrTypeClone(int CostType);
    static JsonData GetDefRankIndexRwdClone(int index);
    static JsonData GetDefRankLuckyRwdClone();
    static int GetDefRankLuckyNum(int RankLen);
    static int64_t GetDefRankSettlementPeriodSec();
    static bool IsBlockGen(std::string_view genID);
};

}  // namespace tez
