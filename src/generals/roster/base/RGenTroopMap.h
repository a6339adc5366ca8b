// A general's six troop maps (its record's "troop_maps", keys "t0".."t5"): positions 0-1 the main
// group, adding to the two defences, 2-5 the second group. Levels, active counts and caps, the
// bonuses and their text, and what a reset gives back. Reads at the call. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/DataDictionary.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenTroopMapDicCls.h"

namespace tez {

class RGenTroopMap {
  public:
    using JsonData = TezJson::JsonData;

    static inline ProgramState<int> MAX_ZHANZHEN{"RGenTroopMap.MAX_ZHANZHEN", 6};

    // "t" + pos.
    static std::string GetTroopMapKey(int pos);
    // The general's troop-map map; null without a record.
    static std::shared_ptr<DataDictionary> GetTroopMapList(std::string_view genId);
    static std::shared_ptr<DataDictionary> GetTroopMapList(const GenDicCls* genDic);
    // The map at the position; null when the list or the key is missing.
    static std::shared_ptr<GenTroopMapDicCls> GetTroopMapByPos(std::string_view genId, int pos);
    // Its level; -1 without one.
    static int GetTroopMapLevel(std::string_view genId, int pos);
    // Positions of the group (type 0 main, other second) present with lv >= 0.
    static int GetTroopMapActiveNum(std::string_view genId, int type);
    static int GetTroopMapActiveNum(const std::shared_ptr<DataDictionary>& troopMapList, int type);
    // How many maps the group may hold: 2 and 3 with the vice upgrade, else 1 and 2.
    static int GetActiveTopNum(std::string_view genId, int type);
    static int GetActiveTopNumMain(std::string_view genId);
    static int GetActiveTopNumSecond(std::string_view genId);
    // "gen"."troopMapTopLvArr"[pos]; 0 when the table has no entry there.
    static int GetTroopMapTopLv(int pos);
    // The bonus of the position; 0 without a map.
    static float GetTroopMapNum(std::string_view genId, int pos);
    // The bonuses of positions 0 and 1 to the two defences, truncated toward zero.
    static int GetTroopMapDef0(std::string_view genId);
    static int GetTroopMapDef1(std::string_view genId);
    // The bonus to one decimal, halves away from zero.
    static float GetTroopMapAdd(std::string_view genId, int pos);
    // The bonus text: one line "<name>+<add>" (with "%" for a percentage position) ending in
    // "<br>" per position levelled above 0.
    static std::string GetTroopMapAdd(std::string_view genId);
    // What resetting the map at pos gives back: the activation's pieces, then (for lv >= 1) the
    // levelling prop, R x C / 100 truncated, R the VIP level's percentage (clamped).
    static JsonData GetTroopMapResetReturn(std::string_view genId, int pos, int lv, int activeNum,
                                           int vipInt);
};

}  // namespace tez
