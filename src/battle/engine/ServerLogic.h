// The engine side of the battle: its own battle copy and the AI-run switch. The rules read
// these two; the pass over the board's orders, the step and round change and the battle set-up
// (StartGame, RoundOverRun, CaseCreatGen, ...) complete this class with the round flow.
// Main thread only.
#pragma once

#include "battle/engine/WarData.h"

namespace tez {

class ServerLogic {
  public:
    // The engine's battle copy; every rule reads and writes this one. None before a battle.
    static inline WarDataPtr warData;
    // Set while the battle AI or the whole-battle evaluation runs orders on a copy: records
    // that only serve the presentation are then left out.
    static inline bool isAITest = false;

    static void ResetForTests() {
        warData = nullptr;
        isAITest = false;
    }
};

}  // namespace tez
