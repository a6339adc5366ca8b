// The login server's addresses, from the app information's login host and paths (read above
// this layer, through the hooks). Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"

namespace tez {

// The request paths the app information sets ("/" and the reply's value), with their defaults
// until it is read.
struct LoginAppPaths {
    std::string roleCreate;
    std::string roleGetToken;
    std::string phoneCode = "/user?phone_code";
    std::string phoneCodeRegister = "/user?phone_code_register";
    std::string phoneBind = "/user?phone_bind";
    std::string idCheck = "/user?id_verify";
};

class LoginConfig {
  public:
    // ApplicationConfigure.LOGIN_SRV_HOST; default: none (no app information read).
    static inline ServiceHook<std::string()> loginSrvHost{"LoginConfig.loginSrvHost",
                                                          [] { return std::string(); }};
    // ApplicationConfigure.ROLE_LOGIN_URL: "/" and the app information's "role_login_url";
    // default: none.
    static inline ServiceHook<std::string()> roleLoginUrl{"LoginConfig.roleLoginUrl",
                                                          [] { return std::string(); }};
    // The other paths of ApplicationConfigure; default: the defaults above.
    static inline ServiceHook<LoginAppPaths()> appPaths{"LoginConfig.appPaths",
                                                        [] { return LoginAppPaths{}; }};

    // The login record's verification: the host, "/" and the role-login path.
    static std::string loginVerify() { return loginSrvHost() + roleLoginUrl(); }
    // The account-token renewal.
    static std::string loginVerifyGetToken() { return loginSrvHost() + "/user?login_acc_get_token"; }
    static std::string loginCreateRole() { return loginSrvHost() + appPaths().roleCreate; }
    static std::string loginGetRoleToken() { return loginSrvHost() + appPaths().roleGetToken; }
    static std::string loginGetRoleInfoList() { return loginSrvHost() + "/role?getInfoList"; }
    static std::string loginPhoneCode() { return loginSrvHost() + appPaths().phoneCode; }
    static std::string loginPhoneCodeRegister() { return loginSrvHost() + appPaths().phoneCodeRegister; }
    static std::string loginPhoneVerify() { return loginSrvHost() + "/user?phone_login"; }
    static std::string loginPhoneBind() { return loginSrvHost() + appPaths().phoneBind; }
    static std::string loginIDCheck() { return loginSrvHost() + appPaths().idCheck; }
    static std::string loginIDUpload() { return loginSrvHost() + "/user?id_upload"; }
    // The account deletion.
    static std::string delAccount() { return loginSrvHost() + "/user?del_openid"; }
};

}  // namespace tez
