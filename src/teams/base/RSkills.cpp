/*
 * Adds up the experience steps of a skill, taken from the list that belongs to its quality.
 */
#include "teams/base/RSkills.h"

#include <algorithm>
#include <string>

#include "config/tables/BasicCFG.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/json/JsonReads.h"

namespace tez {

int RSkills::GetSkillAllLv(std::string_view skillId, int lv) {
    const TezJson::JsonData steps = BasicCFG::GetCfgJson(
        "skill", "skillUpExp_quality" + std::to_string(WarChessSkillCFG::GetSkillQuality(skillId)));
    if (steps.IsNull() || !steps.IsArray() || steps.Count() == 0) return 0;
    // With steps 10 and 20 and lv 4 the sum is 10 + 20 + 20 + 20 = 70; an lv of 0 or less gives 0.
    int total = 0;
    for (int i = 0; i < lv; ++i)
        total += TezJson::JsonReads::IntIfNumber(steps[std::min(i, steps.Count() - 1)], 0);
    return total;
}

}  // namespace tez
