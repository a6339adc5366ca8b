// The skill catalogue's role-data side: what the roster asks of it (the experience a skill's
// levels cost), and its Dispose at logout, an empty operation whose calls the least form counts.
#pragma once

#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class RSkills {
  public:
    static inline ProgramState<int> disposeCalls{"RSkills.disposeCalls", 0};

    static void Dispose() { ++disposeCalls; }
    // The skill experience levels 0 to lv-1 cost: the sum of "skill"."skillUpExp_quality" + the
    // skill's quality over those indexes, each clamped to the last entry; 0 without the array.
    static int GetSkillAllLv(std::string_view skillId, int lv);
};

}  // namespace tez
