// The account checks against the login server, as far as the shell's logout calls them. Its least
// form keeps each ReClientLoginAccGetToken call-back waiting; the post of the account's
// {"openid", "uid"} to the login server's token address, which answers it, comes with the login
// subsystem. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tez {

class SDKLoginCheck {
  public:
    // (ok, reply text).
    using TokenCallback = std::function<void(bool ok, const std::string& reply)>;

    static SDKLoginCheck& Instance();

    // Asks a fresh account token for the current account; the call-back runs with the reply.
    void ReClientLoginAccGetToken(TokenCallback callback);

    // The call-backs not answered yet, oldest first.
    std::vector<TokenCallback> waitingTokenCallbacks;

    static void ResetForTests() { Instance().waitingTokenCallbacks.clear(); }
};

}  // namespace tez
