// The platform stand-in's registration: nothing to install; the game's shader names to register.
// Start-up calls RegisterPlatform once, in layer order (main/Startup.h). Its state is program
// state (core/state/ProgramState.h), back to its start after each test.
#pragma once

namespace tez::platform {

void RegisterPlatform();

}  // namespace tez::platform
