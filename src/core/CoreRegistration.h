// The core library's registration: nothing to install; its static services to reset. Start-up
// calls RegisterCore once, in layer order (main/Startup.h); a test that needs it calls
// ResetCoreForTests first.
#pragma once

namespace tez {

void RegisterCore();
// The library's static services back to their start, and what RegisterCore installed or
// registered taken out again.
void ResetCoreForTests();

}  // namespace tez
