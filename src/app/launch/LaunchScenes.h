// The start-up scenes as the package carries them: scene 0 "Launch" (the SDK object with its
// dialog, and TestSDK as root), scene 1 "GameStart" (its root with the update-loading window, the
// logo's "cover" and "LogoImg", the log console "Reporter") and a bare "Login" that the login
// subsystem fills. Main thread only.
#pragma once

#include <string_view>

namespace tez {

class LaunchScenes {
  public:
    static constexpr std::string_view kLaunch = "Launch";
    static constexpr std::string_view kGameStart = "GameStart";
    static constexpr std::string_view kLogin = "Login";

    // Registers the three builders, in scene order; a name registered already is left as it is.
    static void Register();
    // Scenes 0 and 1 only, for the login subsystem, which registers its own "Login" after them:
    // the launch loads scene 1 by its place in the list.
    static void RegisterBeforeLogin();
};

}  // namespace tez
