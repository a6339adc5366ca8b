// What the application asks of the operating system: to quit, to open an address in the
// system browser, to keep the screen awake. Each request is recorded, so a test can see it; the
// quit also ends the engine's run (Engine::Quit). Only https addresses (and plain http on
// loopback) are opened: a text from outside data must not start another scheme's handler.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

class Application {
  public:
    static void Quit();
    // The quit with the process's exit code, recorded with the request.
    static void Quit(int exitCode);
    static int QuitRequests() { return quitRequests_; }
    // The exit code of every quit request, in order (0 for the plain Quit).
    static const std::vector<int>& QuitCodes() { return quitCodes_; }

    // False, with a warning, for an address that is not https (or http on a loopback host).
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls() { return openedUrls_; }

    // The installed application's version and identifier, as the package states them; the
    // headless program is no installed package and has no version.
    static inline ProgramState<std::string> version{"Application.version"};
    static inline ProgramState<std::string> identifier{"Application.identifier", "com.tez.client"};

    // The screen never dims or sleeps while set.
    static void SetNeverSleep(bool never) { neverSleep_ = never; }
    static bool NeverSleep() { return neverSleep_; }

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    static inline ProgramState<int> quitRequests_{"Application.quitRequests_", 0};
    static inline ProgramState<std::vector<int>> quitCodes_{"Application.quitCodes_"};
    static inline ProgramState<std::vector<std::string>> openedUrls_{"Application.openedUrls_"};
    static inline ProgramState<bool> neverSleep_{"Application.neverSleep_", false};
};

}  // namespace tez::platform
