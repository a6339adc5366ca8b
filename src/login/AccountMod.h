// The account window: up to four login buttons, configured per launch source and client
// version; "BtnAccount1" opens the phone-account window, the others start the platform SDK's
// login. The first time it opens in a run it repeats the kind of login last used on the device
// (when more than one button is configured). It listens to the end of an account login from its
// start until it is disposed. Main thread only.
#pragma once

#include <any>
#include <array>
#include <string>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class AccountMod : public TezModBase {
  public:
    static constexpr const char* kModName = "AccountMod";
    static constexpr const char* kMobileMod = "LoginMobileMod";
    static constexpr const char* kLoadingText = "加载中...";
    // The device value of the last kind used: 1 the phone account, 2 the platform SDK.
    static constexpr const char* kLoginTypeKey = "loginType";
    // The box an SDK button shows on a build without that SDK's login.
    static constexpr const char* kNoSdkLoginText = "当前版本无法使用此登录方式，请选择其他登录方式";

    // Set at the window's start: the SDK login starts at once.
    static inline ProgramState<bool> autoClickLogin{"AccountMod.autoClickLogin", false};
    // The window has not yet repeated the last login kind in this run.
    static inline ProgramState<bool> isFir{"AccountMod.isFir", true};
    static inline const std::array<std::string, 4> btnNamesArr = {"BtnAccount", "BtnAccount1", "BtnAccount2",
                                                                  "BtnAccount3"};

    // Entries of the configured button list at the last refresh, found in the template or not.
    int btnCount = 0;

    AccountMod() : TezModBase(kModName) {}

    // The configured list of button names: the source's "sourceServer" entry of "serverGroup"
    // (its version's or default "accountBtnObj" list, else its "accountBtns"), else "basic"
    // "public" "accountBtns_" + source, else "accountBtns". Null when none is an array.
    static TezJson::JsonData GetAccountBtns();

    void BtnAccount_ClickFun(const std::any& eventData, const std::string& par);
    void BtnAccount1_ClickFun(const std::any& eventData, const std::string& par);
    void BtnAccount2_ClickFun(const std::any& eventData, const std::string& par);
    void BtnAccount3_ClickFun(const std::any& eventData, const std::string& par);
    // A link of the agreement text: "user" or "policy".
    void Text_Policy_ClickFun(const std::any& eventData, const std::string& par);
    void BtnKefu_ClickFun(const std::any& eventData, const std::string& par);

    // The agreement gate first when the launch asks for one; a refused gate waits for its box.
    // Without an SDK login on this build (SDKManager::HasLogin) both show a box and lock nothing.
    void SDKLogin();
    void ContinueLogin();
    void loginErrorFun(const std::string& errMsg);
    void loginDoneFun() {}

    void RefreshBtns();
    void HideBtns();

    bool NeedFullFPS() override { return true; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    bool IsBlockMod() override { return false; }
    void Activation() override;
    void Deactive(const std::string& newName, const std::string& opener) override;
    void Dispose() override;

    // The page a policy link opens; empty for another link.
    static std::string PolicyPageUrl(const std::string& link);
    // Mid-test, a new run (the reset after each test does this by itself).
    static void ResetForTests() {
        autoClickLogin = false;
        isFir = true;
    }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string AccountMod::*>(&AccountMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<AccountMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<AccountMod>(); }

  protected:
    void Start() override;
    // A window destroyed without its dispose still leaves the event bus.
    void OnDestroy() override;

  private:
    void OnLoginSuccess(const std::string& eventType, const std::any& data);
    void OnLoginFailed(const std::string& eventType, const std::any& data);
    void ShowPolicyLine();
    void RemoveListeners();
    // True, with the box shown, when this build has no login for the configured SDK.
    bool RefusedWithoutSdkLogin();

    bool listening_ = false;
    NoticeSubscription loginSuccessSub_;
    NoticeSubscription loginFailedSub_;
};

}  // namespace tez
