// The battle AI's registration: its answer to the board's AI hook. Start-up calls RegisterBattleAI
// once, in layer order (main/Startup.h); a test that needs it calls ResetBattleAIForTests first.
#pragma once

namespace tez {

void RegisterBattleAI();
// The library's static services back to their start, and what RegisterBattleAI installed or
// registered taken out again.
void ResetBattleAIForTests();

}  // namespace tez
