#include "battle/engine/ai/BattleAIRegistration.h"

#include "battle/board/MapLogic.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"

namespace tez {

void RegisterBattleAI() {
    MapLogic::aiInit.Install(&WarChessAI::Init);
}

void ResetBattleAIForTests() {
    WarChessAI::ResetForTests();
    WarChessCombatEvaluation::ResetForTests();
    MapLogic::aiInit.ResetForTests();
}

}  // namespace tez
