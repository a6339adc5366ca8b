// The player's repair: empties the local caches (configuration, chat records, role data) and
// quits, so the next start fetches everything again. The settings store, the logs and downloaded
// packages stay: consent and saved settings survive a repair. Main thread only.
#pragma once

#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class AppRepair {
  public:
    static constexpr const char* NAME = "AppRepair";
    // The folders under the persistent data folder that a repair empties.
    static constexpr std::string_view kRepairedDirs[] = {"Cfgs_v123", "ChatData", "GameData"};

    // The once-only guard of the forced repair.
    static inline ProgramState<bool> forceRepairRunning{"AppRepair.forceRepairRunning", false};

    // The login screen's repair button: a confirm window; confirming repairs and quits.
    static void DoRepair();
    // Once per process: a window that cannot be closed, whose button repairs and quits.
    static void ForceDoRepair();
    static void RepairClient();
    static void ReleaseAfterRepair();

    static void ResetForTests() { forceRepairRunning = false; }
};

}  // namespace tez
