// What the city ranking window shares with the battle result window: the request for the next
// mop-up. The window itself comes with the arena. Main thread only.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class CityRankMod {
  public:
    // Set by the result window's "mop up again"; the ranking window starts the next mop-up.
    static inline ProgramState<bool> isMopupAgain{"CityRankMod.isMopupAgain", false};
};

}  // namespace tez
