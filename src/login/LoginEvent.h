// The login flow's events, raised and heard across the login windows and the enter-game sequence.
#pragma once

namespace tez {

struct LoginEvent {
    // End of an account login.
    static constexpr const char* ACCOUNT_LOGIN_SUCCESS = "ACCOUNT_LOGIN_SUCCESS";
    static constexpr const char* ACCOUNT_LOGIN_FAILED = "ACCOUNT_LOGIN_FAILED";
    // Role creation; the body of the completion is the new role id.
    static constexpr const char* NEW_RID_CREATE_COMPLETE = "NEW_RID_CREATE_COMPLETE";
    static constexpr const char* NEW_RID_CREATE_ERROR = "NEW_RID_CREATE_ERROR";
    // The role token.
    static constexpr const char* RID_GET_TOKEN_COMPLETE = "RID_GET_TOKEN_COMPLETE";
    static constexpr const char* RID_GET_TOKEN_ERROR = "RID_GET_TOKEN_ERROR";
};

}  // namespace tez
