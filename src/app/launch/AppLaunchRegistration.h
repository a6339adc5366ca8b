// The shell start-up's registration: nothing to install yet; its static services to reset.
// Start-up calls RegisterAppLaunch once, in layer order (main/Startup.h); a test that needs it
// calls ResetAppLaunchForTests first.
#pragma once

namespace tez {

void RegisterAppLaunch();
// The library's static services back to their start.
void ResetAppLaunchForTests();

}  // namespace tez
