// Ctrl-C and TERM end the program at once, as the signal, except inside a SignalsDeferred: there
// the work (a frame, or the scripted player's answer to a box, that may write the configuration
// cache or the settings) runs on, so that no temporary file stays behind, and the signal ends the
// program at the next safe point or at the end of the outermost deferral.
#pragma once

namespace tez {

class Interrupts {
  public:
    // Installs the handler for SIGINT and SIGTERM.
    static void Install();
    // Called between frames, where nothing is half written: a signal held since the last safe
    // point ends the program now.
    static void SafePoint();
};

class SignalsDeferred {
  public:
    SignalsDeferred();
    ~SignalsDeferred();
    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;

  private:
    int outer_;
};

}  // namespace tez
