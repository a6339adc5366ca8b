// The login main screen: the preselected server and role with the enter button, and the row of
// service buttons (server choice, notices, settings, the player group, phone binding, the age
// rating, repair, logout, account deletion) with the agreement line. It preselects the server
// and role again at every opening, from what the player entered last, and runs the account
// deletion: a request, one hour of hesitation, then half an hour in which the deletion can be
// confirmed and is sent to the login server. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ServiceHook.h"
#include "platform/frame/Routine.h"
#include "ui/framework/TezModExtend.h"

namespace tez {

namespace platform {
class SceneObject;
}

class LoginMainbtnListMod : public TezModExtend {
  public:
    static constexpr const char* kModName = "LoginMainbtnListMod";
    static constexpr const char* kLogPrefix = "[LoginMainbtnListMod] ";
    // The preselection's request for the restore mode.
    static constexpr int kRestoreMode = -100000;
    // The one server of the single-server build.
    static constexpr int kBanHaoServer = 66;

    LoginMainbtnListMod() : TezModExtend(kModName) {}

    // Id of the preselected server, -1 for none.
    int currentSrvIndex = -1;
    // Id of the preselected role; none is null.
    std::optional<std::string> currentRoleID;
    // Seconds from the deletion request to the end of the hesitation, and of the confirmation.
    int logoutStartTime = 3600;
    int logoutEndTime = 5400;
    // Server time (seconds) at which the player confirmed the first deletion step.
    int64_t clickLgoutTime = 0;
    platform::SceneObject* PreText_SrvIDName = nullptr;
    platform::SceneObject* PreText_SrvName = nullptr;
    platform::SceneObject* PreText_RoleName = nullptr;
    platform::SceneObject* Text_Recommend = nullptr;

    bool NeedFullFPS() override { return true; }
    bool CanClose(int level) override { return level != 1; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    void Dispose() override;
    void RefreshUi() override;

    // ---- clicks
    void Btn_SelectServer_ClickFun(const std::any& eventData, const std::string& par);
    void BtnLogout_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Notice_ClickFun(const std::any& eventData, const std::string& par);
    void BtnRepair_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_AgeWarning_ClickFun(const std::any& eventData, const std::string& par);
    void BtnSetting_ClickFun(const std::any& eventData, const std::string& par);
    void BtnJoinQ_ClickFun(const std::any& eventData, const std::string& par);
    void BtnPhoneBind_ClickFun(const std::any& eventData, const std::string& par);
    // A link of the agreement line; its parameter is the address.
    void Text_Agree_ClickFun(const std::any& eventData, const std::string& par);
    void BtnDelAccount_ClickFun(const std::any& eventData, const std::string& par);

    // ---- server and role
    // The enter button's control (LoginEnterBtnControl) among the window's children runs the
    // enter-game sequence; false when there is none. Default: none.
    static inline ServiceHook<bool(LoginMainbtnListMod& screen)> enterBtnTryLogin{
        "LoginMainbtnListMod.enterBtnTryLogin", [](LoginMainbtnListMod&) { return false; }};
    // The enter button's enter-game sequence.
    void TryLogin();
    void OpenServerList();
    // The server list's answer: the role comes from that server, the role id given is not used.
    void selectCallFunc(int server_id, const std::string& role_id);
    void SrvSelectCompleteEvent(int srvIndex);
    // The preselection; kRestoreMode restores what was entered last.
    void SetCurrentSrvAndRoleID(int srvId);
    static bool CaseLastAccountRoleIDLoginLegal();
    void RefreshCurrentSrvInfo();
    // The single-server build.
    static bool CaseClientBanHao();

    // ---- account deletion
    // "ciri" when the hesitation's and the window's ends fall on other days, then the end.
    std::string EndText(int64_t requestTime) const;
    // The confirmation box's text, with the time left.
    std::string UpdateText() const;
    void BtnDelAccountRun0();
    void BtnDelAccountRun1();
    static void CancelLogout();
    static void LogoutContinue();
    // The pending request's box when the screen opens.
    void CheckLogout();
    void BtnDelAccountRun();
    static void DelAccount(bool isSuccess);
    static void DelAccountHandler(bool isNetError, const std::string& result);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginMainbtnListMod::*>(&LoginMainbtnListMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginMainbtnListMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginMainbtnListMod>(); }

  protected:
    void Start() override;

  private:
    // The pending request's server time (the account's "logoutTime"), 0 for none.
    static int64_t RequestTime();
    // The two strong boxes of a pending request; false when its window has passed.
    bool ShowPendingBox();
    static platform::Routine LoadBasicRes();
    void ShowIfPresent(const char* name, bool show);
};

}  // namespace tez
