// The enter button of the login main screen and the enter-game sequence it runs: thirty numbered
// steps, at most one per frame, that create the role when there is none, fetch the role token,
// open the game link, start the clock and the role data, log the role in while other pushes are
// held, re-sync the configuration, fetch the login role data, start the data services and hand
// over to the world-map scene. Each wait polls its flag once per frame against its own limit; a
// time-out or an error undoes what was started, tells the player and stays on the login screen
// (a role-token error returns to the account login). The sequence runs on the window manager's
// routine host: after the hand-over it outlives the button, whose window closes. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace tez {

class TezModBase;

class LoginEnterBtnControl : public platform::Component, public platform::IPointerClickHandler {
  public:
    static constexpr std::string_view ClassName = "LoginEnterBtnControl";
    // The loading key, the listeners' owner and the boxes' opener.
    static constexpr const char* kKey = "LoginEnterBtnControl";
    static constexpr const char* kRepeat = "重复登录";
    static constexpr const char* kLoginFailed = "login failed";
    static constexpr const char* kLoginFailedShown = "登录失败~";
    static constexpr const char* kTokenBackAsk = "角色验证失败，请重新登录。";
    static constexpr const char* kMainDataError = "用户数据准备 出错了！！！！";
    static constexpr const char* kLockText = "加载中...";
    // The limit of a wait named with 0 seconds.
    static constexpr double kDefaultLimit = 30;

    // The running sequence; not running when idle.
    platform::RoutineHandle loginCor;
    // The window that holds the button, found when a sequence starts.
    LiveComponent<TezModBase> curModBase;
    int32_t currentSrvIndex = -1;
    std::string currentRoleID;
    bool RIDCreateComplete = false;
    bool GetTokenComplete = false;
    bool InitLongNetComplete = false;
    bool srvCfgComplete = false;
    bool DoRIDLoginComplete = false;
    bool ridMainDataComplete = false;
    // The sequence's listeners are registered.
    bool corEvtExist = false;
    std::vector<NoticeSubscription> corEvtSubs_;
    // Of the running sequence: step 2 sent a role creation; the real time (s) its wait began.
    bool caseNewRoleID = false;
    float timeStamp = 0;
    // The step the running sequence is at (-1 before the first), named in the time-out's line.
    int nowStep = -1;
    // Links lost while receiving since the player's tap: the sequence starts again after each,
    // by the reconnection's rule (its tries, its wait), then fails as a failed link does.
    int receiveFailures = 0;
    platform::RoutineHandle restartCor;

    LoginEnterBtnControl() = default;
    ~LoginEnterBtnControl() override;
    LoginEnterBtnControl(const LoginEnterBtnControl&) = delete;
    LoginEnterBtnControl& operator=(const LoginEnterBtnControl&) = delete;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // Without force, a running sequence only logs "重复登录". The agreement comes first.
    void TryLogin(bool force);
    void ContinueLogin();
    void StopLoginCor();
    // A sequence runs, or waits to start again after a link lost while receiving.
    bool IsRunning() const { return loginCor.IsRunning() || restartCor.IsRunning(); }

    // True when more than defaultTime seconds (30 for 0) of real time passed since lastTimeStamp.
    static bool CheckTimeOut(float lastTimeStamp, const std::string& cfgLimitName, double defaultTime);
    static void SetProgress(float value);
    static void SetLoadingComplete(bool bol);

    // True when it started a role creation; with a current role it only sets the flag.
    bool CreateNewRIDIfNull();
    void GetRIDToken();
    void InitLongNet();
    void DoRIDLogin();
    void UpdateCustomSrvCfgList();
    void InitRIDMainChildData();

    // Each does nothing when the listeners are already in that state.
    void AddCorEvt();
    void RemoveCorEvt();

    // The common failure exit.
    void DisposeEnterGameAndReLogin(const std::string& msg, bool backToAccLogin,
                                    const std::string& backAskMsg);
    static void ConfirmBackToLoginStart(bool backToAccLogin, const std::string& backAskMsg);
    static void ToLoginStartMod();
    // Removes the listeners and unlocks the window (the sequence does not use it).
    void DisposeEnterGamePreparing();
    // The hand-over to the world-map scene (step 28).
    void EnterGamePrepareComplete();

    void SetCurrentRoleID(const std::string& roleId);
    static void SetLastLoginRoleIDNull();
    static void SetLoginLocalData(int64_t uid, int32_t srvId, const std::string& roleId);

    static void traceInfo(const std::string& msg);
    static void traceErr(const std::string& msg);
    static void traceLog(const std::string& /*msg*/) {}

    // The events' effects.
    void OnEvent(const std::string& eventName, const std::any& body);

    // The map id that step 0 preloads: "mapId" of the current role's campaign map; empty when
    // the configuration has no entry (logged).
    static std::string PreloadMapID();

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void OnDestroy() override;

  private:
    // The server checks of step 0: false when the server refuses, with its box shown.
    static bool CheckServer();
    // Step 0 after the checks.
    void ShowLoadingAndLock();
    void UnlockWindow();
    // The sequence; each resume checks that the button and its run are still there.
    static platform::Routine LoginIE(std::weak_ptr<const bool> life, LoginEnterBtnControl* self, int run);
    // The reconnection's wait, then the sequence again (nothing once the button has gone).
    static platform::Routine RestartAfterWait(std::weak_ptr<const bool> life, LoginEnterBtnControl* self);
    // A step's wait, checked at once and then once per frame: `passed` true once the flag is set;
    // false after the time-out's failure exit, or when the run is over.
    static platform::Routine WaitFlag(std::weak_ptr<const bool> life, LoginEnterBtnControl* self, int run,
                                      const bool* flag, const char* limitName, double limit, bool* passed);

    // The life of this component as the routine sees it, and the run the routine belongs to.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    int run_ = 0;
    // The hand-over ran: the sequence may outlive the button.
    bool handedOver_ = false;
};

}  // namespace tez
