// The battle-stage editor of the authoring tools. So far only its default injury rates, which
// the battle set-up from the player's teams gives a team built without a stage; header-only, so
// the battle engine can read it while the editor itself is not built.
#pragma once

#include <array>

namespace tez {

class EditStage {
  public:
    // Default injury rates of a team.
    static inline std::array<float, 2> injuryRateDef = {0.5f, 0.5f};
};

}  // namespace tez
