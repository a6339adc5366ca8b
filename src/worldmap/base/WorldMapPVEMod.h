// The world map's campaign window, as far as the battles and the scene root reach it: the slot
// holding the replay that the world map's battle replay reads, and the map id its cached
// templates belong to. Main thread only.
#pragma once

#include <string>

namespace tez {

class WorldMapPVEMod {
  public:
    // The compressed replay text; written by the whole-battle evaluation with its review data.
    static inline std::string rePlayStr;
    // The map whose templates the window's cached preload list holds; empty before the first
    // opening.
    static inline std::string mapID;

    static void ResetForTests() {
        rePlayStr.clear();
        mapID.clear();
    }
};

}  // namespace tez
