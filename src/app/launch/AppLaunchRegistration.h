// The shell start-up's registration: the window framework's centimetres for the screen measurement
// and the link check of the recruit commands. Start-up calls RegisterAppLaunch once, in layer order
// (main/Startup.h); the one reset of program state (ProgramStateBase::ResetAllForTests) takes it
// out again.
#pragma once

namespace tez {

void RegisterAppLaunch();
}  // namespace tez
