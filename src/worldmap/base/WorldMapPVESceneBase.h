// The world-map scene root's switches, kept low so that the role data, the requests and the
// battle records can read them; the scene root itself (worldmap/WorldMapPVEScene) derives from
// this and owns the operations. Main thread only.
#pragma once

#include <string>

namespace tez {

class WorldMapPVESceneBase {
  public:
    // The stage id handed to the battle window: the fight data's "demoStageID", else empty.
    static inline std::string testStageID;
    // Test-stage values kept for the battle side; the scene root does not read them.
    static inline std::string testStageGenID;
    static inline float testStageGenRatio = 1;
    // Test mode: battle results and mission completions stay on the device, and the scene root
    // always opens the battle window with testStageID, without fight data.
    static inline bool isTestDemo = false;
    // True only while a replay is being opened.
    static inline bool isRePlay = false;
    // The replay's fight data (base64 of zlib-compressed JSON).
    static inline std::string rePlayFightStr;
    // The map window once, even while a battle is pending.
    static inline bool forceMainMap = false;
    // The map window is the PVP map instead of the campaign map.
    static inline bool isPvP = false;

    static void ResetForTests() {
        testStageID.clear();
        testStageGenID.clear();
        testStageGenRatio = 1;
        isTestDemo = false;
        isRePlay = false;
        rePlayFightStr.clear();
        forceMainMap = false;
        isPvP = false;
    }
};

}  // namespace tez
