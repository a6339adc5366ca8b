// The account checks against the login server, as far as the shell's logout and the SDK logins
// call them. Its least form keeps each ReClientLoginAccGetToken call-back, and each login record
// handed to ClientEditorLoginDone with its completion, waiting; the posts to the login server,
// which answer them, come with the login verification. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class SDKLoginCheck {
  public:
    // (ok, reply text).
    using TokenCallback = std::function<void(bool ok, const std::string& reply)>;
    // The login's completion: success, and the reply record (with "msg" on failure).
    using LoginComplete = std::function<void(bool ok, TezJson::JsonData record)>;
    struct WaitingLogin {
        TezJson::JsonData record;
        LoginComplete callback;
    };

    static SDKLoginCheck& Instance();

    // Asks a fresh account token for the current account; the call-back runs with the reply.
    void ReClientLoginAccGetToken(TokenCallback callback);

    // Verifies an SDK login record with the login server; the completion runs with the result.
    void ClientEditorLoginDone(TezJson::JsonData record, LoginComplete callback);

    // The login type the SDK logins ask for.
    int loginType = 1;

    // The call-backs not answered yet, oldest first.
    std::vector<TokenCallback> waitingTokenCallbacks;
    // The login records not verified yet, oldest first.
    std::vector<WaitingLogin> waitingLogins;

    static void ResetForTests() {
        Instance().waitingTokenCallbacks.clear();
        Instance().waitingLogins.clear();
    }
};

}  // namespace tez
