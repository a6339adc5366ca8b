// The shared display cache of a battle's sides (soldier totals, support units) that the battle
// windows read; one instance, refilled by WarDataUtils::GetCalcCacheValue. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "core/state/ProgramState.h"

namespace tez {

class TeamDataCacheValue {
  public:
    int maxLife = 0;
    int life = 0;
    int lifeBK = 0;
    GenDataPtr doctor;
    GenDataPtr kingSign;
    TeamDataPtr teamData;

    // Sums over the side's counted generals, on the board and fallen: all of them, except that
    // side 0 counts only its non-NPC generals when it has any.
    void SetTeam(const TeamDataPtr& team);
};

class WarDataCacheValue {
  public:
    // The one instance.
    static ProgramState<WarDataCacheValue> instace;

    // By display index; grows, never shrinks.
    std::vector<std::shared_ptr<TeamDataCacheValue>> teamList;
};

}  // namespace tez
