// The audio and game settings' registration: nothing of the libraries below waits on them yet.
// Start-up calls RegisterAppAudio once, in layer order (main/Startup.h); the one reset of program
// state (ProgramStateBase::ResetAllForTests) takes it out again.
#pragma once

namespace tez {

void RegisterAppAudio();
}  // namespace tez
