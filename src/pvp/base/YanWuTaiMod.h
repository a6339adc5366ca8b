// What the arena window shares with the fight watcher: the request to refresh when it is next
// active. The window itself comes with the arena. Main thread only.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class YanWuTaiMod {
  public:
    static constexpr const char* kModName = "YanWuTaiMod";
    // Set when a fight ends; the arena window refreshes when it becomes active again.
    static inline ProgramState<bool> refreshWhenModActive{"YanWuTaiMod.refreshWhenModActive", false};
};

}  // namespace tez
