#include "battle/engine/ai/BattleAIRegistration.h"

#include "battle/board/MapLogic.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"

namespace tez {

void RegisterBattleAI() {
    MapLogic::aiInit.Install(&WarChessAI::Init);
    MapLogic::aiTryRun.Install(&WarChessAI::TryRun);
    MapLogic::aiCaseAtTheEndSkill.Install(&WarChessAI::CaseAtTheEndSkillList);
    MapLogic::aiCaseAI.Install(&WarChessAI::CaseAI);
}

void ResetBattleAIForTests() {
    WarChessAI::ResetForTests();
    WarChessCombatEvaluation::ResetForTests();
    MapLogic::aiInit.ResetForTests();
    MapLogic::aiTryRun.ResetForTests();
    MapLogic::aiCaseAtTheEndSkill.ResetForTests();
    MapLogic::aiCaseAI.ResetForTests();
}

}  // namespace tez
