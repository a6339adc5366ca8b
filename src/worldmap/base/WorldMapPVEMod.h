// The world map's campaign window, as far as the battles reach it: the slot holding the replay
// that the world map's battle replay reads. Main thread only.
#pragma once

#include <string>

namespace tez {

class WorldMapPVEMod {
  public:
    // The compressed replay text; written by the whole-battle evaluation with its review data.
    static inline std::string rePlayStr;

    static void ResetForTests() { rePlayStr.clear(); }
};

}  // namespace tez
