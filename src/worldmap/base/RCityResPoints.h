// The resource points of the player's cities, as the role-data system starts and disposes it.
// Its readers come with the world map; until then its data-service life is recorded
// (WorldMapServiceLife). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "worldmap/base/WorldMapServiceLife.h"

namespace tez {

class RCityResPoints {
  public:
    static constexpr std::string_view NAME = "RCityResPoints";

    static RCityResPoints& instance() {
        static RCityResPoints one;
        return one;
    }

    WorldMapServiceLife life;

    // The city has resource points of its own.
    static bool CaseCityResListExist(const std::string& city) { return caseCityResListExist(city); }
    // Answered by the resource points' services. Default: no city has any (not built yet).
    static inline ServiceHook<bool(const std::string& city)> caseCityResListExist{
        "RCityResPoints.caseCityResListExist", [](const std::string&) { return false; }};
};

}  // namespace tez
