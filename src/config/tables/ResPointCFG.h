// Resource points of the world maps: kinds, names, output and occupation by level, collection
// costs and their battle stages ("basic" section "resPoint", "allMapInfo", "barriers"). Main
// thread only. Level arrays are read with the level clamped into the array; VIP arrays with
// the VIP level clamped at 0 below and at the last entry above.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ResPointCFG {
  public:
    using JsonData = TezJson::JsonData;

    // Reused by every GetRpBarrierID call.
    static inline ProgramState<std::vector<std::string>> cacheList{"ResPointCFG.cacheList"};

    static JsonData basicCfg();
    static int GetResPointBeginLv(std::string_view ID);
    static int GetRpOccupyTime(int Lv);
    static int GetRpOutputNum(std::string_view ID, int Lv);
    // The output of a point as a material reward, multiplied by "resPOccupyRwdMult".
    static JsonData GetRpOccupyRwdDataArr(std::string_view ID, int Lv);
    static int GetRpNoOwnerShowNum();
    static JsonData GetRpIDs();
    static int GetResPLmt_perCity(int VipLv);
    // The number of points of level lv in the city; id is not read.
    static int GetRpMaxNumCityIDLv(std::string_view map_id, std::string_view city, std::string_view id,
                                   int lv);
    static std::string GetRpOccupyTimeStr(int lv);
    static std::string GetRpLvOutputSpeedStr(std::string_view id, int lv);
    static std::string GetRpNumOutputSpeedStr(std::string_view id, int64_t num);
    // The index of the kind in "resPIDs"; 0 for a kind not listed.
    static int GetIDIndex(std::string_view ID);
    static std::string GetIDName(std::string_view ID);
    static std::string GetIDActName(std::string_view ID);
    static std::string GetRpLvName(std::string_view ID, int lv);
    // Stage (Index mod count) of the map's stages of level lv; none without a stage. city and
    // id are not read.
    static std::optional<std::string> GetRpBarrierID(std::string_view mapID, std::string_view city,
                                                     std::string_view id, int lv, int Index);
    static JsonData GetTtCostArr(std::string_view ID);
    static int GetTtCostTimeSec(std::string_view ID);
};

}  // namespace tez
