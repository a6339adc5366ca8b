// The role data's registration: the node classes into their registry (nothing else to install);
// its readers, its tree and pools (and the reward tables' reader hook) to reset. Start-up calls
// RegisterRoleData once, in layer order (main/Startup.h); a test that needs it calls
// ResetRoleDataForTests first.
#pragma once

namespace tez {

void RegisterRoleData();
// The library's static services back to their start, and what RegisterRoleData installed or
// registered taken out again.
void ResetRoleDataForTests();

}  // namespace tez
