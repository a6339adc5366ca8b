// The battle engine's registration: the review-build flag from the launch configuration; the battle
// records, the rules and the hooks the engine declares to reset. Start-up calls
// RegisterBattleEngine once, in layer order (main/Startup.h); its state goes back after each test
// on its own.
#pragma once

namespace tez {

void RegisterBattleEngine();

}  // namespace tez
