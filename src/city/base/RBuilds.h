// The player's buildings as the player gains read them: the abilities that a building's officer
// general brings. The officers' records ("work_gens" of type 2) and their skills come with the
// inner city; until then no building has an officer.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class RBuilds {
  public:
    // Ability node -> value; an empty object when the building has no officer.
    static TezJson::JsonData GetGenBuildSelfAbility(std::string_view buildId);
};

}  // namespace tez
