// The campaign map window's statics that lower libraries and the map records read: the slot
// holding the replay that the world map's battle replay reads, the map id its cached templates
// belong to, and the tip templates. The window (WorldMapPVEMod) derives from it. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class WorldMapPVEModBase {
  public:
    // The compressed replay text; written by the whole-battle evaluation with its review data.
    static inline ProgramState<std::string> rePlayStr{"WorldMapPVEModBase.rePlayStr"};
    // The map whose templates the window's cached preload list holds; empty before the first
    // opening.
    static inline ProgramState<std::string> mapID{"WorldMapPVEModBase.mapID"};
    static constexpr std::string_view ftTeamTipPath = "Prefab/Main/WorldMapPVE/WorldFtTeamTip.prefab";
    // A city's tip and its speech bubble.
    static constexpr std::string_view cityTipChildStyle0Path =
        "Prefab/Main/WorldMapPVE/CityTipChildStyle0.prefab";
    static constexpr std::string_view cityTipDialoguePath =
        "Prefab/Main/WorldMapPVE/CityDialogueBubble.prefab";
};

}  // namespace tez
