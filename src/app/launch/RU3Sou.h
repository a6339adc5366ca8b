// Interface sounds by id, as the push handlers call them. Its least form answers as audio that
// is stopped: the id is recorded, nothing plays; the audio manager comes with the audio.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tez {

class RU3Sou {
  public:
    static inline std::vector<std::string> playUICalls;

    static void PlayUI(const std::string& souID) { playUICalls.push_back(souID); }
    static void ResetForTests() { playUICalls.clear(); }
};

}  // namespace tez
