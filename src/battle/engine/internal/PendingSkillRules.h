// Stand-ins for the skill entry points of SkillLogic that the order flow calls (InitGame, Skill,
// CheckSkill, GetFullSkillData_Effectivepoint): named after them and written to their rules, to
// move into SkillLogic once its header declares them. Main thread only; they read and write
// ServerLogic::warData.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::pending_skill {

// SkillLogic::InitGame: [{"t": "initGame"}, then the fightStart results of teams 0 and 1 and
// the beforeRound result of the stepping team]; null without a battle.
TezJson::JsonData InitGame(const TezJson::JsonData& jsonData);
// SkillLogic::CheckSkill: the twelve checks of a "skill" order; the first that fails is logged.
bool CheckSkill(const TezJson::JsonData& jsonData);
// SkillLogic::Skill: the order's results when it passes the check, else null.
TezJson::JsonData Skill(const TezJson::JsonData& jsonData);
// SkillLogic::GetFullSkillData_Effectivepoint: no skill runs at an effective point yet, so null.
TezJson::JsonData GetFullSkillData_Effectivepoint(std::string_view point, int nowRoundStep, int attX,
                                                  int attY);

}  // namespace tez::pending_skill
