// The login layer's reconnect entries, as the game link and the heartbeat call them. Its least
// form: the reconnect routine (reopening the link, the account and role logins, the role-data
// reload) and the dialog window come with the login subsystem; until then ReConnect keeps the
// started mark and records the routines it would run, and ShowReConnMsgbox records the dialog
// it would show. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "login/base/SDKLoginCheck.h"

namespace tez {

class LoginManager {
  public:
    // The reconnect dialog as it would be shown: a strong box that cannot be closed otherwise.
    struct ReConnMsgbox {
        std::string textKey;  // "net_long_relink", followed by the local date and time
        std::vector<std::string> buttons;
    };

    // The completion of the account login that runs now; the SDK logins that finish later hand
    // it to the verification.
    static inline SDKLoginCheck::LoginComplete loginComplete;

    // The login is a test login: internal data may be shown.
    static inline bool isTest = false;
    // The login layer's reconnect permission.
    static inline bool needReConnect = false;
    // A reconnect routine is marked as started.
    static inline bool reConnectStarted = false;
    // The `force` of every ReConnect call, in order.
    static inline std::vector<bool> reConnectCalls;
    // Reconnect routines that would have run.
    static inline int reConnectRuns = 0;
    static inline std::vector<ReConnMsgbox> reConnMsgboxes;

    // Nothing unless reconnecting is permitted; `force` clears the started mark; a started one
    // is not started again.
    static void ReConnect(bool force);
    // Clears the started mark (no routine runs in this form).
    static void StopReConnect();
    // While reconnecting is permitted: stops a running reconnect and shows the dialog.
    static void ShowReConnMsgbox();
    static void ResetForTests();
};

}  // namespace tez
