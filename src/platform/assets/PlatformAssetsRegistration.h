// The asset catalogue's registration: the readers of what templates name and the engine's UI
// components that templates carry. Start-up calls RegisterPlatformAssets once, in layer order
// (main/Startup.h). Its state is program state, back to its start after each test.
#pragma once

namespace tez::platform {

void RegisterPlatformAssets();

}  // namespace tez::platform
