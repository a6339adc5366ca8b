// The request classes' registration: answers the server-data system's send hook. Start-up calls
// RegisterNetRequests once, in layer order (main/Startup.h).
#pragma once

namespace tez {

void RegisterNetRequests();
}  // namespace tez
