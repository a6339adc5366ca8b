// The shell start-up's registration: the window framework's centimetres for the screen
// measurement and the link check of the recruit commands; its static services to reset.
// Start-up calls RegisterAppLaunch once, in layer order (main/Startup.h); a test that needs it
// calls ResetAppLaunchForTests first.
#pragma once

namespace tez {

void RegisterAppLaunch();
// The library's static services back to their start, and what RegisterAppLaunch installed taken
// out again.
void ResetAppLaunchForTests();

}  // namespace tez
