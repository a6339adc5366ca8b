// Stand-ins for the skill entry points that the order flow calls until the skill rules land
// in SkillLogic (InitGame, Skill, GetFullSkillData_Effectivepoint): named after them, dropped once the real
// ones are in.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::pending_skill {

// SkillLogic::InitGame: [{"t": "initGame"}, then the fightStart results of teams 0 and 1 and
// the beforeRound result of the stepping team]; null without a battle.
TezJson::JsonData InitGame(const TezJson::JsonData& jsonData);
// SkillLogic::GetFullSkillData_Effectivepoint: no skill runs at an effective point yet, so null.
TezJson::JsonData GetFullSkillData_Effectivepoint(std::string_view point, int nowRoundStep, int attX,
                                                  int attY);
// SkillLogic::Skill: the skill rules are not in the engine yet, so every order is refused.
TezJson::JsonData Skill(const TezJson::JsonData& jsonData);

}  // namespace tez::pending_skill
