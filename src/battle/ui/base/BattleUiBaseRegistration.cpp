#include "battle/ui/base/BattleUiBaseRegistration.h"

namespace tez {

void RegisterBattleUiBase() {
    // No services of its own now: the fight watcher is registered with the battle windows.
}

}  // namespace tez
