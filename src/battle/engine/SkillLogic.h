// The engine's entry for skills. This file holds the buff countdowns that the rules share; the
// skill order check and run and the effective points complete the class with the skill rules.
// It lives in WarChess because the skill windows have an unrelated SkillLogic of their own.
// Main thread only; reads and writes ServerLogic::warData.
#pragma once

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez::WarChess {

class SkillLogic {
  public:
    // One use of the buff in slot index: a buff limited by uses loses one, and goes at its last
    // (records into runList). Nothing for a buff not limited by uses or an index off the slots.
    static void CaseGenBuffTimes(const GenDataPtr& genDataSelf, TezJson::JsonData runList, int index);
    // The step countdown of team nowRoundStep's generals: buffs limited by steps lose one and go
    // at their last. Nothing for a team the battle does not have.
    static void CaseBuffRound(int nowRoundStep, TezJson::JsonData runList);
};

}  // namespace tez::WarChess
