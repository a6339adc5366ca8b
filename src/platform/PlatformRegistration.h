// The platform stand-in's registration: nothing to install; the game's shader names to register;
// its static services to reset. Start-up calls RegisterPlatform once, in layer order
// (main/Startup.h); a test that needs it calls ResetPlatformForTests first.
#pragma once

namespace tez::platform {

void RegisterPlatform();
// The library's static services back to their start, and what RegisterPlatform installed or
// registered taken out again.
void ResetPlatformForTests();

}  // namespace tez::platform
