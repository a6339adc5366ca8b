// The registry that every subsystem asks about the player's missions: records from the role
// data, legality from the mission tables (once per area key and id until logout; a record
// without configuration is hidden and reported to the server once per id), states, values,
// cities, selections, and one long-lived Mission view per mission, owned here and given back at
// logout. While the player is logged in its 50 ms timer regroups the running missions into
// their cities, asks the game server to refresh the mission lists and plays the automatic
// missions (AreaMissionsTimer.cpp, AreaMissionsGroups.cpp). Init, Start and Dispose are driven
// by the role-data system. Main thread only; never throws except where noted.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "missions/Mission.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class DataDictionary;
class DataSyncListener;
class MissCacheValue;
class MissCFGCacheDirect;
class MissSltTerm;
class MissValDataCls;

class AreaMissions {
  public:
    using JsonData = TezJson::JsonData;
    using Record = std::shared_ptr<MissDicCls>;

    static inline ProgramState<bool> running{"AreaMissions.running", false};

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
    static inline ProgramState<ViewMap<ViewMap<int>>> missionChace{"AreaMissions.missionChace"};
    // mission ids reported to the server as lacking a configuration
    static inline ProgramState<std::unordered_map<std::string, int>> errorMissReportDict{
        "AreaMissions.errorMissReportDict"};
    // area as passed -> mission id -> view
    static inline ProgramState<ViewMap<ViewMap<Mission*>>> TotalAreaMissionDic{
        "AreaMissions.TotalAreaMissionDic"};
    // The mission whose city the world map is about to focus on.
    static inline ProgramState<std::string> forcusMissID{"AreaMissions.forcusMissID"};

    // Once: marks the registry and its city groups running and flags a refresh check.
    static void Init();
    // The timer and the listeners, the automatic runs, the run manager's global listener.
    static void Start();
    // Once: stops all of that and empties the caches and the city groups.
    static void Dispose();

    // ---- the mission timer, refresh requests and automatic runs (AreaMissionsTimer.cpp)
    // Times are real seconds since the application started.
    static inline ProgramState<bool> evtExist{"AreaMissions.evtExist", false};
    static inline ProgramState<uint32_t> timeFrameID{"AreaMissions.timeFrameID", 0};
    // watched area -> listener on its role-data root
    static inline ProgramState<std::vector<std::pair<std::string, std::shared_ptr<DataSyncListener>>>>
        areaLsDict{"AreaMissions.areaLsDict"};
    static inline ProgramState<std::shared_ptr<DataSyncListener>> ls_armys{"AreaMissions.ls_armys"};
    static inline ProgramState<bool> rfGroupMissDataChanged{"AreaMissions.rfGroupMissDataChanged", false};
    static inline ProgramState<double> rfGroupNextFrame_ts{"AreaMissions.rfGroupNextFrame_ts", -1000};
    static constexpr double rfGroupNextFrame_delay = 60;
    static inline ProgramState<bool> chkRFMissNextTime{"AreaMissions.chkRFMissNextTime", false};
    static inline ProgramState<double> autoRf_ts{"AreaMissions.autoRf_ts", -1000};
    static inline ProgramState<double> forceRf_ts{"AreaMissions.forceRf_ts", -1000};
    // The areas of the refresh request; kept from request to request.
    static inline ProgramState<std::vector<std::string>> cacheRFAreaList{"AreaMissions.cacheRFAreaList"};
    static constexpr double AUTO_REFRESH_DELAY = 60;
    static constexpr double FORCE_REFRESH_DELAY = 300;
    static inline ProgramState<bool> autoRun_evtRunning{"AreaMissions.autoRun_evtRunning", false};
    static inline ProgramState<bool> autoRun_CanChkStart{"AreaMissions.autoRun_CanChkStart", false};
    static inline ProgramState<double> autoRun_lastTime{"AreaMissions.autoRun_lastTime", 0};
    static constexpr double autoRun_Circle = 0.5;
    // The pseudo-cities with automatic missions; never emptied.
    static inline ProgramState<std::vector<std::string>> chkCityList{"AreaMissions.chkCityList"};
    static inline ProgramState<std::vector<std::string>> legalCityList{"AreaMissions.legalCityList"};
    // The candidates of the current check: the first cacheMissListLen entries.
    static inline ProgramState<std::vector<Mission*>> cacheMissList{"AreaMissions.cacheMissList"};
    static inline ProgramState<int> cacheMissListLen{"AreaMissions.cacheMissListLen", 0};
    static inline ProgramState<std::vector<Mission*>> readyRunMissList{"AreaMissions.readyRunMissList"};
    // mission id -> time of the last refresh flag raised because its close terms hold
    static inline ProgramState<std::unordered_map<std::string, double>> closeCallRf{
        "AreaMissions.closeCallRf"};
    static inline ProgramState<bool> missRunningNowFrame{"AreaMissions.missRunningNowFrame", false};

    // Two parallel lists of which the first Len entries are used. Nothing fills it.
    class StateChangeRunValue {
      public:
        std::vector<std::string> areaArr;
        std::vector<std::string> missIdArr;
        int Len = 0;
        void Push(std::string_view area, std::string_view missId);
        void Clear() { Len = 0; }
    };

    static void InitEvent();
    static void DisposeEvent();
    static void InitAutoRunning() {}
    static void StartAutoRunning() { autoRun_evtRunning = true; }
    static void DisposeAutoRunning();
    static void ClearAutoRFCache() { cacheRFAreaList.clear(); }

    // ---- triggers
    static void SetRefreshGroupMissStateNextFrame() { rfGroupMissDataChanged = true; }
    static void SetChkRFMissNextTime(const std::any& o = {});
    static void ReqRreshPsnMissListNextFrame();
    // Allows automatic runs; the world map also registers and checks its pseudo-cities.
    static void TryAutoRunModMission(const TezModBase* modBase);
    // Only the three pseudo-cities: registered and checked at once.
    static void TryAutoRunCityMission(std::string_view cityID);

    // ---- listener targets ("AreaMissions" for the role-data listeners)
    static void AreaMissionDataChangeEvent(const std::any& o = {});
    static void ModChangeEvent(const std::string& eventType, const std::any& data);
    static bool CaseWarChessMod();
    static bool CaseWorldMapPVEMod();

    // ---- timer steps
    static void TimeEventFun(uint32_t timerID);
    static void AutoRunMissFrameFunc(bool force);
    static void TimerCheckAutoRunMissEvent();
    static void TryAutoRefreshPsnMissionList();
    static bool ChkChangeMissExist(std::vector<std::string>& outAreaList);
    static void ReqRefreshPsnNorMissionList(bool force);

    // ---- candidates
    static void PushCacheMiss(Mission* mission);
    static void RemoveIndexCacheMiss(int index);
    static void RemoveCacheMiss(const Mission* mission);
    static bool CanCallCloseChkNextFrame(std::string_view MID);

    // ---- the day rule (keyed by mission id alone; the check writes the time, never reads it)
    static void SetTodayAutoRunTimestamp(std::string_view area, std::string_view missId);
    static void SetOnceEveryDay(std::string_view area, std::string_view missId, bool bol);
    static bool CaseOnceEveryDay(std::string_view area, std::string_view missId);
    static bool CaseAutoRunEnable(std::string_view area, std::string_view missId);
    static void TraceInfo(std::string_view) {}

    // The story side, installed by the story's registration.
    // RunMissionManager.TryRunMission(opener, area, missId, storyIndex, parIndex, forcePlay).
    static inline ServiceHook<bool(const std::string&, const std::string&, const std::string&, int, int,
                                   bool)>
        tryRunMission{"AreaMissions.tryRunMission", [](const std::string&, const std::string&,
                                                       const std::string&, int, int, bool) { return false; }};
    static inline ServiceHook<void()> startGlobal{"AreaMissions.startGlobal", [] {}};
    static inline ServiceHook<void()> stopGlobal{"AreaMissions.stopGlobal", [] {}};
    // WizardPlayClass.isWizarding.
    static inline ServiceHook<bool()> isWizarding{"AreaMissions.isWizarding", [] { return false; }};
    // A guide step is on show and is not marked tolerant.
    static inline ServiceHook<bool()> strictWizardStepShown{"AreaMissions.strictWizardStepShown",
                                                            [] { return false; }};

    // ---- city mission groups (AreaMissionsGroups.cpp)
    // city key -> summary; an entry stays until logout.
    static inline ProgramState<std::unordered_map<std::string, MissCacheValue*>> cityMissNumDict{
        "AreaMissions.cityMissNumDict"};
    // The cities in the order they got their entry (the regroup walks them in this order).
    static inline ProgramState<std::vector<std::string>> cityMissNumOrder{"AreaMissions.cityMissNumOrder"};
    static inline ProgramState<bool> running_areaMissionGroup{"AreaMissions.running_areaMissionGroup", false};
    static void Init_AreaMissionGroup() { running_areaMissionGroup = true; }
    // When running: the views back to their pool, the report set and the legality cache emptied,
    // the summaries back to their pool.
    static void Dispose_AreaMissionGroup();
    // areaList is not used.
    static void RefreshMissGroups(const std::vector<std::string>* areaList, bool dataChanged);
    static void RefreshMissGroupsForce() { RefreshMissGroups(nullptr, true); }
    static MissCacheValue* GetCacheMissValue(std::string_view city);

    // ---- records
    static std::shared_ptr<DataDictionary> GetMissObjs(std::string_view area);
    static Record GetMissObj(std::string_view area, std::string_view missId);
    static bool IsMissObjLegal(std::string_view area, std::string_view missId, const MissDicCls* record);
    // IsMissObjLegal for the records of one area in a row: the area's part of the cache is found
    // once per pass of the tables (whatever may empty the cache is followed by a new pass).
    struct AreaLegality {
        std::string_view area;
        uint64_t epoch = 0;
        ViewMap<int>* byId = nullptr;
        bool IsLegal(std::string_view missId, const MissDicCls* record);
    };
    static Mission* GetMission(std::string_view area, std::string_view missId, bool force = false);
    // GetMission's cached view (made on first use) for a record already found and checked.
    static Mission* CachedView(std::string_view area, std::string_view missId);
    // CachedView for the records of one area in a row, found as AreaLegality finds its part.
    struct AreaViews {
        std::string_view area;
        uint64_t epoch = 0;
        ViewMap<Mission*>* byId = nullptr;
        Mission* View(std::string_view missId);
    };

    // ---- states
    static bool IsMissComplete(std::string_view Area, std::string_view MID);
    static bool IsMissRunning(std::string_view Area, std::string_view MID);
    // The record IsMissComplete read, so a question that follows at once need not read it again;
    // done is false when the read itself threw.
    struct RecordRead {
        Record record;
        bool done = false;
        // Set by the caller: a running record is not tested (the answer is then false), for a
        // caller that skips running missions anyway.
        bool skipRunning = false;
    };
    static bool IsMissComplete(std::string_view Area, std::string_view MID, RecordRead& read);
    // With the record GetMissObj gives now (or null), already read.
    static bool IsMissRunning(std::string_view Area, std::string_view MID, const MissDicCls* record);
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
    static int64_t GetInt(std::string_view Area, std::string_view MID, std::string_view K,
                          int64_t DefVal = 0);
    // The record int K unless absent or -1, else the role's int "{Area}_{MID}_{K}" unless absent
    // or -1, else DefVal.
    static int64_t GetIntChkDic(std::string_view Area, std::string_view MID, std::string_view K,
                                int64_t DefVal);
    static double GetFloat(std::string_view Area, std::string_view MID, std::string_view K, int DefVal = 0);
    static std::optional<std::string> GetString(std::string_view Area, std::string_view MID,
                                                std::string_view K,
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
    // The same for a record whose table entry (GetMissCFG with the record) has that "city".
    static std::optional<std::string> GetMissCity(const MissDicCls& record,
                                                  const std::optional<std::string>& cfgCity);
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
    static void GetCheckStpOrNorMissStateErrTermKey(std::string_view area, std::string_view missId,
                                                    int& state, std::string& errTermKey);
    static bool CheckCanRunMissAction(std::string_view Area, std::string_view MID, bool MsgIfNot);
    static void TryReqCompleteIfNotComplete(std::string_view area, std::string_view missId,
                                            const std::vector<std::string>& extOpenMissArr = {});
    static bool CanMissShowExtendCheck(std::string_view area, std::string_view missId);

    // ---- story, battle and reward look-ups (AreaMissionsStory.cpp)
    // The story tails by story type: "__a" for 0, "__b" for 1.
    static inline const std::vector<std::string> indexTailList = {"__a", "__b"};
    // The story the mission's "actionData" names ("id" or "id|count"), in the variant of the
    // story type and the random index (-1 for the default); none when no variant exists.
    static std::optional<std::string> GetMissStoryID(std::string_view area, std::string_view missId,
                                                     int storyType, int rndIndex);
    // The first existing of id + tail + "_rnd" + index, id + tail, id + "_rnd" + index, id.
    static std::optional<std::string> GetStoryRndIndex(std::string_view area, std::string_view defStoryID,
                                                       int storyType, int rndIndex);
    // The record's "customBatCfg", else its "customBatCfg_show", as JSON; none without a record.
    static JsonData GetMissBatCFG(std::string_view area, std::string_view missId);
    // The record's "batId", else the first "normalPar"."batId" of the type-1 story, then of the
    // type-0 story.
    static std::optional<std::string> GetMissBatID(std::string_view area, std::string_view missId);
    // Every list below is a new array the caller owns; none when the mission has none.
    static JsonData GetMissRwdDataArr(std::string_view area, std::string_view missId, bool justShowComp);
    static JsonData GetMissCostDataArr(std::string_view area, std::string_view missId);
    // "rwdArr", "costArr", "curStpRwdArr" or any record key; the two "total" keys fall back on
    // the rewards or costs with every count 0.
    static JsonData GetMissRwdOrCostArr(std::string_view area, std::string_view missId, std::string_view key,
                                        bool justShowComp);
    static std::optional<std::vector<std::string>> GetMissRwdIDArr(std::string_view area,
                                                                   std::string_view missId);
    static bool CaseRwdDataArrExist(std::string_view area, std::string_view missId, bool justShowComp);
    static JsonData GetRwdOrCostFromDataDictionary(const std::shared_ptr<DataDictionary>& strings,
                                                   std::string_view key);

    // Named values of a mission for story texts, kept per mission and refreshed on each query.
    class MissRepInfo {
      public:
        static constexpr std::string_view RWD_0_NUM = "RWD_0_NUM";
        static constexpr std::string_view RWD_0_NAME = "RWD_0_NAME";
        static constexpr std::string_view RWD_0_ICON = "RWD_0_ICON";
        static constexpr std::string_view TOTAL_RWD_0_NUM = "TOTAL_RWD_0_NUM";
        static constexpr std::string_view COST_0_NUM = "COST_0_NUM";
        static constexpr std::string_view COST_0_NAME = "COST_0_NAME";
        static constexpr std::string_view COST_0_ICON = "COST_0_ICON";
        static constexpr std::string_view TOTAL_COST_0_NUM = "TOTAL_COST_0_NUM";
        static constexpr std::string_view COST_LIST_NAME = "COST_LIST_NAME";
        static constexpr std::string_view BAT_GEN_ID = "BAT_GEN_ID";
        static constexpr std::string_view BAT_GEN_NAME = "BAT_GEN_NAME";

        std::string area;
        std::string missId;
        int clientCheckIndex = 0;
        JsonData rwdArr;
        JsonData costArr;
        JsonData totalRwdArr;
        JsonData totalCostArr;
        JsonData batCfg;

        MissRepInfo(std::string_view area, std::string_view missId);
        void ClearValues();
        void Dispose() { ClearValues(); }
        void TryClearValueIfChanged();
        // "batCfg", "rwdArr", "costArr", "totalRwdDataArrJson" or "totalCostDataArrJson".
        void ResetInfoValue(std::string_view valName);
        // valName "num", "icon" or "name" of the last entry (whose "id" is v when given).
        JsonData GetValueFromDataArr(const JsonData& dataArr, std::string_view valName,
                                     std::optional<std::string_view> v);
        // A number or a text; the integer 0 for an unknown type.
        JsonData GetTypeValue(std::string_view type, std::optional<std::string_view> par0);
    };
    // "{area}^{missId}" -> the mission's values
    static inline ProgramState<std::unordered_map<std::string, std::unique_ptr<MissRepInfo>>> missRepValDict{
        "AreaMissions.missRepValDict"};
    static inline ProgramState<bool> running_AreaMissionRepVals{"AreaMissions.running_AreaMissionRepVals",
                                                                false};
    static void Init_AreaMissionRepVals();
    static void Dispose_AreaMissionRepVals();
    static JsonData GetMissRepInfoVal(std::string_view area, std::string_view missId,
                                      std::string_view valType,
                                      std::optional<std::string_view> par0 = std::nullopt);

    static int32_t getMissRwdNum_fun(std::string_view area, std::string_view missId);
    static std::string getMissRwdName_fun(std::string_view area, std::string_view missId);
    static std::string getMissRwdIcon_fun(std::string_view area, std::string_view missId);
    static int64_t getMissCostNum_fun(std::string_view area, std::string_view missId);
    static std::string getMissCostName_fun(std::string_view area, std::string_view missId);
    static std::string getMissCostIcon_fun(std::string_view area, std::string_view missId);
    static std::string getMissCostListName_fun(std::string_view area, std::string_view missId);
    static int64_t getMissTotalRwdNum_fun(std::string_view area, std::string_view missId);
    static int64_t getMissTotalCostNum_fun(std::string_view area, std::string_view missId);
    static std::string getMissBatGenId_fun(std::string_view area, std::string_view missId);
    static std::string getMissBatGenName_fun(std::string_view area, std::string_view missId);
    static std::string getMissCityName_fun(std::string_view area, std::string_view missId);
    // Named as story texts call it.
    static int32_t geMissNorAnyVal_fun(std::string_view area, std::string_view missId);

    // The shared value record (MissValDataCls::Instance), emptied; it is given no value.
    static MissValDataCls& GetMissValDataClsFromParKeyID(std::string_view area, std::string_view missId,
                                                         std::optional<std::string_view> par0,
                                                         std::optional<std::string_view> par1);
    static MissValDataCls& GetMissValDataClsFromParKeyID(std::string_view area, std::string_view missId,
                                                         const JsonData& missValParList);
    static MissValDataCls& GetMissValDataClsFromKeyRwdCostJsonArr(std::string_view area,
                                                                  std::string_view missId,
                                                                  std::string_view jsonKey,
                                                                  std::optional<std::string_view> v);
    static MissValDataCls& GetMissValDiataClsFromRwdDataArr(const JsonData& rwdDataArr,
                                                            std::optional<std::string_view> v);
    // The text of element index; none past the end.
    static std::optional<std::string> GetParIndex0(int index, const JsonData& ParList);
    static std::optional<std::string> GetIndexMissValPar(int index, const JsonData& ParList);

  private:
    // The timer and the listeners off, the views and the summaries back to their pools, the
    // summaries freed.
    static void ResetForTests();
    // Made after the states above, so it runs before they go back to their defaults.
    static inline StateReset resetForTests{"AreaMissions.ResetForTests", [] { ResetForTests(); }};
};

}  // namespace tez
