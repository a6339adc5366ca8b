// The login layer's reconnect entry, as the game link calls it. Its least form: the reconnect
// routine (reopening the link, the account and role logins, the role-data reload) comes with
// the login subsystem; until then a call is recorded and logged and reconnects nothing.
// Main thread only.
#pragma once

#include <vector>

namespace tez {

class LoginManager {
  public:
    // The login layer's reconnect permission.
    static inline bool needReConnect = false;
    // The `force` of every ReConnect call, in order.
    static inline std::vector<bool> reConnectCalls;

    static void ReConnect(bool force);
    static void ResetForTests();
};

}  // namespace tez
