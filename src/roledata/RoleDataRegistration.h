// The role data's registration: nothing to install; its readers (and the reward tables' reader
// hook) to reset. Start-up calls RegisterRoleData once, in layer order (main/Startup.h); a test
// that needs it calls ResetRoleDataForTests first.
#pragma once

namespace tez {

void RegisterRoleData();
// The library's static services back to their start, and what RegisterRoleData installed or
// registered taken out again.
void ResetRoleDataForTests();

}  // namespace tez
