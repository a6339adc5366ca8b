// The resource points of the player's cities, as the role-data system starts and disposes it.
// Its readers come with the world map; until then its data-service life is recorded
// (WorldMapServiceLife). Main thread only.
#pragma once

#include <string_view>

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
};

}  // namespace tez
