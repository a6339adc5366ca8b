// Missions by area: the entries of the table named after the real area (generated copies
// first), their typed readers, staged terms, and the mission constants. Main thread only.
// Area and story names come from the server and become table (file) names: a name the store
// would refuse gives no table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class MissDicCls;

class MissionState {
  public:
    static inline ProgramState<int> READY{"MissionState.READY", 0};
    static inline ProgramState<int> RUNNING{"MissionState.RUNNING", 1};
    static inline ProgramState<int> FINISH{"MissionState.FINISH", 2};
    static inline ProgramState<int> CLOSE{"MissionState.CLOSE", 3};
    static inline ProgramState<int> ABORT_FINISH{"MissionState.ABORT_FINISH", 4};
};

class MissActionType {
  public:
    static constexpr int PLAY_STORY = 0;
};

class MissSpecialCity {
  public:
    static constexpr std::string_view innerCity_autoRun = "innerCity_autoRun";
    static constexpr std::string_view mainMap_autoRun = "mainMap_autoRun";
    static constexpr std::string_view mainUI_autoRun = "mainUI_autoRun";

    static bool CaseAutoRunCity(std::string_view p_city) {
        return p_city == innerCity_autoRun || p_city == mainMap_autoRun || p_city == mainUI_autoRun;
    }
};

class MissionCFGCity {
  public:
    static inline ProgramState<std::unordered_map<std::string, std::string>> cacheMirrorKeys{
        "MissionCFGCity.cacheMirrorKeys"};

    // "cityMirror_" + MapID, cached per map id.
    static const std::string& GetMirrorKey(std::string_view MapID);
    static std::string GetCityMirror(std::string_view Country, std::string_view City) {
        (void)Country;
        return std::string(City);
    }
};

// One shared summary of a mission, refilled by every SetCfgJs: callers copy what they keep.
class MissCFGCacheDirect {
  public:
    bool legal = true;
    std::string area;
    std::string missID;
    std::string name;
    // Entry 0 of "genIcon"; none when "genIcon" is empty.
    std::optional<std::string> genID;
    std::string genName;
    TezJson::JsonData rwdIDArr = TezJson::JsonData(nullptr);
    bool hasFinishTerm = false;

    // The one shared instance.
    static MissCFGCacheDirect cache;  // kept: refilled by each read

    void SetCfgJs(std::string_view area, std::string_view missID);
};

class MissionCFG {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr std::string_view AREA_P_Pve = "AREA_P_Pve";
    static constexpr std::string_view AREA_P_Nor_Miss = "P_Nor_Miss";
    static constexpr std::string_view AREA_P_Inner_City_Build_Miss = "storyCfg_innerCity_build";
    static constexpr std::string_view AREA_P_storyCfg_extendAtv = "storyCfg_extendAtv";
    static constexpr std::string_view AREA_COMMON = "storyCfg_common";
    static constexpr std::string_view AREA_P_storyCfg_static = "storyCfg_static";
    static constexpr std::string_view NEED_NOT_START_GROUP = "needNotStart";
    static constexpr int FINISH_TYPE_ONLY_ONCE = 0;
    static constexpr int FINISH_TYPE_ONCE_EVERYDAY = 1;
    static constexpr int FINISH_TYPE_RED_POINT = 2;
    static inline const std::vector<std::string> TotalAreaKeyVec = {"AREA_P_Pve", "P_Nor_Miss",
                                                                    "storyCfg_extendAtv"};

    static inline ProgramState<bool> running{"MissionCFG.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    // The missions subsystem's index of an area's missions (GameCFGCalcMission.GetMissionsCache,
    // which resolves the pseudo-area itself). Until it is installed no mission is indexed: an
    // empty index, {"gpMissIdsObj": {}}, so every group of every area counts no mission.
    static inline ServiceHook<JsonData(const std::string& area)> getMissionsCache{
        "MissionCFG.getMissionsCache", [](const std::string&) {
            JsonData index = JsonData::NewObject();
            index.SetJsonData("gpMissIdsObj", JsonData::NewObject());
            return index;
        }};

    // The mission table of the real area, or null.
    static JsonData GetAreaMissCFGs(std::string_view area);
    // The table's entry, generated copies ignored; null.
    static JsonData GetMissCFGDirect(std::string_view area, std::string_view missId);
    // The generated copy of the real area when there is one, else the table's entry.
    static JsonData GetMissCFG(std::string_view area, std::string_view missId);
    // While one is held, GetMissCFG finds each area's real area and table once: the mission
    // timer asks it several times per record, and nothing in its pass changes the tables, the
    // generated copies or the player's map. Passes nest; what may change an answer mid-pass (a
    // story, a request, a listener, a table or copy change) is followed by ForgetPass.
    class Pass {
      public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };
    static void ForgetPass();
    // The current pass's number, 0 outside a pass: memos of the same pass keep it with a value.
    static uint64_t PassEpoch();
    // With a role record made from another configuration, that configuration's entry.
    static JsonData GetMissCFG(std::string_view area, std::string_view missId, const MissDicCls* missDic);
    static JsonData GetMissTermCFG(std::string_view area, std::string_view missID, std::string_view termKey);
    // The index of the area's missions by group (getMissionsCache).
    static JsonData GetMissionCache(std::string_view area);
    // -1 without an entry.
    static int GetMissType(std::string_view area, std::string_view missId,
                           const MissDicCls* missDic = nullptr);
    static std::string GetMissName(std::string_view area, std::string_view missId);
    static std::string GetMissGenName(std::string_view area, std::string_view missId);
    static std::optional<std::string> GetMissGroup(std::string_view area, std::string_view missId);
    static int GetMissGroupIndex(std::string_view area, std::string_view missId);
    static bool IsMissNeedNotStart(std::string_view area, std::string_view missId);
    static std::optional<std::string> GetMissCity(std::string_view area, std::string_view missId,
                                                  const MissDicCls* missDic = nullptr);
    static bool IsDailyMission(std::string_view area, std::string_view missId);
    static int GetTipColor(std::string_view area, std::string_view mID);
    // The finish terms of stage stpIndex: the keys "stp_" + stage + "_finish_" + 0, 1, ... held.
    static int GetStpTermNum(std::string_view area, std::string_view missId, int stpIndex);
    static bool IsStpMission(std::string_view area, std::string_view missId);
    static int GetStpNum(std::string_view area, std::string_view missId);
    static JsonData GetStpRwdIDList(std::string_view area, std::string_view missId, int StpIndex);
    // Refills the shared summary for the mission and returns it.
    static MissCFGCacheDirect& GetMissCFGValueDirect(std::string_view area, std::string_view missID);
    // The reward ids; written into rtnList too when given (emptied first).
    static std::vector<std::string> GetMissRwdIDList(std::string_view Area, std::string_view mid,
                                                     std::vector<std::string>* rtnList = nullptr);
    // The "normalPar" of the first paragraph of the mission's story that opens window modName.
    static JsonData GetMissOpenModNormalPar(std::string_view Area, std::string_view mid,
                                            std::string_view modName);
};

}  // namespace tez
