// The start-up scenes as the package carries them: scene 0 "Launch" (the SDK object with its
// dialog, and TestSDK as root), scene 1 "GameStart" (its root with the update-loading window, the
// logo's "cover" and "LogoImg", the log console "Reporter") and "Login", whose builder the login
// subsystem installs. Main thread only.
#pragma once

#include <string_view>

#include "core/ServiceHook.h"

namespace tez {

class LaunchScenes {
    // The hook's default, declared first: a static member's initializer sees only what is above.
    static void BuildBareLogin();

  public:
    static constexpr std::string_view kLaunch = "Launch";
    static constexpr std::string_view kGameStart = "GameStart";
    static constexpr std::string_view kLogin = "Login";

    // Builds the "Login" scene, which the login subsystem gives its root. Default: a bare object
    // "Login".
    static inline ServiceHook<void()> buildLogin{"LaunchScenes.buildLogin", &BuildBareLogin};

    // Registers the three builders, in scene order; a name registered already is left as it is.
    static void Register();
};

}  // namespace tez
