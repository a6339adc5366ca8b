// The engine's entry for skills: the "skill" order's check and run, the skills at effective
// points and the buff countdowns. It lives in WarChess because the skill windows have an unrelated SkillLogic
// of their own. Main thread only; reads and writes ServerLogic::warData.
#pragma once

#include <string_view>

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez::WarChess {

class SkillLogic {
  public:
    // [{"t": "initGame"}, then the fightStart results of teams 0 and 1 and the beforeRound
    // result of the stepping team]; null without a battle.
    static TezJson::JsonData InitGame(const TezJson::JsonData& jsonData);
    // The twelve checks of a "skill" order; the first that fails is logged.
    static bool CheckSkill(const TezJson::JsonData& jsonData);
    // The order's results when it passes the check, else null.
    static TezJson::JsonData Skill(const TezJson::JsonData& jsonData);
    // The skills of team nowRoundStep at the effective point (with the system skill before a
    // round and the buff countdowns after one); null when nothing ran.
    static TezJson::JsonData GetFullSkillData_Effectivepoint(std::string_view point, int nowRoundStep,
                                                             int attX, int attY);
    // One use of the buff in slot index: a buff limited by uses loses one, and goes at its last
    // (records into runList). Nothing for a buff not limited by uses or an index off the slots.
    static void CaseGenBuffTimes(const GenDataPtr& genDataSelf, TezJson::JsonData runList, int index);
    // The step countdown of team nowRoundStep's generals: buffs limited by steps lose one and go
    // at their last. Nothing for a team the battle does not have.
    static void CaseBuffRound(int nowRoundStep, TezJson::JsonData runList);
};

}  // namespace tez::WarChess
