// The role data's listeners and push services: nothing to install; the class registry of the
// listeners and the two services to reset. Start-up calls RegisterRoleDataListen once, in
// layer order.
#pragma once

namespace tez {

void RegisterRoleDataListen();
void ResetRoleDataListenForTests();

}  // namespace tez
