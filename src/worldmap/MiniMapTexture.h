// The minimap: the template the map preloads for it, and the drawing the map window asks of
// "MiniMapImg" (nothing, logged once, until the minimap is built).
#pragma once

#include <string_view>

#include "worldmap/NotBuiltYet.h"

namespace tez {
namespace platform {
class SceneObject;
}

class MiniMapTexture {
  public:
    // One city's icon on the minimap.
    static constexpr std::string_view cityIconPath = "Prefab/Main/WorldMapPVE/CityIcon.prefab";

    // Draws the map at size x size pixels; area is the share of the map the picture covers.
    static void DrawTex(platform::SceneObject* /*img*/, int /*size*/, float /*area*/) {
        NotBuiltYet("MiniMapTexture.DrawTex");
    }
};

}  // namespace tez
