// Ctrl-C and TERM end the program at once, as the signal, except inside a SignalsDeferred: there
// the work (a frame that may write the configuration cache or the settings) runs to its end, so
// that no temporary file stays behind, and the signal ends the program right after it.
#pragma once

namespace tez {

class Interrupts {
  public:
    // Installs the handler for SIGINT and SIGTERM.
    static void Install();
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
