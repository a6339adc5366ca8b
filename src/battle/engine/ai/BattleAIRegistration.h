// The battle AI's registration: its answer to the board's AI hook. Start-up calls RegisterBattleAI
// once, in layer order (main/Startup.h); its state goes back after each test on its own.
#pragma once

namespace tez {

void RegisterBattleAI();

}  // namespace tez
