// Binds a phone number and a password to the logged-in SDK account, so that the player can later
// log in with the phone account. Three states: 0 phone and password, 1 SMS code, 2 bound (the
// state it opens in when the account has a phone). Opened by name without a record. The code
// time is shared by every opening during the run, apart from the phone-account window's.
// Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "login/TezLoginModBase.h"

namespace tez::platform {
class InputField;
class SceneObject;
}  // namespace tez::platform

namespace tez {

class PhoneBindMod : public TezLoginModBase {
  public:
    static constexpr const char* kModName = "PhoneBindMod";
    // Seconds between two SMS codes.
    static constexpr int SendPhoneDelay = 120;
    // Eleven digits beginning with 1: a number of the mainland, without a country code.
    static constexpr const char* PHONE_PATTERN = "^1[0-9]\\d{9}$";
    // Server time in seconds of this window's last SMS code; 0 when none is pending.
    static inline ProgramState<int32_t> codeTime{"PhoneBindMod.codeTime", 0};

    PhoneBindMod() : TezLoginModBase(kModName) {}

    int maxState = 3;
    int nowState = 0;
    std::string phone;
    std::string pwd;
    bool isShowPwdRegister = false;
    // The bound-phone text of state 2; found on first use.
    platform::SceneObject* Text_bindPhone = nullptr;

    bool NeedFullFPS() override { return true; }
    int TryEscapeAndStop(bool /*doCustAction*/) override { return 2; }
    void Dispose() override;

    void BtnNext_ClickFun(const std::any& eventData, const std::string& par);
    void BtnReturn_ClickFun(const std::any& eventData, const std::string& par);
    void PreText_ReGet_ClickFun(const std::any& eventData, const std::string& par);
    void ImG_EyeRegister_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void BtnSure_ClickFun(const std::any& eventData, const std::string& par);
    // The clicked link's parameter is a web address; only https (http to a loopback host) opens.
    void Text_download_ClickFun(const std::any& eventData, const std::string& par);

    // Only the current state's canvas is active; title, return button and, in state 2, the
    // bound phone.
    void RefreshUI();
    // The phone check of the bind form: eleven digits beginning with 1.
    static bool IsValidPhone(const std::string& number);
    // Every character outside A-Z, a-z and 0-9 removed.
    static std::string FilterPwd(const std::string& text);

    // The two requests and their replies (the HTTP layer's callback: error flag and text).
    void SendPhoneCode();
    void SendBind(const std::string& code);
    void PhoneCodeCallback(bool isNetErr, const std::string& text);
    void BindCallback(bool isNetErr, const std::string& text);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string PhoneBindMod::*>(&PhoneBindMod::MODNAME));
    }
    static void BindClickFuns(ClickFunBinder<PhoneBindMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<PhoneBindMod>(); }

  protected:
    void Start() override;
    // The resend countdown.
    void Update() override;

  private:
    void CodeChanged(const std::string& text);
    void PwdChanged(const std::string& text);
    void ShowEye();
    // After a refused or failed bind: state 0 with the code input cleared.
    void BackToPhoneState();

    std::vector<platform::SceneObject*> contentDic_;
    platform::InputField* phoneInput_ = nullptr;
    platform::InputField* pwdInput_ = nullptr;
    platform::InputField* codeInput_ = nullptr;
    // What "PreText_ReGet" shows, so that it is set only when it changes.
    std::string shownReGet_;
    // The window is alive: replies that arrive after it closed are dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tez
