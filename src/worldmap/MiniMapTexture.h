// The minimap, so far only the template the map preloads for it.
#pragma once

#include <string_view>

namespace tez {

class MiniMapTexture {
  public:
    // One city's icon on the minimap.
    static constexpr std::string_view cityIconPath = "Prefab/Main/WorldMapPVE/CityIcon.prefab";
};

}  // namespace tez
