// The battle board's registration: its answers to the engine's board hooks. Start-up calls
// RegisterBattleBoard once, in layer order (main/Startup.h); a test that needs it calls
// ResetBattleBoardForTests first.
#pragma once

namespace tez {

void RegisterBattleBoard();
// The library's static services back to their start, and what RegisterBattleBoard installed or
// registered taken out again; the battle shaders stay registered (a second registration finds them).
void ResetBattleBoardForTests();

}  // namespace tez
