// The world-map scene's switches that lower libraries read. Only the test-demo flag so far; the
// scene itself comes with the world map. Main thread only.
#pragma once

namespace tez {

class WorldMapPVEScene {
  public:
    // The world map's test-demo mode: battle results and mission completions stay on the device.
    static inline bool isTestDemo = false;

    static void ResetForTests() { isTestDemo = false; }
};

}  // namespace tez
