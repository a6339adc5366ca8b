// What the battle window asks of the story player: running a battle play's mission as a story
// and the debug mission prefix of test-demo battles. The story player installs these when it is
// built; until then no story starts (false) and the prefix is empty. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "core/ServiceHook.h"

namespace tez {

// Extra parameters of a mission run; endCallAction is called when the run ends.
struct RunMissExtPm {
    std::string storyId;
    int parIndex = 0;
    std::function<void()> endCallAction;
};

class StoryBattleHooks {
  public:
    // RunMissionManager.TryRunMissionNormal(opener, area, missId, extPm): whether a story started.
    static inline ServiceHook<bool(const std::string& opener, const std::string& area, const std::string& missId,
                                   const RunMissExtPm& extPm)>
        tryRunMissionNormal{"RunMissionManager.tryRunMissionNormal",
                            [](const std::string&, const std::string&, const std::string&, const RunMissExtPm&) {
                                return false;
                            }};
    // RunMissionManager.TryRunMissionNormalDirect(opener, area, missId, extPm).
    static inline ServiceHook<bool(const std::string& opener, const std::string& area, const std::string& missId,
                                   const RunMissExtPm& extPm)>
        tryRunMissionNormalDirect{"RunMissionManager.tryRunMissionNormalDirect",
                                  [](const std::string&, const std::string&, const std::string&,
                                     const RunMissExtPm&) { return false; }};
    // StoryPlayer.GetDebugCommonID().
    static inline ServiceHook<std::string()> getDebugCommonID{"StoryPlayer.getDebugCommonID",
                                                              [] { return std::string(); }};

    static void ResetForTests() {
        tryRunMissionNormal.ResetForTests();
        tryRunMissionNormalDirect.ResetForTests();
        getDebugCommonID.ResetForTests();
    }
};

}  // namespace tez
