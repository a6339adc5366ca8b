// The battle engine's registration: the review-build flag from the launch configuration; the
// battle records, the rules and the
// hooks the engine declares to reset. Start-up calls RegisterBattleEngine once, in layer order
// (main/Startup.h); a test that needs it calls ResetBattleEngineForTests first.
#pragma once

namespace tez {

void RegisterBattleEngine();
// The library's static services back to their start, and what RegisterBattleEngine installed or
// registered taken out again.
void ResetBattleEngineForTests();

}  // namespace tez
