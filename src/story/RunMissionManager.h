// The story player's entries, as the shell calls them. Its least form records each call and
// starts no story (false): the mission tables, the story players and their windows come with the
// story subsystem. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tez {

class RunMissionManager {
  public:
    struct Call {
        std::string opener;
        std::string area;
        std::string missId;
        int defStoryIndex = 0;
        int parIndex = 0;
        bool forcePlay = false;
        bool direct = false;  // TryRunMissionNormalDirect
    };
    static inline std::vector<Call> calls;

    // Plays the story of a mission from the story index and paragraph; whether a player started.
    static bool TryRunMission(const std::string& opener, const std::string& area, const std::string& missId,
                              int defStoryIndex, int parIndex, bool forcePlay) {
        calls.push_back(Call{opener, area, missId, defStoryIndex, parIndex, forcePlay, false});
        return false;
    }
    // Plays the mission of the table directly; the extra parameters come with the story player.
    static bool TryRunMissionNormalDirect(const std::string& opener, const std::string& area,
                                          const std::string& missId) {
        calls.push_back(Call{opener, area, missId, 0, 0, false, true});
        return false;
    }
    static void ResetForTests() { calls.clear(); }
};

}  // namespace tez
