// The table-reading role readers' registration: the hooks and data-service slots they answer.
// Start-up calls RegisterRoleDataReaders once, in layer order; the states reset themselves.
#pragma once

namespace tez {

void RegisterRoleDataReaders();

}  // namespace tez
