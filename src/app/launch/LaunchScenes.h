// The start-up scenes as the package carries them: scene 0 "Launch" (the SDK object with its
// dialog, and TestSDK as root), scene 1 "GameStart" (its root with the update-loading window, the
// logo's "cover" and "LogoImg", the log console "Reporter"), "Login", whose builder the login
// subsystem installs, and the main game scene "WorldMapPVE", whose builder the world map installs.
// Main thread only.
#pragma once

#include <string_view>

#include "core/ServiceHook.h"

namespace tez {

class LaunchScenes {
    // The hook's default, declared first: a static member's initializer sees only what is above.
    static void BuildBareLogin();
    static void BuildBareWorldMap();

  public:
    static constexpr std::string_view kLaunch = "Launch";
    static constexpr std::string_view kGameStart = "GameStart";
    static constexpr std::string_view kLogin = "Login";
    static constexpr std::string_view kWorldMap = "WorldMapPVE";

    // Builds the "Login" scene, which the login subsystem gives its root. Default: a bare object
    // "Login".
    static inline ServiceHook<void()> buildLogin{"LaunchScenes.buildLogin", &BuildBareLogin};
    // Builds the "WorldMapPVE" scene, which the world map gives its root. Default: a bare object
    // "WorldMapPVE".
    static inline ServiceHook<void()> buildWorldMap{"LaunchScenes.buildWorldMap", &BuildBareWorldMap};

    // Registers the four builders, in scene order; a name registered already is left as it is.
    static void Register();
};

}  // namespace tez
