// The asset catalogue's registration: no hooks to install, no component types of its own yet
// (the UI libraries register theirs); its static services to reset. Start-up calls
// RegisterPlatformAssets once, in layer order (main/Startup.h).
#pragma once

namespace tez::platform {

void RegisterPlatformAssets();
// The catalogue, the built-in resources and the component types back to their start.
void ResetPlatformAssetsForTests();

}  // namespace tez::platform
