// The login manager: the account login and the login server's way into the game (role
// creation, role token, role login), account deletion and the analytics reports, and the
// reconnect entries. One class in two libraries: the reconnect members and the state below are
// defined here (the game link and the heartbeat call them), the login members in login/
// (LoginManager.cpp), which lower libraries reach only through their hooks. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "login/base/SDKLoginCheck.h"
#include "platform/frame/Routine.h"

namespace tez {

class LoginManager {
  public:
    // The reconnect dialog as it would be shown: a strong box that cannot be closed otherwise.
    struct ReConnMsgbox {
        std::string textKey;  // "net_long_relink", followed by the local date and time
        std::vector<std::string> buttons;
    };
    using CheckCallback = std::function<void(bool ok, const std::string& error)>;

    // Made on first use; lives until the tests' reset.
    static LoginManager& Instance() {
        if (!instance_) instance_.reset(new LoginManager());
        return *instance_;
    }

    // ---- the account login (defined in login/)
    // The record waiting for verification; null when none.
    TezJson::JsonData accLoginJs{nullptr};
    // Of the current phone login, in memory only for the verification request.
    std::string phone;
    std::string pwd;
    platform::RoutineHandle corLogin;
    CheckCallback _callBackFunc;
    // The role-token body, one object for every request (its keys keep their first order).
    TezJson::JsonData getTkPm = TezJson::JsonData::NewObject();
    std::string SCENENAME;

    // Static, so that the SDK logins' verification (a lower library) hands the same completion on.
    static inline SDKLoginCheck::LoginComplete loginComplete;
    // The development login window was used.
    static inline bool isTest = false;
    // The level last reported to analytics.
    static inline int32_t lastLv = 0;
    // The role-creation merge record, {"role_list": {}} on first use.
    static TezJson::JsonData& CtNewRIDJs();

    // Restarts the account login: opens the account window, then verifies the record it gives.
    void Login(SDKLoginCheck::LoginComplete loginComplete, bool isLogin);
    void ShowAccIDMod();
    void TestAcctountInput();
    void CallChkAccIDThird(const std::string& accID, CheckCallback callBackFunc);
    void init(const std::string& sceneName) { SCENENAME = sceneName; }

    void ProcessMobileLogin(const std::string& phoneNum, const std::string& pwd);
    void loginDoneFun(int32_t age, const std::string& uid, const std::string& errMsg);
    void loginErrorFun(const std::string& errMsg);

    // Raises "NEW_RID_CREATE_COMPLETE" (the new role id) or "NEW_RID_CREATE_ERROR" (a text).
    void CreateRole();
    void CreateRoleCallback(bool isError, const std::string& reply);
    static bool CaseInnerSource();
    // Raises "RID_GET_TOKEN_COMPLETE" or "RID_GET_TOKEN_ERROR", then calls tokenCallFunc.
    void GetRoleToken(std::function<void()> tokenCallFunc);
    void GetRoleTokenCallback(bool isError, const std::string& reply, const std::function<void()>& tokenCallFunc);
    // type 0 a login, 1 a reconnect (only the log line differs).
    void ReqRoleIDLoginLongNetSrv(int32_t type);
    // The info object of the role login, as sent.
    static TezJson::JsonData RoleLoginInfo();

    void DelAccount();
    void DelAccountHandler(bool isNetError, const std::string& result);

    static void StatSetUser(const std::string& uid);
    static void StatSetServer(int32_t serverID);
    static void StatSetNickName();
    // Cities held on the current map + the map index x 1000.
    static int32_t GetLevel();
    // Reports a change only; the first call records the level.
    static void StatSetLevel();
    static void StatMapMissComplete(const std::string& misID);

    // ---- the reconnect entries (defined here; their routine comes with the reconnect issue)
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
    // Arms the reconnection once the game is entered: reconnecting is permitted from now on.
    static void StartReConnectWait();
    // While reconnecting is permitted: stops a running reconnect and shows the dialog.
    static void ShowReConnMsgbox();
    static void ResetForTests();

  private:
    LoginManager() = default;
    platform::Routine LoginIE();

    static inline std::unique_ptr<LoginManager> instance_;
    static inline TezJson::JsonData ctNewRIDJs_{nullptr};
};

}  // namespace tez
