// The configuration subsystem's registration: the facade as the reward tables' reader, the building
// cache's drop on a map change, and the JSON fields of the table records. Start-up calls
// RegisterConfig once, in layer order (main/Startup.h); the one reset of program state
// (ProgramStateBase::ResetAllForTests) takes it out again.
#pragma once

namespace tez {

void RegisterConfig();
}  // namespace tez
