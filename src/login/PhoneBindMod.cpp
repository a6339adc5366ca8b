/*
 * Binds a phone number to the account in three steps held in nowState: 0 takes phone and password,
 * 1 takes the code sent by SMS, 2 shows the bound number. The next button checks the input and
 * asks for a code; the reply leads to step 1, where a complete code sends the bind request by
 * itself. Its reply leads to step 2, or back to step 0 on failure. codeTime, the time of the last
 * code, governs both the wait before another request and the countdown. Replies may arrive after
 * closing, so each callback first checks a weak pointer to life_.
 */
#include "login/PhoneBindMod.h"

#include <regex>
#include <string_view>

#include "app/ApplicationConfigure.h"
#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/Logger.h"
#include "core/Utf16.h"
#include "core/json/JsonData.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "net/HttpNetworkManager.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/net/UrlPolicy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

// Indexed by nowState, so the order is that of the steps, and maxState must not exceed the number
// of entries.
constexpr const char* kStateTitles[] = {"account_bind", "btn_signin", "login_bindSuccess"};
constexpr const char* kCountdownColor = "6C6C6C";
constexpr const char* kReGetColor = "2C2C2C";
constexpr int kCodeLength = 4;
constexpr int kMinPwdLength = 4;

// The reply as an object with its numeric outcome under `outcomeKey`; null for anything else.
JsonData ReadReply(const std::string& text, std::string_view outcomeKey) {
    JsonData js = JsonObjectUtils::GetJsonData(text);
    // The outcome must be a real number: a reply with the text "0" in its place counts as
    // unreadable, and an open window then reports it like a network error.
    if (js.IsNull() || !js.IsObject() || !js.ContainsKey(outcomeKey) || !JsonReads::IsNumber(js[outcomeKey]))
        return JsonData(nullptr);
    return js;
}

}  // namespace

void PhoneBindMod::BindClickFuns(ClickFunBinder<PhoneBindMod>& t) {
    t.Class("PhoneBindMod")
        .Inherit<TezLoginModBase>()
        .Fun("BtnNext_ClickFun", &PhoneBindMod::BtnNext_ClickFun)
        .Fun("BtnReturn_ClickFun", &PhoneBindMod::BtnReturn_ClickFun)
        .Fun("PreText_ReGet_ClickFun", &PhoneBindMod::PreText_ReGet_ClickFun)
        .Fun("ImG_EyeRegister_ClickFun", &PhoneBindMod::ImG_EyeRegister_ClickFun)
        .Fun("Btn_Close_ClickFun", &PhoneBindMod::Btn_Close_ClickFun)
        .Fun("BtnSure_ClickFun", &PhoneBindMod::BtnSure_ClickFun)
        .Fun("Text_download_ClickFun", &PhoneBindMod::Text_download_ClickFun);
}

bool PhoneBindMod::IsValidPhone(const std::string& number) {
    // Built on the first call and kept, as compiling a regex is costly. regex_match demands that
    // the whole text fits, not just a part of it.
    static const std::regex pattern(PHONE_PATTERN);
    return !number.empty() && std::regex_match(number, pattern);
}

// Keeps ASCII letters and digits, so "ab-12 c" becomes "ab12c". The bytes of a multi-byte UTF-8
// character all lie outside these ranges, so such a character goes as a whole and leaves no broken
// remains.
std::string PhoneBindMod::FilterPwd(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept += c;
    return kept;
}

void PhoneBindMod::Start() {
    TezLoginModBase::Start();
    contentDic_.clear();
    // An object that isn't found still takes its place as null, so that the index in contentDic_
    // stays equal to the step. RefreshUI skips the nulls.
    for (int i = 0; i < maxState; ++i)
        contentDic_.push_back(GetObjByName("CanvasContent" + std::to_string(i)));
    phoneInput_ = GetComponentByObjName<platform::InputField>("MobileInputRegister_Phone");
    pwdInput_ = GetComponentByObjName<platform::InputField>("MobileInputRegister_Pwd");
    codeInput_ = GetComponentByObjName<platform::InputField>("MobieInput_Code");
    if (phoneInput_ != nullptr) phoneInput_->SetContentType(platform::InputField::ContentType::IntegerNumber);
    // The inputs belong to the window's object: their listeners never outlive it.
    if (codeInput_ != nullptr)
        codeInput_->onValueChanged = [this](const std::string& text) { CodeChanged(text); };
    if (pwdInput_ != nullptr)
        pwdInput_->onValueChanged = [this](const std::string& text) { PwdChanged(text); };
    // Needs pwdInput_ from above, since it also sets whether the password is shown as typed or
    // hidden.
    ShowEye();
    // An account that already has a phone opens at the last step. The number is copied because
    // RefreshUI shows the member, not the account's value.
    if (!AccountCls::phone.empty()) {
        nowState = 2;
        phone = AccountCls::phone;
    }
    RefreshUI();
}

void PhoneBindMod::Dispose() {
    // Before the base: its disposal may take the window's object, and the inputs with it.
    for (platform::InputField* input : {codeInput_, pwdInput_})
        if (input != nullptr) input->onValueChanged = nullptr;
    phoneInput_ = pwdInput_ = codeInput_ = nullptr;
    contentDic_.clear();
    Text_bindPhone = nullptr;
    // Lets go of the window's hold on the token. Once it has expired, replies still under way take
    // their short path and call no method of this window.
    life_.reset();
    TezLoginModBase::Dispose();
}

void PhoneBindMod::RefreshUI() {
    // Exactly the panel of the current step is active; a change of nowState shows only after this
    // method has run, so each place that sets the step calls it.
    for (int i = 0; i < static_cast<int>(contentDic_.size()); ++i)
        if (contentDic_[i] != nullptr) contentDic_[i]->SetActive(i == nowState);
    if (nowState >= 0 && nowState < maxState)
        SetText("PreText_Title", LanguageCFG::GetText(kStateTitles[nowState]));
    // Going back makes sense only from the code step: step 0 is the first, and in step 2 the
    // binding is done.
    if (platform::SceneObject* back = GetObjByName("BtnReturn")) back->SetActive(nowState == 1);
    if (nowState == 2) {
        if (Text_bindPhone == nullptr) Text_bindPhone = GetObjByName("Text_bindPhone");
        if (Text_bindPhone != nullptr)
            SetText(Text_bindPhone, LanguageCFG::GetText("login_bindPhone", Rep::GetRep("p0", phone)));
    }
}

void PhoneBindMod::CodeChanged(const std::string& text) {
    // No button is needed: the fourth character sends the request. The length is counted in UTF-16
    // units, and a shorter or longer text sends nothing.
    if (Utf16::Length(text) == kCodeLength) SendBind(text);
}

void PhoneBindMod::PwdChanged(const std::string& text) {
    const std::string kept = FilterPwd(text);
    // Set without notifying, so the correction doesn't call this method again. Text that is
    // already in order is left alone.
    if (kept != text && pwdInput_ != nullptr) pwdInput_->SetTextWithoutNotify(kept);
}

void PhoneBindMod::ShowEye() {
    if (auto* eye = GetComponentByObjName<ImageGroupControl>("ImG_EyeRegister"))
        eye->SetImageIndex(isShowPwdRegister ? 0 : 1, false, false);
    // Both the picture and the field follow isShowPwdRegister, so the eye can't show one state and
    // the field another. The text itself is not changed.
    if (pwdInput_ != nullptr)
        pwdInput_->SetContentType(isShowPwdRegister ? platform::InputField::ContentType::Standard
                                                    : platform::InputField::ContentType::Password);
}

void PhoneBindMod::BtnNext_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (nowState == 0) {
        // Copied into members because SendPhoneCode and SendBind need them later, when step 0 is
        // no longer shown.
        phone = phoneInput_ != nullptr ? phoneInput_->Text() : std::string();
        pwd = pwdInput_ != nullptr ? pwdInput_->Text() : std::string();
    }
    if (!IsValidPhone(phone)) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("invalid_phone"));
        return;
    }
    if (Utf16::Length(pwd) < kMinPwdLength) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("invalid_pwd"));
        return;
    }
    // Strictly later than the wait: with a codeTime of 1000 and a delay of, say, 60, a press at
    // 1060 goes on to the code step and one at 1061 asks for a new code. A codeTime of 0 means no
    // code is outstanding and asks at once. The sum is taken in 64 bits so that a large time can't
    // overflow.
    if (static_cast<int64_t>(codeTime) + SendPhoneDelay < GameTime::GetTimestamp()) {
        // The step doesn't change yet: PhoneCodeCallback moves on once the server confirms, so a
        // failed request leaves the player at the input.
        SendPhoneCode();
        return;
    }
    // The code sent before is still good.
    nowState = 1;
    RefreshUI();
}

void PhoneBindMod::BtnReturn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    if (nowState != 1) return;
    // codeTime is kept, so pressing next again within the wait returns to the code step without
    // another message.
    nowState = 0;
    RefreshUI();
}

void PhoneBindMod::PreText_ReGet_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    // A press during the wait does nothing; the countdown on the label tells the player why.
    if (static_cast<int64_t>(codeTime) + SendPhoneDelay < GameTime::GetTimestamp()) SendPhoneCode();
}

void PhoneBindMod::ImG_EyeRegister_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    isShowPwdRegister = !isShowPwdRegister;
    ShowEye();
}

void PhoneBindMod::Btn_Close_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

void PhoneBindMod::BtnSure_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

void PhoneBindMod::Text_download_ClickFun(const std::any& /*eventData*/, const std::string& par) {
    // The address comes with the click as its parameter. One that fails this policy is logged and
    // not opened.
    if (!platform::UrlPolicy::IsSecureOrLoopback(par)) {
        Logger::Warning("PhoneBindMod: the download link is not an https address: " + par);
        return;
    }
    platform::Application::OpenURL(par);
}

void PhoneBindMod::SendPhoneCode() {
    JsonData body = JsonData::NewObject();
    body.SetString("phone", phone);
    Logger::Info(RequestLogLine("PhoneBindMod.SendPhoneCode", body, {}));
    // A weak copy, as a strong one would keep the token alive and the callback could not tell that
    // the window has closed.
    std::weak_ptr<int> alive = life_;
    HttpNetworkManager::Instance()->PostJson(
        LoginConfig::loginPhoneCode(), body.ToJson(), [this, alive](bool isNetErr, const std::string& text) {
            if (alive.expired()) {
                // Closed meanwhile: the code was still sent, and its time holds for the next opening.
                const JsonData js = isNetErr ? JsonData(nullptr) : ReadReply(text, "ret");
                // Just the time is taken over here; messages and steps belong to an open window.
                if (!js.IsNull() && JsonReads::IntIfNumber(js, "ret", -1) == 0)
                    codeTime = JsonReads::IntIfNumber(js, "time", 0);
                return;
            }
            PhoneCodeCallback(isNetErr, text);
        });
}

void PhoneBindMod::PhoneCodeCallback(bool isNetErr, const std::string& text) {
    if (isNetErr) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        return;
    }
    const JsonData js = ReadReply(text, "ret");
    if (js.IsNull()) {
        Logger::Error("PhoneBindMod: the SMS-code reply does not read: " + text);
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        return;
    }
    // Any number but 0 is a refusal, and the server's own text is shown. The step stays as it was,
    // so the player can try again.
    if (JsonReads::IntIfNumber(js, "ret", -1) != 0) {
        MessageManager::ShowMsg(kModName, JsonReads::TextForm(js, "msg"));
        return;
    }
    // A reply without a usable time gives 0, which shows no countdown and lets the next press ask
    // for a new code.
    codeTime = JsonReads::IntIfNumber(js, "time", 0);
    nowState = 1;
    RefreshUI();
}

void PhoneBindMod::SendBind(const std::string& code) {
    JsonData body = JsonData::NewObject();
    body.SetString("phone", phone);
    body.SetString("pwd", pwd);
    body.SetString("code", code);
    body.SetString("source", ApplicationConfigure::SOURCE());
    body.SetString("platform", std::string(platform::Device::PlatformName()));
    body.SetString("openid", AccountCls::openid);
    Logger::Info(RequestLogLine("PhoneBindMod.SendBind", body, {"pwd", "code"}));
    std::weak_ptr<int> alive = life_;
    // Copied into the callback, since the member can't be read once the window is gone.
    const std::string sentPhone = phone;
    HttpNetworkManager::Instance()->PostJson(
        LoginConfig::loginPhoneBind(), body.ToJson(),
        [this, alive, sentPhone](bool isNetErr, const std::string& text) {
            if (alive.expired()) {
                // Closed meanwhile: the account still learns of its phone.
                codeTime = 0;
                const JsonData js = isNetErr ? JsonData(nullptr) : ReadReply(text, "err_code");
                // Only a confirmed binding sets the account's phone; a failure after closing goes
                // without a message, as there is no window to return to.
                if (!js.IsNull() && JsonReads::IntIfNumber(js, "err_code", -1) == 0)
                    AccountCls::phone = sentPhone;
                return;
            }
            BindCallback(isNetErr, text);
        });
}

void PhoneBindMod::BindCallback(bool isNetErr, const std::string& text) {
    // Comes first so that it holds for every outcome: the code counts as used up, and after a
    // failure the next button asks for a new one instead of returning to the old.
    codeTime = 0;
    if (isNetErr) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        BackToPhoneState();
        return;
    }
    const JsonData js = ReadReply(text, "err_code");
    // Tested apart from a refusal because an unreadable reply has no "err_text" to show; the
    // player gets the general network message and the log gets the reply.
    if (js.IsNull()) {
        Logger::Error("PhoneBindMod: the bind reply does not read: " + text);
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        BackToPhoneState();
        return;
    }
    if (JsonReads::IntIfNumber(js, "err_code", -1) != 0) {
        MessageManager::ShowMsg(kModName, JsonReads::TextForm(js, "err_text"));
        BackToPhoneState();
        return;
    }
    Logger::Info("PhoneBindMod: the phone is bound");
    nowState = 2;
    RefreshUI();
    // Makes the next opening of the window start at the last step, through the check in Start.
    AccountCls::phone = phone;
}

void PhoneBindMod::BackToPhoneState() {
    nowState = 0;
    // The old code is cleared so that a new one is typed from the start and reaches four
    // characters again. The field's listener is not called for this.
    if (codeInput_ != nullptr) codeInput_->SetTextWithoutNotify("");
    RefreshUI();
}

void PhoneBindMod::Update() {
    TezLoginModBase::Update();
    const std::string reGet = LanguageCFG::GetText("chongxinhuoqu");
    const int64_t now = GameTime::GetTimestamp();
    const int64_t until = static_cast<int64_t>(codeTime) + SendPhoneDelay;
    std::string shown = LanguageCFG::AddColorStr(reGet, kReGetColor);
    // Seconds are left only in the code step, with a code sent and its wait still running. With
    // until at 1060 and now at 1015 the label ends in "(45)".
    if (nowState == 1 && codeTime > 0 && now < until)
        shown = LanguageCFG::AddColorStr(reGet + "(" + std::to_string(until - now) + ")", kCountdownColor);
    // The label changes at most once a second, while this runs far more often, so the text is set
    // only when it differs from the last one.
    if (shown == shownReGet_) return;
    shownReGet_ = shown;
    SetText("PreText_ReGet", shown);
}

}  // namespace tez
