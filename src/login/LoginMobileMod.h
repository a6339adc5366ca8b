// The phone-account window: log in with a saved account or a typed phone number and password,
// register or reset a password with an SMS code, change a password, all against the login
// server. Six states share one window, one content canvas each ("CanvasContent" + state).
// A login or registration the server accepts goes to the login manager, then the window closes
// and saves the account; saved passwords live only in the platform's protected storage. Replies
// arrive on a later frame and are dropped once the window is gone; requests are not guarded
// against repeated clicks. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/TezLoginModBase.h"

namespace tez::platform {
class InputField;
}

namespace tez {

class CountryPaneControl;
class DropDownControl;
class SimpleButton;

class LoginMobileMod : public TezLoginModBase {
  public:
    static constexpr const char* kModName = "LoginMobileMod";
    static constexpr const char* DEL_ACCOUNT_COOKIE = "del_account_cookie";
    static constexpr const char* kPhoneCodeTag = "phoneCodeTxt";
    static constexpr const char* kLastAccountKey = "last_account";
    static constexpr const char* kDropDownItemPath = "Prefab/Main/Login/Comp/DropDownItem.prefab";
    static constexpr const char* kCountryItemPath = "Prefab/Main/Login/Comp/CountryItem.prefab";
    static constexpr const char* kPwdChangePath = "/user?phone_pwd_change";

    LoginMobileMod() : TezLoginModBase(kModName) {}

    // ---- state
    int maxState = 6;
    int nowState = 1;
    // Where the return button goes from states 4 and 5.
    int lastState = 1;
    // The register or reset form's phone as typed and password, kept for the code step.
    std::string phone;
    std::string pwd;
    bool savePwd = true;
    TezJson::JsonData cookieAccountJson{nullptr};
    // The saved accounts, newest first.
    std::vector<TezJson::JsonData> accountJsonList;
    bool hasAccountCookie = false;
    std::vector<platform::SceneObject*> contentDic;
    bool isLoginPhoneValid = false;
    bool isLoginPwdValid = false;
    bool isShowPwdLogin = false;
    bool isShowPwdRegister = false;
    bool isShowPwdReFind = false;
    bool isShowPwdOld = false;
    bool isShowPwdNew = false;
    CountryPaneControl* CanvasCountryList = nullptr;
    DropDownControl* Dropdown = nullptr;
    SimpleButton* BtnAccount = nullptr;

    // Server time (s) of the last code this window sent; kept across openings for the run.
    static inline ProgramState<int64_t> codeTime{"LoginMobileMod.codeTime", 0};
    static constexpr int64_t SendPhoneDelay = 120;
    static constexpr std::string_view PHONE_PATTERN = "^[0-9+-]+$";

    static std::vector<std::string> GetResPathList(const std::string& /*name*/) {
        return {kDropDownItemPath, kCountryItemPath};
    }

    // ---- framework answers
    bool NeedFullFPS() override { return true; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    void Dispose() override;
    void Update() override;

    // ---- click handlers
    void BtnAccount_ClickFun(const std::any& eventData, const std::string& par);
    void BtnAccount0_ClickFun(const std::any& eventData, const std::string& par);
    void BtnNext_ClickFun(const std::any& eventData, const std::string& par);
    void BtnReturn_ClickFun(const std::any& eventData, const std::string& par);
    void PreTextOtherAccount_ClickFun(const std::any& eventData, const std::string& par);
    void PreTextRegister_ClickFun(const std::any& eventData, const std::string& par);
    void PreTextForget_ClickFun(const std::any& eventData, const std::string& par);
    void PreTextForgetByPwd_ClickFun(const std::any& eventData, const std::string& par);
    void BtnSureChange_ClickFun(const std::any& eventData, const std::string& par);
    void PreText_ReGet_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeLogin_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeRegister_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeReFind_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeOld_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeNew_ClickFun(const std::any& eventData, const std::string& par);
    bool CheckBox_Xieyi0_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    bool CheckBox_Xieyi1_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    bool CheckBox_Xieyi2_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);
    void PreText_Yonghu_ClickFun(const std::any& eventData, const std::string& par);
    void PreText_Yinsi_ClickFun(const std::any& eventData, const std::string& par);
    void BtnInternational_ClickFun(const std::any& eventData, const std::string& par);
    void CountryBtnClose_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void BtnClose_ClickFun(const std::any& eventData, const std::string& par);

    // ---- operations
    // The saved accounts, newest first; with any, state 0.
    void RefreshAccountCookie();
    // The state's canvas, title, return button, drop-down and country-code labels.
    void RefreshUI();
    // State 1, return to 1.
    void ToUILogin();
    // After the agreement gate: the login of state 1 (typed) or 0 (saved account).
    void AccountClick();
    // The register or reset form checked, then its SMS code asked for.
    void ContinueNext();
    // The number the server gets: the selected country's code and "-" in front, unless 中国.
    static std::string PhoneSent(const std::string& typed);
    // Not empty and of digits, "+" and "-" only.
    static bool IsPhone(const std::string& text);
    // Only A-Z, a-z and 0-9 stay.
    static std::string FilterPwd(const std::string& text);

    // ---- the login server's four requests
    void LoginVerify(const std::string& phoneSent, const std::string& password, int status);
    void SendPhoneCode(const std::string& typedPhone, int status);
    void RegisterPhonePwdCode(const std::string& typedPhone, const std::string& password,
                              const std::string& code);
    void ChangePwd(const std::string& typedPhone, const std::string& oldPwd, const std::string& newPwd);
    // The account saved on the device (or, without savePwd, removed from it).
    void SavePwd(const std::string& phoneSent, const std::string& password);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string LoginMobileMod::*>(&LoginMobileMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<LoginMobileMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<LoginMobileMod>(); }

  protected:
    void Start() override;

  private:
    platform::InputField* Input(const char* name) const;
    std::string InputText(const char* name) const;
    void SetInputText(const char* name, const std::string& text) const;
    void SetState(int state);
    void OnPhoneChanged(const std::string& text);
    void OnLoginPwdChanged(const std::string& text);
    void OnCodeChanged(const std::string& text);
    void FilterInto(const char* inputName, const std::string& text);
    void GrayLoginButton();
    // Flips the flag and shows the field clear or hidden, with its eye image.
    void ToggleEye(bool& shown, const char* eyeName, const char* inputName);
    void ShowEye(bool shown, const char* eyeName, const char* inputName);
    bool ToggleXieyi(const char* name);
    void RefreshCountryCode();
    void CountryCallback();
    void OnDelAccountCookie(const std::string& eventType, const std::any& data);
    // Stops at the fly-up text when the phone or the password does not do.
    static bool CheckPhoneAndPwd(const std::string& typedPhone, const std::string& password);
    // The account's password from the protected storage, else an earlier version's "pwd".
    std::string SavedPwd(const std::string& account) const;
    // Posts to the login server; the reply comes to `handle` only while this window lives.
    using ReplyFun = void (LoginMobileMod::*)(const TezJson::JsonData& reply, const std::string& phoneSent,
                                              const std::string& password);
    void Post(const std::string& url, const TezJson::JsonData& body, const std::string& logLine,
              ReplyFun handle, const std::string& phoneSent, const std::string& password);
    void OnLoginReply(const TezJson::JsonData& reply, const std::string& phoneSent,
                      const std::string& password);
    void OnCodeReply(const TezJson::JsonData& reply, const std::string& phoneSent,
                     const std::string& password);
    void OnRegisterReply(const TezJson::JsonData& reply, const std::string& phoneSent,
                         const std::string& password);
    void OnChangeReply(const TezJson::JsonData& reply, const std::string& phoneSent,
                       const std::string& password);
    // Logged in or registered: the login manager takes over, the window closes, the account is saved.
    void LoggedIn(const std::string& phoneSent, const std::string& password);

    bool listening_ = false;
    NoticeSubscription delCookieSub_;
    // The resend text last shown.
    std::string reGetShown_;
};

}  // namespace tez
