// The world-boss ranking ("atvOthers" member "wb"): shown ranks, reward ids by rank, lucky and
// participation rewards, settlement period and the enemy-switch cost. Reward readers return new
// arrays. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class AtvCFGWorldBoss {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData atvOthers();
    static JsonData wb();
    static int GetRankShowNum();
    static JsonData GetRankIndexRwdClone(int index, bool _justShowComp);
    static JsonData GetRankLuckyRwdClone(bool _justShowComp);
    static JsonData GetRankPartRwdClone(bool _justShowComp);
    static int GetRankLuckyNum(int RankLen);
    static int64_t GetRankSettlementPeriodSec();
    static std::string GetSwitchEnemyCostID();
};

}  // namespace tez
