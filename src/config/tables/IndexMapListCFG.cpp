/*
 * Reads world maps and cities from allMapInfo and campaign maps from mapListConfig. City readers
 * go through GetCityCFG, which takes the map from RequiredMap, so a missing map raises while a
 * missing city becomes null and then the reader's default. Campaign readers by index go through
 * GetIndexMapCFG, which gives null for an index outside the list, and so end in their defaults
 * without raising.
 */
#include "config/tables/IndexMapListCFG.h"

#include "config/CFGUtils.h"
#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/RAny.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;

namespace {

// The map the reader expects: an absent table or map raises.
JsonData RequiredMap(std::string_view mapID) {
    return GameCFG::GetConfig(ExcelCfgInfo::allMapInfo)[mapID];
}

}  // namespace

JsonData IndexMapListCFG::GetMapCFG(std::string_view mapID) {
    // Unlike RequiredMap, this look-up gives null for an unknown map.
    return CFGUtils::GetStpChild(ExcelCfgInfo::allMapInfo, mapID);
}

int IndexMapListCFG::GetCanAttCityNum(std::string_view mapID) {
    return JsonObjectUtils::GetInt(RequiredMap(mapID), "canAttCityNum", 0);
}

JsonData IndexMapListCFG::GetCityCFG(std::string_view mapID, std::string_view cityID) {
    // Only the last step is lenient: the map must exist here, while an unknown cityID gives null.
    return JsonObjectUtils::GetChild(RequiredMap(mapID)["cityDict"], cityID);
}

std::string IndexMapListCFG::GetCityName(std::string_view mapID, std::string_view cityID) {
    return JsonObjectUtils::GetString(GetCityCFG(mapID, cityID), "cityName", "");
}

std::string IndexMapListCFG::GetCityIntro(std::string_view mapID, std::string_view cityID) {
    return JsonObjectUtils::GetString(GetCityCFG(mapID, cityID), "cityIntro", "");
}

int IndexMapListCFG::GetCityLv(std::string_view mapID, std::string_view cityID) {
    return JsonObjectUtils::GetInt(GetCityCFG(mapID, cityID), "cityLv", 0);
}

std::optional<std::string> IndexMapListCFG::GetCityKingID(std::string_view mapID, std::string_view cityID) {
    return JsonReads::ToOptionalText(JsonObjectUtils::GetChild(GetCityCFG(mapID, cityID), "kingID"));
}

std::string IndexMapListCFG::GetCapital(std::string_view mapID) {
    return RequiredMap(mapID)["capitalID"].ToText();
}

std::string IndexMapListCFG::GetSpecitalCityKey(std::string_view mapID, std::string_view specialKey) {
    // The map is not required here: with no map, no "capNearID" or no such key the answer is
    // specialKey itself.
    return CFGUtils::GetStpString(ExcelCfgInfo::allMapInfo, StpKeys::GetKeys(mapID, "capNearID", specialKey),
                                  specialKey);
}

JsonData IndexMapListCFG::GetIndexMapCFG(int MapIndex) {
    const JsonData list = CFGUtils::GetStpChild(ExcelCfgInfo::mapListConfig, "pveMapList");
    // The null test comes before IsArray and Count; with two maps, 0 and 1 pass and 2 gives null.
    if (MapIndex < 0 || list.IsNull() || !list.IsArray() || MapIndex >= list.Count()) return nullptr;
    return list[MapIndex];
}

int IndexMapListCFG::GetIndexMapTopGenLv(int MapIndex) {
    return JsonObjectUtils::GetInt(GetIndexMapCFG(MapIndex), "topGenLv", 1);
}

std::optional<std::string> IndexMapListCFG::GetIndexMapID(int MapIndex) {
    return JsonReads::ToOptionalText(JsonObjectUtils::GetChild(GetIndexMapCFG(MapIndex), "mapId"));
}

std::string IndexMapListCFG::GetMapCardID(int MapIndex) {
    return JsonObjectUtils::GetString(GetIndexMapCFG(MapIndex), "card_id", "");
}

int IndexMapListCFG::GetMapBuildIndex(int MapIndex) {
    // The role value is asked first, so with it at 0 or below even a map that has "build" gives
    // -1.
    if (RAny::GetNormalAny("newBuildCfg1") <= 0) return -1;
    return JsonObjectUtils::GetInt(GetIndexMapCFG(MapIndex), "build", -1);
}

std::optional<std::string> IndexMapListCFG::GetRebelKingID0() {
    return JsonReads::ToOptionalText(
        CFGUtils::GetStpChild(ExcelCfgInfo::mapListConfig, StpKeys::GetKeys("fanwai", "rebelKingID0")));
}

}  // namespace tez
