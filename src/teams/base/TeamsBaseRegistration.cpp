/*
 * Connects the roster to the skill tables by installing RSkills::GetSkillAllLv behind the
 * RGenerals::skillAllLv hook.
 */
#include "teams/base/TeamsBaseRegistration.h"

#include <string>

#include "generals/roster/base/RGenerals.h"
#include "teams/base/RSkills.h"

namespace tez {

void RegisterTeamsBase() {
    RGenerals::skillAllLv.Install(
        [](const std::string& skillId, int lv) { return RSkills::GetSkillAllLv(skillId, lv); });
}

}  // namespace tez
