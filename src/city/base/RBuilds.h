// The player's buildings (root "builds") as the player gains and the mission terms read them:
// levels, the officer's abilities and the reserve fill. The officers' records ("work_gens" of
// type 2) and their skills come with the inner city; until then no building has an officer.
#pragma once

#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class RBuilds {
  public:
    // Ability node -> value; an empty object when the building has no officer.
    static TezJson::JsonData GetGenBuildSelfAbility(std::string_view buildId);
    // The record's level; 0 without a record or a "builds" root.
    static int GetBuildLv(std::string_view buildId);
    // The level plus the building's queued upgrades: the level once they finish.
    static int GetBuildLvMission(std::string_view buildId);
    // Reserve soldiers over their cap (0 while the cap is 0 or less).
    static float GetScaleRedifDivBarrackTop() { return scaleRedifDivBarrackTop(); }

    // RMaterials.GetRedif(-1) / RPlayerGain.GetRedifTop(-1): both read above this library, so
    // the readers' registration installs it. Default 0 (no reserve).
    static inline ServiceHook<float()> scaleRedifDivBarrackTop{"RBuilds.scaleRedifDivBarrackTop",
                                                               [] { return 0.0f; }};
};

// The upgrade queues (root "work_builds", one record per work type).
class RWorkBuilds {
  public:
    // Occurrences of the id in the comma-separated works of every queue record.
    static int GetWorkBuildNum(std::string_view buildId);
};

}  // namespace tez
