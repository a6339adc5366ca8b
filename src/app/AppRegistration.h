// The shell's registration: the SDK layer's launch facts, consent store and device facts, the game
// information's orientation answers, the launch records' JSON fields. Start-up calls RegisterApp
// once, in layer order (main/Startup.h); the one reset of program state
// (ProgramStateBase::ResetAllForTests) takes it out again.
#pragma once

namespace tez {

void RegisterApp();
}  // namespace tez
