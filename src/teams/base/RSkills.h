// The skill catalogue's role-data side, as the role-data system disposes it at logout. Its
// Dispose is an empty operation; the least form counts the calls.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class RSkills {
  public:
    static inline ProgramState<int> disposeCalls{"RSkills.disposeCalls", 0};

    static void Dispose() { ++disposeCalls; }
};

}  // namespace tez
