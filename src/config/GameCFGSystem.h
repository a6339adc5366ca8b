// Starts and stops the configuration facade; start-up calls Init before the first sync.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class GameCFGSystem {
  public:
    static inline ProgramState<bool> running{"GameCFGSystem.running", false};
    static void Init();
    static void Dispose();
};

}  // namespace tez
