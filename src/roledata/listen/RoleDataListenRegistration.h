// The role data's listeners and push services: their data-service slots and the routine host of
// the role-data system. Start-up calls RegisterRoleDataListen once, in layer order; the states
// reset themselves.
#pragma once

namespace tez {

void RegisterRoleDataListen();

}  // namespace tez
