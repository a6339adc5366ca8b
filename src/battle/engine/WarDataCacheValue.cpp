/*
 * Refills one side's display totals from its generals and defines the shared cache instance.
 */
#include "battle/engine/WarDataCacheValue.h"

#include <algorithm>

namespace tez {

void TeamDataCacheValue::SetTeam(const TeamDataPtr& team) {
    teamData = team;
    doctor = team ? team->doctor : nullptr;
    kingSign = team ? team->kingSign : nullptr;
    // Zeroed before the null check, so a missing team leaves no totals of the side held before.
    maxLife = life = lifeBK = 0;
    if (!team) return;
    bool onlyPlayers = false;
    if (team->flag == 0) {
        for (const auto* list : {&team->genList, &team->dieGenList}) {
            onlyPlayers = onlyPlayers || std::any_of(list->begin(), list->end(),
                                                     [](const GenDataPtr& g) { return g && !g->isNPC; });
        }
    }
    for (const auto* list : {&team->genList, &team->dieGenList}) {
        for (const auto& g : *list) {
            // With one own general of 1000 and one NPC of 500, side 0 shows 1000; with the NPC
            // alone, 500.
            if (!g || (onlyPlayers && g->isNPC)) continue;
            maxLife += g->maxLife;
            life += g->life;
            lifeBK += g->lifeBK;
        }
    }
}

ProgramState<WarDataCacheValue> WarDataCacheValue::instace{"WarDataCacheValue.instace"};

}  // namespace tez
