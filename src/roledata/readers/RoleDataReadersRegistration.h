// The table-reading role readers' registration: nothing to install; their running flags to
// reset. Start-up calls RegisterRoleDataReaders once, in layer order.
#pragma once

namespace tez {

void RegisterRoleDataReaders();
void ResetRoleDataReadersForTests();

}  // namespace tez
