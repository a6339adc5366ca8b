// The login manager: the account login and the login server's way into the game (role
// creation, role token, role login), account deletion and the analytics reports, and the
// reconnect entries. One class in two libraries: the reconnect members and the state below are
// defined here (the game link and the heartbeat call them), the login members in login/
// (LoginManager.cpp), which lower libraries reach only through their hooks. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKLoginCheck.h"
#include "platform/frame/Routine.h"

namespace tez {

class LoginManager {
  public:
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
    static inline ProgramState<SDKLoginCheck::LoginComplete> loginComplete{"LoginManager.loginComplete"};
    // The development login window was used.
    static inline ProgramState<bool> isTest{"LoginManager.isTest", false};
    // The level last reported to analytics.
    static inline ProgramState<int32_t> lastLv{"LoginManager.lastLv", 0};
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
    void GetRoleTokenCallback(bool isError, const std::string& reply,
                              const std::function<void()>& tokenCallFunc);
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

    // ---- the reconnection. The state and the entries are defined here (the game link, the
    // heartbeat, the mission check and the map call them); the routine, InitLongNet, DoRIDLogin
    // and the dialog in login/, which installs the two hooks below.
    // Armed: set once the game is entered, cleared by logout, kick-out and the dialog.
    static inline ProgramState<bool> needReConnect{"LoginManager.needReConnect", false};
    // A reconnection runs, or the last one failed (then only a forced start begins a new one).
    static inline ProgramState<bool> reConnStart{"LoginManager.reConnStart", false};
    static inline ProgramState<platform::RoutineHandle> prepareCor{"LoginManager.prepareCor"};
    // The four listeners are registered.
    static inline ProgramState<bool> corEvtExist{"LoginManager.corEvtExist", false};
    // The connection attempt: 0 pending, 1 open, -1 failed.
    static inline ProgramState<int32_t> InitLongNetComplete{"LoginManager.InitLongNetComplete", 0};
    // The role login: 0 pending, 1 accepted, -1 refused.
    static inline ProgramState<int32_t> DoRIDLoginComplete{"LoginManager.DoRIDLoginComplete", 0};

    // Tries of the game link a reconnection makes, and the wait after a failed one (real
    // seconds); the enter-game sequence restarts by the same rule.
    static constexpr int32_t kMaxTryLongNetTimes = 5;
    static constexpr double kTryWaitSeconds = 3;
    // What one run of the routine keeps; its callbacks hold their own run, so a late answer to a
    // stopped run never counts for the next one.
    struct ReConnectRun {
        int32_t maxTryLongNetTimes = kMaxTryLongNetTimes;
        int32_t i = 0;
        std::string curRID;
        int32_t curSrvIndex = -1;
        bool accReLogined = false;
        bool roleTokenGet = false;
    };
    // The latest run's state; null before the first.
    static inline ProgramState<std::shared_ptr<const ReConnectRun>> lastReConnectRun{
        "LoginManager.lastReConnectRun"};

    // Starts the routine on the window manager's host. Default: none is built, nothing runs.
    static platform::RoutineHandle NoReConnectIE();
    static inline ServiceHook<platform::RoutineHandle()> startReConnectIE{"LoginManager.ReConnectIE",
                                                                          &LoginManager::NoReConnectIE};
    // The dialog's steps after the check. Default: stops the reconnection, shows nothing.
    static void NoReConnMsgbox();
    static inline ServiceHook<void()> showReConnMsgbox{"LoginManager.ShowReConnMsgbox",
                                                       &LoginManager::NoReConnMsgbox};

    // Nothing unless armed; `force` clears a running or failed mark; a marked one is not started
    // again, and a held routine is never started twice.
    static void ReConnect(bool force);
    // Disarms and stops a running routine; `reConnStart` and the listeners stay.
    static void StopReConnect();
    // Arms the reconnection once the game is entered.
    static void StartReConnectWait();
    // While armed: closes every window, disarms and asks the player (back to the server
    // selection, or a new attempt).
    static void ShowReConnMsgbox();
    static void InitLongNet();
    static void DoRIDLogin();
    static void AddReConnEvt();
    static void RemoveReConnEvt();
    static void OnReConnEvent(const std::string& eventName, const std::any& body);
    static void ReConnDone();
    static void ReConnFinish();
    static void ReConnFail();
    // Stops the reconnection and its listeners and forgets the manager (the reset after each
    // test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"LoginManager.ResetForTests", &ResetForTests};

  private:
    LoginManager() = default;
    platform::Routine LoginIE();

    static inline ProgramState<std::unique_ptr<LoginManager>> instance_{"LoginManager.instance_"};
    static inline ProgramState<TezJson::JsonData> ctNewRIDJs_{"LoginManager.ctNewRIDJs_",
                                                              TezJson::JsonData{nullptr}};
};

}  // namespace tez
