/*
 * Points four of the board's AI hooks at WarChessAI's functions, so a call through a MapLogic hook
 * lands there.
 */
#include "battle/engine/ai/BattleAIRegistration.h"

#include "battle/board/MapLogic.h"
#include "battle/engine/ai/WarChessAI.h"

namespace tez {

void RegisterBattleAI() {
    MapLogic::aiInit.Install(&WarChessAI::Init);
    MapLogic::aiTryRun.Install(&WarChessAI::TryRun);
    MapLogic::aiCaseAtTheEndSkill.Install(&WarChessAI::CaseAtTheEndSkillList);
    MapLogic::aiCaseAI.Install(&WarChessAI::CaseAI);
}

}  // namespace tez
