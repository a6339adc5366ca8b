// The registry that every subsystem asks about the player's missions: records from the role
// data, legality from the mission tables (once per area key and id until logout; a record
// without configuration is hidden and reported to the server once per id), states, values,
// cities, selections, and one long-lived Mission view per mission, owned here and given back at
// logout. Init, Start and Dispose are driven by the role-data system; so far they keep the
// running flag and record the calls. Main thread only; never throws except where noted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "missions/Mission.h"

namespace tez {

class DataDictionary;
class MissCFGCacheDirect;
class MissSltTerm;

class AreaMissions {
  public:
    using JsonData = TezJson::JsonData;
    using Record = std::shared_ptr<MissDicCls>;

    static inline bool running = false;
    // "Init", "Start", "Dispose", in order of the calls.
    static inline std::vector<std::string> calls;

    static inline const std::vector<std::string> ls_AreaKeyVec = {"AREA_P_Pve", "P_Nor_Miss",
                                                                  "storyCfg_extendAtv", "storyCfg_common"};
    // Looked up by view: the legality check runs for every query of every mission.
    struct ViewHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using ViewMap = std::unordered_map<std::string, V, ViewHash, std::equal_to<>>;
    // area as passed -> mission id -> 1 legal, 0 without configuration
    static inline ViewMap<ViewMap<int>> missionChace;
    // mission ids reported to the server as lacking a configuration
    static inline std::unordered_map<std::string, int> errorMissReportDict;
    // area as passed -> mission id -> view
    static inline std::unordered_map<std::string, std::unordered_map<std::string, Mission*>> TotalAreaMissionDic;
    // The mission whose city the world map is about to focus on.
    static inline std::string forcusMissID;

    // Once: marks the registry running.
    static void Init();
    static void Start();
    // Once: empties the caches and stops running.
    static void Dispose();
    // The registry's side of dropping the mission groups: views back to their pool, then the
    // report set and the legality cache emptied.
    static void Dispose_AreaMissionGroup();

    // ---- records
    static std::shared_ptr<DataDictionary> GetMissObjs(std::string_view area);
    static Record GetMissObj(std::string_view area, std::string_view missId);
    static bool IsMissObjLegal(std::string_view area, std::string_view missId, const MissDicCls* record);
    static Mission* GetMission(std::string_view area, std::string_view missId, bool force = false);

    // ---- states
    static bool IsMissComplete(std::string_view Area, std::string_view MID);
    static bool IsMissRunning(std::string_view Area, std::string_view MID);
    static bool IsMissFinish(std::string_view Area, std::string_view MID);
    static bool IsMissClosed(std::string_view Area, std::string_view MID);
    static bool IsMissAborted(std::string_view Area, std::string_view MID);
    static int GetMissState(std::string_view Area, std::string_view MID);
    static bool CaseMissFinished(std::string_view Area, std::string_view MID);
    static bool CaseMissClosedAndFinishSign(std::string_view Area, std::string_view MID);
    // Tested from the last id back, stopping at the first incomplete; an empty list is complete.
    static bool IsMissListAllComplete(std::string_view Area, const JsonData& missList);
    static bool IsMissListAllComplete(std::string_view Area, const std::vector<std::string>& missList);
    static bool IsMissListAllComplete_0(std::string_view Area, const std::vector<std::string_view>& missList);
    static int GetGroupRunningMissNum(std::string_view Area, std::string_view Group);
    static int GetGroupCompleteMissNum(std::string_view Area, std::string_view Group);

    // ---- timestamps and values
    static int64_t GetMissStartTimestamp(std::string_view Area, std::string_view MID);
    static int64_t GetMissFinishTimestamp(std::string_view Area, std::string_view MID);
    static int64_t GetMissCloseTimestamp(std::string_view Area, std::string_view MID);
    static int GetMissFinishTimes(std::string_view Area, std::string_view MID);
    // "start", "finish", "close", "finishOrclose" (the later of the two); any other name 0.
    static int64_t GetMissCustTimestamp(std::string_view Cust, std::string_view Area, std::string_view MID);
    static int64_t GetShowStartTS(std::string_view Area, std::string_view MID);
    static int64_t GetAutoCloseTS(std::string_view Area, std::string_view MID);
    static int64_t GetStpIndex(std::string_view Area, std::string_view MID);
    static int64_t GetInt(std::string_view Area, std::string_view MID, std::string_view K, int64_t DefVal = 0);
    // The record int K unless absent or -1, else the role's int "{Area}_{MID}_{K}" unless absent
    // or -1, else DefVal.
    static int64_t GetIntChkDic(std::string_view Area, std::string_view MID, std::string_view K, int64_t DefVal);
    static double GetFloat(std::string_view Area, std::string_view MID, std::string_view K, int DefVal = 0);
    static std::optional<std::string> GetString(std::string_view Area, std::string_view MID, std::string_view K,
                                                std::optional<std::string> DefVal = std::nullopt);
    // The record string K as JSON (none when it does not parse); DefVal when absent or empty.
    static JsonData GetJsonData(std::string_view Area, std::string_view MID, std::string_view K,
                                const JsonData& DefVal = JsonData(nullptr));
    static std::string GetMissCFGMissID(std::string_view Area, std::string_view MID);

    // ---- configuration view
    // The shared summary, adjusted from the record; valid until the next call.
    static MissCFGCacheDirect& GetMissCFGValueDirect(std::string_view Area, std::string_view MID);
    static std::string GetShowGenName(std::string_view Area, std::string_view MID);

    // ---- city
    static std::optional<std::string> GetMissCity(std::string_view Area, std::string_view MID,
                                                  const MissDicCls* record = nullptr);
    static std::string GetSortedCityKey(std::string_view cityKey);

    // ---- queries
    // rtnVec filled and returned; without one a pooled list the caller gives back
    // (Mission::DisObjectVec).
    static Mission::List* GetMissVecMatchTerm(MissSltTerm& missSltTerm, Mission::List* rtnVec = nullptr);
    static std::optional<std::string> GetAnyTypeMissionCanFinish(int type);
    static std::optional<std::string> GetAnyTypeMissionNewOpen(int type);
    // A pooled Mission (not the cached view) that the caller gives back; null when none.
    static Mission* GetWaitingFinishMissionNeedNotStart(std::string_view area, int mType);
    static Mission::List& GetSortedMissList_SortType0(Mission::List& missList);
    // state: 0 not finishable yet, 1 can be finished, 2 complete.
    static void GetCheckStpOrNorMissStateErrTermKey(std::string_view area, std::string_view missId, int& state,
                                                    std::string& errTermKey);
    static bool CheckCanRunMissAction(std::string_view Area, std::string_view MID, bool MsgIfNot);
    static void TryReqCompleteIfNotComplete(std::string_view area, std::string_view missId,
                                            const std::vector<std::string>& extOpenMissArr = {});
    static bool CanMissShowExtendCheck(std::string_view area, std::string_view missId);

    // The story of a mission; the story look-ups come with their own issue: none, with a log line.
    static std::optional<std::string> GetMissStoryID(std::string_view area, std::string_view missId, int storyType,
                                                     int rndIndex);

    static void ResetForTests();
};

}  // namespace tez
