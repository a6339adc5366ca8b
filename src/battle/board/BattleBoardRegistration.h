// The battle board's registration: its answers to the engine's board hooks. Start-up calls
// RegisterBattleBoard once, in layer order (main/Startup.h); its state goes back after each test on
// its own.
#pragma once

namespace tez {

void RegisterBattleBoard();

}  // namespace tez
