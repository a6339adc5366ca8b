// The action the battle AI's last data-only decision applied (WarChessAI::isOnlyDataRun), as a
// player would order it: what a scripted player asks the AI for and then taps.
#pragma once

#include <optional>

#include "battle/engine/GridCell.h"
#include "core/state/ProgramState.h"

namespace tez {

struct WarChessAIDecision {
    GridCell moveToXY{0, 0};
    // The skill slot, -1 for none, and its target cell.
    int useSkillIndex = -1;
    GridCell attXY{0, 0};
};

// Cleared when a decision starts; set when a data-only decision is applied.
inline ProgramState<std::optional<WarChessAIDecision>> lastWarChessAIDecision{
    "WarChessAIDecision.lastWarChessAIDecision"};

}  // namespace tez
