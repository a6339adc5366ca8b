// The push handlers' registration: fills the game link's command table from LongCmds. Start-up
// calls RegisterNetHandlers once, in layer order (main/Startup.h); a test that needs it calls
// ResetNetHandlersForTests first.
#pragma once

namespace tez {

void RegisterNetHandlers();
// The command table emptied, the handlers' hooks on their defaults, the noted calls dropped.
void ResetNetHandlersForTests();

}  // namespace tez
