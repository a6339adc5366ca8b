// World maps and their cities ("allMapInfo") and the ordered list of campaign maps
// ("mapListConfig"). Stateless; main thread only. Readers whose default needs the map expect
// the map (and its "cityDict") to exist and raise otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class IndexMapListCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData GetMapCFG(std::string_view mapID);
    static int GetCanAttCityNum(std::string_view mapID);
    static JsonData GetCityCFG(std::string_view mapID, std::string_view cityID);
    static std::string GetCityName(std::string_view mapID, std::string_view cityID);
    static std::string GetCityIntro(std::string_view mapID, std::string_view cityID);
    static int GetCityLv(std::string_view mapID, std::string_view cityID);
    static std::optional<std::string> GetCityKingID(std::string_view mapID, std::string_view cityID);
    static std::string GetCapital(std::string_view mapID);
    // "capNearID"[specialKey], or specialKey itself.
    static std::string GetSpecitalCityKey(std::string_view mapID, std::string_view specialKey);

    // "pveMapList"[MapIndex], or null outside the list.
    static JsonData GetIndexMapCFG(int MapIndex);
    static int GetIndexMapTopGenLv(int MapIndex);
    static std::optional<std::string> GetIndexMapID(int MapIndex);
    static std::string GetMapCardID(int MapIndex);
    // n of the map's building table "buildInfo" + n; -1 unless the role uses per-map tables.
    static int GetMapBuildIndex(int MapIndex);
    static std::optional<std::string> GetRebelKingID0();
};

}  // namespace tez
