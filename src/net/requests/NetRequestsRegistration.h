// The request classes' registration: answers the server-data system's send hook. Start-up calls
// RegisterNetRequests once, in layer order (main/Startup.h).
#pragma once

namespace tez {

void RegisterNetRequests();
// The hook answered here back on its default, and every info object of the request classes
// dropped, so a test starts from their first use.
void ResetNetRequestsForTests();

}  // namespace tez
