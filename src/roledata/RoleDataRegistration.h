// The role data's registration: the node classes into their registry (nothing else to install).
// Start-up calls RegisterRoleData once, in layer order (main/Startup.h); a test that needs it
// calls it itself, as the registry empties after each test.
#pragma once

namespace tez {

void RegisterRoleData();

}  // namespace tez
