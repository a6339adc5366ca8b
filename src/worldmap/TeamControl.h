// The team bar: the templates the map preloads for it, and the calls the map window makes on the
// bar of "Canvas_Team" (they do nothing, logged once, until the bar is built).
#pragma once

#include <string_view>

#include "worldmap/NotBuiltYet.h"

namespace tez {
namespace platform {
class SceneObject;
}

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

    // A tap on a team's small head.
    static void MiniHeadClick(platform::SceneObject* /*bar*/, int /*teamIndex*/) {
        NotBuiltYet("TeamGroupControl.MiniHeadClick");
    }
    // Another window covers the map.
    static void DeActivation(platform::SceneObject* /*bar*/) { NotBuiltYet("TeamGroupControl.DeActivation"); }
};

}  // namespace tez
