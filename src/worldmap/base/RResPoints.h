// The player's resource points as the player gains read them: the output per hour of a material
// summed over the points. The points' own readers (root "resPoints" with each point's configured
// output) come with the world map; until then no point yields, and its data-service life is
// recorded (WorldMapServiceLife).
#pragma once

#include <cstdint>
#include <string_view>

#include "worldmap/base/WorldMapServiceLife.h"

namespace tez {

class RResPoints {
  public:
    static RResPoints& instance() {
        static RResPoints one;
        return one;
    }

    static constexpr std::string_view NAME = "RResPoints";
    WorldMapServiceLife life;

    // 0 for a material the points do not yield.
    int32_t GetIDOutputPerHour(std::string_view id) const;
    // The resource points the role holds (the records of root "resPoints").
    int GetResPointNum() const;
};

}  // namespace tez
