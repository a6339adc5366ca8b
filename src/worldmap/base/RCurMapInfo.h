// The campaign map the player is on now: which map and chapter, its cities and their
// configuration, who owns each, how many the player holds and how far a city lies from the
// capital. Every getter answers its documented default when data is missing (no configuration,
// no role record, the role data not running) and never raises. Main thread only.
//
// The map node "map_info" and the role dictionaries are read from the role-data tree at each
// call ("root0", index 0 and time 0 while the tree does not run). What lives in higher libraries
// (the world-map and chapter tables, the general table, texts, the mission check, the data-sync
// listeners, the level report, the re-entry of the world map) is asked through the hooks below,
// which the world map installs at start-up (RegisterWorldMap).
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

namespace tez {

class CityRecordDicCls;

class RCurMapInfo {
  public:
    using JsonData = TezJson::JsonData;

    // The owner name of the service's listeners.
    static constexpr std::string_view NAME = "RCurMapInfo";
    // Raised (no data) when the ownership of a city may have changed.
    static constexpr std::string_view CITY_OWNNER_CHANGE = "CITY_OWNNER_CHANGE";
    // The server's confirmation of a chapter change.
    static constexpr std::string_view PVE_MAP_TO_NEXT_COMPLETE = "s2c_pve_map_to_next_complete";
    static constexpr std::string_view AREA_P_Pve = "AREA_P_Pve";
    // The hop count of a city that cannot be reached.
    static constexpr int DIS_UNKNOWN = 100;

    // ---- the map and chapter
    static std::string GetMapID();
    // When the index differs from the one seen last, mapIndexChanged runs first.
    static int GetMapIndex();
    static int GetMapTime();
    // Whole game days from the map's start to Ts (0: now).
    static int GetMapDayIndex(int64_t Ts = 0);
    // "storyCfg_" + the map id.
    static std::string GetPveArea();
    // Mission MID of area "AREA_P_Pve", or null.
    static JsonData GetPveMissCFG(std::string_view MID);
    static std::string GetMapCardId();
    // "topGenLv" of chapter MapIndex (-1: the current one), 1 when absent.
    static int GetMapTopGenLv(int MapIndex = -1);
    // The "allMapInfo" object of the current map, or null.
    static JsonData GetCurMapCFG();
    // The role's "mapTitle" when set, else the chapter's "name".
    static std::string GetChapterName();
    static bool CaseMapFanWai();

    // ---- counts
    // topNum: cities of "cityDict" whose type is not 2; curNum: those of them the player holds.
    static void CalcCityNum(int& curNum, int& topNum);
    // 11: "cur/top", the first coloured once all are held; 1: cur, coloured likewise; else cur.
    static std::string GetCityNumStr(int style);
    static int GetCanAttCityNum();
    // The server's city records that CaseMyCity accepts.
    static int GetPveCityNumAttacked();
    static int GetPveCityNumLeftToWin();

    // ---- cities of the current map
    static JsonData GetCityCFG(std::string_view city);
    static std::string GetCityName(std::string_view city);
    static std::string GetCityIntro(std::string_view city);
    static int GetCityLv(std::string_view city);
    // -1 for a city without configuration (logged once per id): neither type 2 nor attackable.
    static int GetCityType(std::string_view city);
    static bool CaseCityType2(std::string_view city);
    static bool CaseCanAtkType(std::string_view city);
    // "" for a map without configuration (logged once per id).
    static std::string GetCapital();
    static std::string GetSpecitalCityKey(std::string_view specialKey);
    // The role dictionary's king of the city when the general table knows that general.
    static std::optional<std::string> GetDictCityKingID(std::string_view city);
    static int GetDictCityMX(std::string_view city);
    // The dictionary's king, else the configured "kingID"; none without either.
    static std::optional<std::string> GetCityKingID(std::string_view city);
    static std::optional<std::string> GetCityFtTeamMainGenID(std::string_view city);
    static std::string GetCityFtTeamMainGenName(std::string_view city);
    static std::optional<std::string> GetCityFightStageID(std::string_view city);
    // Not when the dictionary names a king; yes for the capital and "self" cities; else the
    // server's record says so (value 1).
    static bool CaseMyCity(std::string_view city);
    static std::shared_ptr<CityRecordDicCls> GetCityData(std::string_view city);
    static int GetCityRounds(std::string_view city);
    static int GetCityLife(std::string_view city);
    static int GetCityRecruitTime(std::string_view city);
    // A linked city is the player's (scanned from the last link).
    static bool CaseCityLinkMyCity(std::string_view checkCityID);
    // Through mission "canAtkCity_" + City of "AREA_P_Pve" when it is configured; else true.
    static bool CanAttackTargetCityChkMissTermList(std::string_view City, bool MsgIfNot);
    // Hops from the capital, cached per map and city for the whole run; 100 when unreachable.
    static int GetDisFromCapital(std::string_view city);
    // Hops between two cities of a map's "allMapInfo" object by breadth-first search in link
    // order; 0 for the same id, 100 when either is unknown or no path joins them.
    static int GetPatchLenBetweenCity(const JsonData& rootConfig, std::string_view cityA,
                                      std::string_view cityB);

    // ---- the player's map actions. They need the world map's windows and services, so they are
    // defined by the world map (tez_worldmap, RCurMapInfoActions.cpp); only it and the libraries
    // above it call them. Each checks its rules first and sends nothing when one fails; texts
    // appear only where the caller asks for them (msgIfNot; the two Try... of cities always ask).
    static constexpr std::string_view FIGHT_TYPE = "i1";
    static constexpr std::string_view MISS_REBEL_KING = "AtkCityRebel0_{0}";
    static constexpr std::string_view MISS_ATK_CITY = "AtkCity_{0}";
    static constexpr std::string_view MISS_CAN_ATK_CITY = "canAtkCity_{0}";
    static constexpr std::string_view MISS_REBEL_TEMPLATE = "rep_fanwai_atk_def";
    static constexpr std::string_view ACT_CAN_ATTACK_CITY = "rep_pve_can_attack_city";
    // The guided mission item of the city tip (empty: none).
    static inline ProgramState<std::string> areaBK{"RCurMapInfo.areaBK"};
    static inline ProgramState<std::string> missIDBK{"RCurMapInfo.missIDBK"};

    static bool CanAttackCity(const std::string& cityID, bool checkCityType, bool msgIfNot);
    // True when a story mission was started, the preview opened or the attack sent.
    static bool TryAttackCity(const std::string& cityID, bool playStory, bool showPreview, int friendlyUse,
                              const JsonData& extraJs);
    // tIndex -1: the selected team.
    static bool CanMoveToCity(int tIndex, const std::string& cityID, bool msgIfNot);
    // tIndex only chooses the team checked; the selected team moves.
    static void TryMoveToCity(const std::string& cityID, int tIndex = -1);
    // True when the chapter change was asked of the server.
    static bool TryGoNextIndexMap(int jumpIndex, bool msgIfNot);
    // The story's chapter jump: the int "nextIndex" of json, no texts; callFunc may be null.
    static void TryGoNextIndexMapJsonObj(const JsonData& json, const std::function<void(bool)>& callFunc);
    static void FocusPveMapCityPlayMiss(const std::string& area, const std::string& missID);
    static void FocusCityPlayMissDirect(const std::string& area, const std::string& missID,
                                        const std::string& cityID);
    static void FocusPveMapCity(const std::string& cityID, const std::function<void(bool)>& moveCompFunc);
    // Empty texts clear the item.
    static void SetWizardMissItem(const std::string& area, const std::string& missID);
    static void WizardMissItem();

    // ---- life: Init does nothing; Start registers the listeners once, Dispose removes them.
    static void Init() {}
    static void Start() { InitEvent(); }
    static void Dispose() { DisposeEvent(); }
    static void InitEvent();
    static void DisposeEvent();
    // The listeners' calls: "CITY_OWNNER_CHANGE" (and the level report for the map node).
    static void CurMapCityValueChangeEvt();
    static void SetCityKingEvt();
    // "s2c_pve_map_to_next_complete": the world map re-entered by force for the new chapter.
    static void OnPveMapToNextComplete(const std::string& evt, const std::any& data);
    static bool EventsRegistered() { return evtExist; }

    // ---- hooks, installed by the world map (RegisterWorldMap) unless said otherwise
    // Run by GetMapIndex on a chapter change (BuildInfoCFG::ClearCache, installed by the
    // configuration's registration); default nothing.
    static inline ServiceHook<void()> mapIndexChanged{"RCurMapInfo.mapIndexChanged", [] {}};
    // The "allMapInfo" object of a map, or null. Default: no table.
    static inline ServiceHook<JsonData(std::string_view mapID)> mapCFG{
        "RCurMapInfo.mapCFG", [](std::string_view) { return JsonData(nullptr); }};
    // Entry MapIndex of "mapListConfig" / "pveMapList", or null. Default: no table.
    static inline ServiceHook<JsonData(int MapIndex)> indexMapCFG{"RCurMapInfo.indexMapCFG",
                                                                  [](int) { return JsonData(nullptr); }};
    // "mapListConfig" / "custom_city_info" / key / "def_gen_id", or "". Default: none.
    static inline ServiceHook<std::string(const std::string& key)> customCityDefGenID{
        "RCurMapInfo.customCityDefGenID", [](const std::string&) { return std::string(); }};
    // "mapListConfig" / "fanwai" / "rebelKingID0". Default: none.
    static inline ServiceHook<std::optional<std::string>()> rebelKingID0{
        "RCurMapInfo.rebelKingID0", [] { return std::optional<std::string>(); }};
    // The general table knows the general. Default: no general is known.
    static inline ServiceHook<bool(const std::string& genID)> genKnown{
        "RCurMapInfo.genKnown", [](const std::string&) { return false; }};
    static inline ServiceHook<std::string(const std::string& genID)> genName{
        "RCurMapInfo.genName", [](const std::string&) { return std::string(); }};
    // The localised text of a key. Default: the key.
    static inline ServiceHook<std::string(const std::string& key)> getText{
        "RCurMapInfo.getText", [](const std::string& key) { return key; }};
    // The text in text colour `index`. Default: the text.
    static inline ServiceHook<std::string(const std::string& text, int index)> addIndexColor{
        "RCurMapInfo.addIndexColor", [](const std::string& text, int) { return text; }};
    // The configuration of a mission of an area, or null. Default: no missions.
    static inline ServiceHook<JsonData(const std::string& area, const std::string& MID)> missCFG{
        "RCurMapInfo.missCFG", [](const std::string&, const std::string&) { return JsonData(nullptr); }};
    // The mission-completion check (ModOpen.CanMissionCompleteRep, no replacements), installed
    // by the missions (RegisterMissions). Default: the last argument.
    static inline ServiceHook<bool(const std::string& area, const std::string& MID, bool MsgIfNot,
                                   bool ResultIfIDNull)>
        canMissionCompleteRep{
            "RCurMapInfo.canMissionCompleteRep",
            [](const std::string&, const std::string&, bool, bool resultIfIDNull) { return resultIfIDNull; }};
    // The login manager's level report (LoginManager.StatSetLevel). Default nothing.
    static inline ServiceHook<void()> statSetLevel{"RCurMapInfo.statSetLevel", [] {}};
    // The world map re-entered (RFightTeams.BackToMainMapMod). Default nothing.
    static inline ServiceHook<void(bool force)> backToMainMapMod{"RCurMapInfo.backToMainMapMod", [](bool) {}};
    // A data-sync listener of owner "RCurMapInfo" on a role-data path, calling the named
    // operation of the class "RCurMapInfo" every `rate` seconds after a change; dropping the
    // handle disposes it. Default: none (nothing watches).
    static inline ServiceHook<std::shared_ptr<void>(const std::string& path, const std::string& fun,
                                                    float rate)>
        newDataSyncListener{"RCurMapInfo.newDataSyncListener", [](const std::string&, const std::string&,
                                                                  float) { return std::shared_ptr<void>(); }};

  private:
    static inline ProgramState<std::shared_ptr<void>> ls_citys{"RCurMapInfo.ls_citys"};
    static inline ProgramState<std::shared_ptr<void>> ls_any_set_king{"RCurMapInfo.ls_any_set_king"};
    static inline ProgramState<bool> evtExist{"RCurMapInfo.evtExist", false};
    static inline ProgramState<int> _cacheMapIndex{"RCurMapInfo._cacheMapIndex", 0};
    static inline ProgramState<std::unordered_map<std::string, std::unordered_map<std::string, int>>>
        disFromCapitals{"RCurMapInfo.disFromCapitals"};
    // Made after the states above, so it runs before they go back: the chapter listener comes off.
    static inline StateReset disposeEvent{"RCurMapInfo.DisposeEvent", [] { DisposeEvent(); }};
};

}  // namespace tez
