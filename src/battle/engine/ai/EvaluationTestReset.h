// The state a whole-battle evaluation leaves behind in the engine, the board, the AI and the
// world map's replay slot, reset between the evaluation suites' tests.
#pragma once

#include "battle/board/BattleBoardRegistration.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "config/LanguageCFG.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {

inline void ResetEvaluationState() {
    ServerLogic::ResetForTests();
    ClientToServer::ResetForTests();
    ResetBattleBoardForTests();
    ResetBattleAIForTests();
    WorldMapPVEModBase::ResetForTests();
    WarDataUtils::WarDataResultEvalutionValue::ResetForTests();
    LanguageCFG::ResetForTests();
}

}  // namespace tez::test
