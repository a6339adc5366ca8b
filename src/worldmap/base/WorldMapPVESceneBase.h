// The world-map scene root's switches, kept low so that the role data, the requests and the
// battle records can read them; the scene root itself (worldmap/WorldMapPVEScene) derives from
// this and owns the operations. Main thread only.
#pragma once

#include <string>

#include "core/state/ProgramState.h"

namespace tez {

class WorldMapPVESceneBase {
  public:
    // The stage id handed to the battle window: the fight data's "demoStageID", else empty.
    static inline ProgramState<std::string> testStageID{"WorldMapPVESceneBase.testStageID"};
    // Test-stage values kept for the battle side; the scene root does not read them.
    static inline ProgramState<std::string> testStageGenID{"WorldMapPVESceneBase.testStageGenID"};
    static inline ProgramState<float> testStageGenRatio{"WorldMapPVESceneBase.testStageGenRatio", 1};
    // Test mode: battle results and mission completions stay on the device, and the scene root
    // always opens the battle window with testStageID, without fight data.
    static inline ProgramState<bool> isTestDemo{"WorldMapPVESceneBase.isTestDemo", false};
    // True only while a replay is being opened.
    static inline ProgramState<bool> isRePlay{"WorldMapPVESceneBase.isRePlay", false};
    // The replay's fight data (base64 of zlib-compressed JSON).
    static inline ProgramState<std::string> rePlayFightStr{"WorldMapPVESceneBase.rePlayFightStr"};
    // The map window once, even while a battle is pending.
    static inline ProgramState<bool> forceMainMap{"WorldMapPVESceneBase.forceMainMap", false};
    // The map window is the PVP map instead of the campaign map.
    static inline ProgramState<bool> isPvP{"WorldMapPVESceneBase.isPvP", false};
};

}  // namespace tez
