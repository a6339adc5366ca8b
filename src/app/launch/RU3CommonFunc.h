// The shell's one-call commands that features anywhere use. So far the check-and-reconnect
// before a request to the game server; the notices, quitting, the login notice, the group chat
// and the device-information text come with the rest of the shell commands. Main thread only.
#pragma once

#include <string_view>

namespace tez {

class RU3CommonFunc {
  public:
    // The opener name of its windows.
    static constexpr std::string_view NAME = "RU3CommonFunc";

    // True while the game link is up. Otherwise logs the error, stops the heartbeat wait, starts
    // a forced reconnection and returns false at once, without waiting for it; callers send their
    // request only on true, and the reconnection does not resend it.
    static bool ChkNetOkReConnect();
};

}  // namespace tez
