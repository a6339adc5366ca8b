// The battle-stage editor of the authoring tools: its default injury rates, which the battle
// set-up from the player's teams gives a team built without a stage, and the skill slots of a
// general it builds (GenGridFun). The editor's panels are not built.
#pragma once

#include <array>

#include "core/state/ProgramState.h"

namespace tez {

class GenGridFun;

class EditStage {
  public:
    // Default injury rates of a team.
    static inline ProgramState<std::array<float, 2>> injuryRateDef{"EditStage.injuryRateDef", {0.5f, 0.5f}};

    // Slots 0 and 1 emptied; slot 2 emptied when extSkillNum < 1, else the general's own skill
    // when empty; slot 3 emptied when extSkillNum < 2, else a random active skill of the battle
    // skill table (not a basic attack, not slot 2's) when empty. genType is the editor's kind of
    // general (0 for a stage general).
    static void SetGenGridSkill(GenGridFun& g, int extSkillNum, int genType);
};

}  // namespace tez
