// The push handlers' registration: fills the game link's command table from LongCmds. Start-up
// calls RegisterNetHandlers once, in layer order (main/Startup.h); the one reset of program state
// (ProgramStateBase::ResetAllForTests) takes it out again.
#pragma once

namespace tez {

void RegisterNetHandlers();
}  // namespace tez
