// The forced logout, as the push handlers call it. Its least form records the code and logs;
// the logout itself (link, scenes, caches, the message for the code) comes with the application
// events. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Logger.h"

namespace tez {

class ApplicationLogout {
  public:
    static constexpr const char* NAME = "ApplicationLogout";
    static inline std::vector<int32_t> kickOutCalls;

    static void KickOut(int32_t code) {
        kickOutCalls.push_back(code);
        Logger::Warning("ApplicationLogout.KickOut code = " + std::to_string(code));
    }
    static void ResetForTests() { kickOutCalls.clear(); }
};

}  // namespace tez
