// The index of each area's missions by group, {"gpMissIdsObj": {group: [ids by ascending
// "groupIndex"]}}, built once per real area from its mission table and kept for the run (a later
// table sync is not seen). An area without a table gets the empty index, so every group counts 0.
// Main thread only.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class GameCFGCalcMission {
  public:
    using JsonData = TezJson::JsonData;

    // real area -> index
    static inline ProgramState<JsonData> missionCacheObjs{"GameCFGCalcMission.missionCacheObjs", nullptr};
    // Empty the store before its next use.
    static inline ProgramState<bool> missonCacheChangeBol{"GameCFGCalcMission.missonCacheChangeBol", true};

    static JsonData GetMissionsCache(std::string_view Area);
    static void Do() { missonCacheChangeBol = true; }
    static JsonData CalcAreaMissionCache(std::string_view Area, const JsonData& TMissCfg);
    // Orders the id array in place by ascending PowObj[id] and returns it.
    static JsonData GetResortedPowGpMissList(JsonData MissList, const JsonData& PowObj);
};

}  // namespace tez
