// The login server's addresses, from the app information's login host and paths (read above
// this layer, through the hooks). Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"

namespace tez {

class LoginConfig {
  public:
    // ApplicationConfigure.LOGIN_SRV_HOST; default: none (no app information read).
    static inline ServiceHook<std::string()> loginSrvHost{"LoginConfig.loginSrvHost", [] { return std::string(); }};
    // ApplicationConfigure.ROLE_LOGIN_URL: "/" and the app information's "role_login_url";
    // default: none.
    static inline ServiceHook<std::string()> roleLoginUrl{"LoginConfig.roleLoginUrl",
                                                          [] { return std::string(); }};

    // The login record's verification: the host, "/" and the role-login path.
    static std::string loginVerify() { return loginSrvHost() + roleLoginUrl(); }
    // The account-token renewal.
    static std::string loginVerifyGetToken() { return loginSrvHost() + "/user?login_acc_get_token"; }
};

}  // namespace tez
