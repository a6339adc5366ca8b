// Interface sounds by id, as the push handlers call them: the audio manager's UI channel plays
// the table entry of the id, or the file named by it. The last ids asked for are kept, in order,
// so callers can tell what was asked whether or not a file sounds. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/audio/AudioManager.h"
#include "core/state/ProgramState.h"

namespace tez {

class RU3Sou {
  public:
    static constexpr std::size_t kKeptCalls = 16;
    static inline ProgramState<std::vector<std::string>> playUICalls{"RU3Sou.playUICalls"};

    static void PlayUI(const std::string& souID) {
        if (playUICalls.size() == kKeptCalls) playUICalls.erase(playUICalls.begin());
        playUICalls.push_back(souID);
        AudioManager::instance()->PlayUI(souID, 1);
    }
    static void ResetForTests() { playUICalls.clear(); }
};

}  // namespace tez
