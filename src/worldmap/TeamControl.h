// The team bar: the templates the map preloads for it, and the calls the map window makes on the
// bar of "Canvas_Team" (they do nothing, logged once, until the bar is built). Of its rebuild only
// the world-map side is here: the teams' objects on the map and the selection.
#pragma once

#include <any>
#include <string>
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

    // Each team of the role with members gets its world-map object at its record's city (a new
    // leader a new object); then the stored selection, or the first team, is selected, the
    // camera gliding to it on the window's first rebuild.
    static void CreateArmyList(bool isFirstIn);
    // The map's "WorldMapPVEMod_START_DONE", the first rebuild of each window: the teams go on
    // the map.
    static void OnMapStartDone(const std::string&, const std::any&);
};

}  // namespace tez
