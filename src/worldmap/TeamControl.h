// The team bar, so far only the templates the map preloads for it.
#pragma once

#include <string_view>

namespace tez {

class TeamControl {
  public:
    // One team's item.
    static constexpr std::string_view teamCanvasPath = "Prefab/Main/WorldMapPVE/TeamCanvas.prefab";
};

class TeamGroupControl {
  public:
    // The add-team and team-list buttons.
    static constexpr std::string_view teamCanvasAddPath = "Prefab/Main/WorldMapPVE/TeamCanvasAdd.prefab";
    static constexpr std::string_view teamCanvasCheckPath = "Prefab/Main/WorldMapPVE/teamCanvasCheckPath.prefab";
};

}  // namespace tez
