/*
 * Runs the phone login window as a small state machine: nowState picks the one visible panel, and
 * RefreshUI redraws everything that depends on it. A button checks the agreement and the inputs,
 * then a request goes out through Post, whose reply handler either moves to another state or
 * finishes in LoggedIn. Registration and password reset share phone, pwd and codeTime:
 * ContinueNext fills the first two, OnCodeReply opens state 4, and a four-character code typed
 * there sends the final request. Callbacks that may arrive after the window has closed test its
 * handle and isDispose before using it.
 */
#include "login/LoginMobileMod.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <utility>

#include "app/ApplicationConfigure.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/Utf16.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/AccountMod.h"
#include "login/CountryConfig.h"
#include "login/CountryPaneControl.h"
#include "login/DropDownControl.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "login/base/LoginManager.h"
#include "net/HttpNetworkManager.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/net/UrlPolicy.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TextButton.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The phone inputs of the login, register, reset and change panels, which Start sets to the
// whole-number content type.
constexpr const char* kPhoneInputs[] = {"MobileInput_Phone", "MobileInputRegister_Phone",
                                        "MobileInputReset_Phone", "MobileInputReset_Phone1"};
// Title key per state; "" clears the title.
constexpr const char* kTitles[] = {"", "btn_signin", "btn_register", "zhaohuimima", "", "zhaohuimima"};
// Written over a password in the copy of the accounts that goes to the log.
constexpr const char* kSecretMask = "***";

// Every object below `root` (inactive ones too) with the tag.
void CollectTagged(platform::SceneObject* root, std::string_view tag,
                   std::vector<platform::SceneObject*>& out) {
    if (root == nullptr) return;
    // Appends to out without clearing it, visiting a parent before its children; root itself is
    // tested too.
    if (root->CompareTag(tag)) out.push_back(root);
    for (const auto& child : root->Children()) CollectTagged(child.get(), tag, out);
}

// The object below `root` with the name, inactive ones too; null without one (no error: the
// agreement checkboxes exist only in some states).
platform::SceneObject* FindBelow(platform::SceneObject* root, std::string_view name) {
    if (root == nullptr) return nullptr;
    // Depth first and starting with root itself, so of two objects with the same name the one in
    // the earlier child's subtree is found.
    if (root->Name() == name) return root;
    for (const auto& child : root->Children())
        if (platform::SceneObject* found = FindBelow(child.get(), name)) return found;
    return nullptr;
}

// Starting at 4: the lengths the Part counts are characters of the typed text.
int Length(const std::string& text) {
    // size() would count UTF-8 bytes, and two Chinese characters, six bytes, would then pass a
    // minimum of 4.
    return Utf16::Length(text);
}

}  // namespace

// Registers the handlers under their names and takes in those of the base window through Inherit.
// A handler added to the class has to be added here as well, or this table does not know it.
void LoginMobileMod::BindClickFuns(ClickFunBinder<LoginMobileMod>& t) {
    t.Class("LoginMobileMod")
        .Inherit<TezLoginModBase>()
        .Fun("BtnAccount_ClickFun", &LoginMobileMod::BtnAccount_ClickFun)
        .Fun("BtnAccount0_ClickFun", &LoginMobileMod::BtnAccount0_ClickFun)
        .Fun("BtnNext_ClickFun", &LoginMobileMod::BtnNext_ClickFun)
        .Fun("BtnReturn_ClickFun", &LoginMobileMod::BtnReturn_ClickFun)
        .Fun("PreTextOtherAccount_ClickFun", &LoginMobileMod::PreTextOtherAccount_ClickFun)
        .Fun("PreTextRegister_ClickFun", &LoginMobileMod::PreTextRegister_ClickFun)
        .Fun("PreTextForget_ClickFun", &LoginMobileMod::PreTextForget_ClickFun)
        .Fun("PreTextForgetByPwd_ClickFun", &LoginMobileMod::PreTextForgetByPwd_ClickFun)
        .Fun("BtnSureChange_ClickFun", &LoginMobileMod::BtnSureChange_ClickFun)
        .Fun("PreText_ReGet_ClickFun", &LoginMobileMod::PreText_ReGet_ClickFun)
        .Fun("ImG_EyeLogin_ClickFun", &LoginMobileMod::ImG_EyeLogin_ClickFun)
        .Fun("ImG_EyeRegister_ClickFun", &LoginMobileMod::ImG_EyeRegister_ClickFun)
        .Fun("ImG_EyeReFind_ClickFun", &LoginMobileMod::ImG_EyeReFind_ClickFun)
        .Fun("ImG_EyeOld_ClickFun", &LoginMobileMod::ImG_EyeOld_ClickFun)
        .Fun("ImG_EyeNew_ClickFun", &LoginMobileMod::ImG_EyeNew_ClickFun)
        .Fun("CheckBox_Xieyi0_CheckboxClickFun", &LoginMobileMod::CheckBox_Xieyi0_CheckboxClickFun)
        .Fun("CheckBox_Xieyi1_CheckboxClickFun", &LoginMobileMod::CheckBox_Xieyi1_CheckboxClickFun)
        .Fun("CheckBox_Xieyi2_CheckboxClickFun", &LoginMobileMod::CheckBox_Xieyi2_CheckboxClickFun)
        .Fun("PreText_Yonghu_ClickFun", &LoginMobileMod::PreText_Yonghu_ClickFun)
        .Fun("PreText_Yinsi_ClickFun", &LoginMobileMod::PreText_Yinsi_ClickFun)
        .Fun("BtnInternational_ClickFun", &LoginMobileMod::BtnInternational_ClickFun)
        .Fun("CountryBtnClose_ClickFun", &LoginMobileMod::CountryBtnClose_ClickFun)
        .Fun("Btn_Close_ClickFun", &LoginMobileMod::Btn_Close_ClickFun)
        .Fun("BtnClose_ClickFun", &LoginMobileMod::BtnClose_ClickFun);
}

// ---- start and close

void LoginMobileMod::Start() {
    TezLoginModBase::Start();
    // The index in contentDic is the state number, so a panel that is not found still takes its
    // place as null, and RefreshUI skips it.
    contentDic.clear();
    for (int i = 0; i < maxState; ++i)
        contentDic.push_back(GetObjByName("CanvasContent" + std::to_string(i)));
    // These lookups may give null, so the code that uses the three controls tests them first.
    Dropdown = GetComponentByObjName<DropDownControl>("Dropdown");
    CanvasCountryList = GetComponentByObjName<CountryPaneControl>("CanvasCountryList");
    BtnAccount = GetComponentByObjName<SimpleButton>("BtnAccount");
    for (const char* name : kPhoneInputs)
        if (platform::InputField* field = Input(name))
            field->SetContentType(platform::InputField::ContentType::IntegerNumber);
    // The window's object owns the fields: the listeners never outlive the window.
    if (platform::InputField* field = Input("MobileInput_Phone"))
        field->onValueChanged = [this](const std::string& text) { OnPhoneChanged(text); };
    // There is no button to confirm the code: the listener sends the request once the text has
    // four characters.
    if (platform::InputField* field = Input("MobieInput_Code"))
        field->onValueChanged = [this](const std::string& text) { OnCodeChanged(text); };
    if (platform::InputField* field = Input("MobileInput_Pwd"))
        field->onValueChanged = [this](const std::string& text) { OnLoginPwdChanged(text); };
    // name is captured as a pointer by value. It points at a string literal, which lives as long
    // as the program, so the listener can use it long after the loop has ended.
    for (const char* name : {"MobileInputRegister_Pwd", "MobileInputReset_Pwd"})
        if (platform::InputField* field = Input(name))
            field->onValueChanged = [this, name](const std::string& text) { FilterInto(name, text); };
    // Brings the five icons and their inputs in line with the initial flags; later changes go
    // through ToggleEye.
    ShowEye(isShowPwdLogin, "ImG_EyeLogin", "MobileInput_Pwd");
    ShowEye(isShowPwdRegister, "ImG_EyeRegister", "MobileInputRegister_Pwd");
    ShowEye(isShowPwdReFind, "ImG_EyeReFind", "MobileInputReset_Pwd");
    ShowEye(isShowPwdOld, "ImG_EyeOld", "MobileInputReset_PwdOld");
    ShowEye(isShowPwdNew, "ImG_EyeNew", "MobileInputReset_PwdNew");

    // Must come before RefreshUI, which draws the account list and the state chosen here.
    RefreshAccountCookie();
    RefreshUI();
    delCookieSub_ = Notice::AddListener(DEL_ACCOUNT_COOKIE,
                                        NoticeCallback::Of<&LoginMobileMod::OnDelAccountCookie>(this), 0);
    listening_ = true;
    // The listeners run on a change of text, so the button's first look has to be set by hand.
    GrayLoginButton();

    // Only with another login kind to go back to.
    const JsonData btns = AccountMod::GetAccountBtns();
    if (platform::SceneObject* close = GetObjByName("BtnClose"))
        close->SetActive(!btns.IsNull() && btns.IsArray() && btns.Count() > 1);
}

// Takes back what Start attached. listening_ is set once the subscription exists and cleared here,
// so a window that was not started, or a second call, skips the release.
void LoginMobileMod::Dispose() {
    if (listening_) {
        delCookieSub_.Reset();
        listening_ = false;
    }
    // Before the base: its disposal may take the window's object, and the fields with it.
    for (const char* name : {"MobileInput_Phone", "MobieInput_Code", "MobileInput_Pwd",
                             "MobileInputRegister_Pwd", "MobileInputReset_Pwd"})
        if (platform::InputField* field = Input(name)) field->onValueChanged = nullptr;
    TezLoginModBase::Dispose();
}

// ---- saved accounts and drawing

void LoginMobileMod::RefreshAccountCookie() {
    // Emptied before the early return below: when the last account is gone the list must not keep
    // the old entries, since RefreshUI takes an empty list as its sign to leave state 0.
    accountJsonList.clear();
    cookieAccountJson = CookieUtils::GetAllAccounts();
    if (cookieAccountJson.IsNull() || !cookieAccountJson.IsObject() || cookieAccountJson.Count() == 0) return;
    hasAccountCookie = true;
    // Never a password: the settings store moves old ones out as it reads, and any left is masked.
    JsonData listed = TezJson::JsonMapper::ToObject(cookieAccountJson.ToJson());
    // The mask is written into listed, which was built anew from the text, so the accounts kept in
    // cookieAccountJson are not changed by it.
    for (const auto& member : listed.Members()) {
        JsonData entry = member.value;
        if (!entry.IsNull() && entry.IsObject() && entry.ContainsKey("pwd"))
            entry.SetString("pwd", kSecretMask);
    }
    Logger::Info("LoginMobileMod accounts: " + listed.ToJson());
    // A stored account brings the window to the account list, also when a deletion notice arrives
    // while another panel is open.
    nowState = 0;
    // Entries that are not objects are left out; should none remain, RefreshUI falls back to state
    // 1.
    for (const auto& member : cookieAccountJson.Members())
        if (!member.value.IsNull() && member.value.IsObject()) accountJsonList.push_back(member.value);
    // Most recent first. An entry without a numeric time counts as 0 and goes last, and equal
    // times keep the store's order: 200, none, 300 becomes 300, 200, none.
    std::stable_sort(accountJsonList.begin(), accountJsonList.end(),
                     [](const JsonData& a, const JsonData& b) {
                         return JsonReads::LongIfNumber(a, "time", 0) > JsonReads::LongIfNumber(b, "time", 0);
                     });
}

// Redraws the window for nowState. State 0 without saved accounts is not a valid state to show, so
// it changes to 1 and calls itself again; the second pass has nowState 1, which ends the recursion
// after one step.
void LoginMobileMod::RefreshUI() {
    for (int i = 0; i < static_cast<int>(contentDic.size()); ++i)
        if (contentDic[i] != nullptr) contentDic[i]->SetActive(i == nowState);
    // The name is made from the state, such as CheckBox_Xieyi2 for state 2, and states without
    // such a box are skipped. The value comes from the shared agreement flag, so a tick made on
    // one panel shows on the next.
    if (platform::SceneObject* box = FindBelow(Object(), "CheckBox_Xieyi" + std::to_string(nowState)))
        if (auto* checkbox = box->GetComponent<CheckboxBase>())
            checkbox->SetValue(UserPrivacyControl::GetXieyi());

    platform::SceneObject* back = GetObjByName("BtnReturn");
    if (nowState == 0) {
        if (accountJsonList.empty()) {
            nowState = 1;
            // Also hides the return button of state 1, which would lead back to the empty list and
            // bounce here again.
            hasAccountCookie = false;
            RefreshUI();
            return;
        }
        SetText("PreText_Title", "");
        if (Dropdown != nullptr) Dropdown->ShowDropList(accountJsonList);
        if (back != nullptr) back->SetActive(false);
    } else if (nowState >= 1 && nowState < maxState) {
        // State 1 can go back to state 0 alone, so it shows the button just when there are saved
        // accounts; states above 1 show it regardless.
        if (back != nullptr) back->SetActive(nowState != 1 || hasAccountCookie);
        // kTitles is indexed by state and needs an entry for each one below maxState. States 3 and
        // 5 share a title, and state 4 has none.
        const std::string titleKey = kTitles[nowState];
        SetText("PreText_Title", titleKey.empty() ? std::string() : LanguageCFG::GetText(titleKey));
        // phone is the number as typed, without the country prefix that PhoneSent puts in front
        // for the server.
        if (nowState == 4)
            SetText("PreText_SendPhone", LanguageCFG::GetText("yijingfasongzhi") + " " + phone);
    }
    RefreshCountryCode();
}

void LoginMobileMod::RefreshCountryCode() {
    // With no country selected the label is just the arrow.
    const std::shared_ptr<CountryData> country = CountryConfig::GetSelect();
    const std::string label = (country != nullptr ? country->countryCode : std::string()) +
                              "<color=#999999><size=-30>∨</size></color>";
    // The search covers hidden panels too, so the country buttons of the different states show the
    // same code.
    std::vector<platform::SceneObject*> tagged;
    CollectTagged(Object(), kPhoneCodeTag, tagged);
    // Having no language text, the key shows as written.
    for (platform::SceneObject* o : tagged)
        if (auto* button = o->GetComponent<TextButton>()) button->SetTextKey(label);
}

// Leaves lastState alone: code that opens state 4 or 5 relies on it still naming the panel to
// return to.
void LoginMobileMod::SetState(int state) {
    nowState = state;
    RefreshUI();
}

// Unlike a plain SetState(1), this also resets lastState, so an abandoned registration or reset is
// not the target of a later return.
void LoginMobileMod::ToUILogin() {
    lastState = 1;
    SetState(1);
}

// ---- per frame: the resend countdown by the server clock

void LoginMobileMod::Update() {
    TezLoginModBase::Update();
    const std::string text = LanguageCFG::GetText("chongxinhuoqu");
    // The codes' send times come from the server's reply, so the comparison uses the game's
    // timestamp and not the device clock. With codeTime 1000 and, say, a delay of 60, a timestamp
    // of 1010 shows 50, and from 1060 on the plain text returns. A codeTime of 0 means that no
    // wait is running.
    const int64_t now = GameTime::GetTimestamp();
    std::string shown;
    if (codeTime > 0 && nowState == 4 && now < codeTime + SendPhoneDelay)
        shown = LanguageCFG::AddColorStr(text, "6C6C6C") + "(" +
                std::to_string(codeTime + SendPhoneDelay - now) + ")";
    else
        shown = LanguageCFG::AddColorStr(text, "2C2C2C");
    // This runs every frame while the text changes far less often, so the label is touched when
    // the text differs from the last one drawn.
    if (shown == reGetShown_) return;
    reGetShown_ = shown;
    SetText("PreText_ReGet", shown);
}

// ---- inputs

platform::InputField* LoginMobileMod::Input(const char* name) const {
    return GetComponentByObjName<platform::InputField>(name);
}

// A missing field reads as empty text, which CheckPhoneAndPwd then turns away like an empty input.
std::string LoginMobileMod::InputText(const char* name) const {
    const platform::InputField* field = Input(name);
    return field != nullptr ? field->Text() : std::string();
}

// Uses SetText rather than SetTextWithoutNotify, so that the change listeners can bring the
// validity flags and the login button up to date with text filled in by code.
void LoginMobileMod::SetInputText(const char* name, const std::string& text) const {
    if (platform::InputField* field = Input(name)) field->SetText(text);
}

bool LoginMobileMod::IsPhone(const std::string& text) {
    // Static, so the pattern is compiled on first use and not for every key typed. regex_match has
    // to cover the whole text, so a valid number inside a longer one does not count.
    static const std::regex pattern{std::string(PHONE_PATTERN)};
    return !text.empty() && std::regex_match(text, pattern);
}

// Keeps ASCII letters and digits: "ab-1é2" becomes "ab12". Working byte by byte is fine with
// UTF-8, because the bytes of a multi-byte character all lie outside these ranges and the
// character goes as a whole.
std::string LoginMobileMod::FilterPwd(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) kept.push_back(c);
    return kept;
}

void LoginMobileMod::OnPhoneChanged(const std::string& text) {
    // The flag serves the button's look; AccountClick reads the field again and makes its own
    // check.
    isLoginPhoneValid = IsPhone(text);
    Logger::Info("LoginMobileMod phone " + text + " valid: " + (isLoginPhoneValid ? "true" : "false"));
    GrayLoginButton();
}

// Writes back only when something was removed, and without notifying: a notifying write would call
// the same listener again from within itself.
void LoginMobileMod::FilterInto(const char* inputName, const std::string& text) {
    const std::string kept = FilterPwd(text);
    if (kept == text) return;
    if (platform::InputField* field = Input(inputName)) field->SetTextWithoutNotify(kept);
}

void LoginMobileMod::OnLoginPwdChanged(const std::string& text) {
    FilterInto("MobileInput_Pwd", text);
    // text is still the raw input, so it is filtered once more for the count: "ab-c" has four
    // characters but keeps three, and is not valid.
    isLoginPwdValid = Length(FilterPwd(text)) >= 4;
    // The result only, never the password.
    Logger::Info(std::string("LoginMobileMod password valid: ") + (isLoginPwdValid ? "true" : "false"));
    GrayLoginButton();
}

void LoginMobileMod::OnCodeChanged(const std::string& text) {
    // Sends the phone and pwd stored by ContinueNext, since the panel that held those inputs is
    // hidden by now. Registration and password reset both end in this request. It goes out
    // whenever the text becomes four long, so correcting a character of a wrong code sends the new
    // one.
    if (Length(text) == 4) RegisterPhonePwdCode(phone, pwd, text);
}

void LoginMobileMod::GrayLoginButton() {
    // The look only: the click checks again.
    if (BtnAccount != nullptr) BtnAccount->SetGray(!(isLoginPhoneValid && isLoginPwdValid));
}

// ---- eyes and agreement checkboxes

void LoginMobileMod::ShowEye(bool shown, const char* eyeName, const char* inputName) {
    // Image 0 is the open eye and 1 the closed one; the input's content type follows the same flag
    // so that the two agree.
    if (auto* eye = GetComponentByObjName<ImageGroupBase>(eyeName))
        eye->SetImageIndex(shown ? 0 : 1, false, false);
    if (platform::InputField* field = Input(inputName))
        field->SetContentType(shown ? platform::InputField::ContentType::Standard
                                    : platform::InputField::ContentType::Password);
}

// shown refers to the window's own flag, so the new value is kept for the next click.
void LoginMobileMod::ToggleEye(bool& shown, const char* eyeName, const char* inputName) {
    shown = !shown;
    ShowEye(shown, eyeName, inputName);
}

// Each eye handler ties together one flag, one icon and one input, so showing one password does
// not reveal the others.
void LoginMobileMod::ImG_EyeLogin_ClickFun(const std::any&, const std::string&) {
    ToggleEye(isShowPwdLogin, "ImG_EyeLogin", "MobileInput_Pwd");
}
void LoginMobileMod::ImG_EyeRegister_ClickFun(const std::any&, const std::string&) {
    ToggleEye(isShowPwdRegister, "ImG_EyeRegister", "MobileInputRegister_Pwd");
}
void LoginMobileMod::ImG_EyeReFind_ClickFun(const std::any&, const std::string&) {
    ToggleEye(isShowPwdReFind, "ImG_EyeReFind", "MobileInputReset_Pwd");
}
void LoginMobileMod::ImG_EyeOld_ClickFun(const std::any&, const std::string&) {
    ToggleEye(isShowPwdOld, "ImG_EyeOld", "MobileInputReset_PwdOld");
}
void LoginMobileMod::ImG_EyeNew_ClickFun(const std::any&, const std::string&) {
    ToggleEye(isShowPwdNew, "ImG_EyeNew", "MobileInputReset_PwdNew");
}

// The three boxes flip the same shared flag. Because it flips and does not take over the box's own
// value, RefreshUI has to set the box from the flag whenever a panel is shown.
bool LoginMobileMod::ToggleXieyi(const char* name) {
    Logger::Warning(name);
    UserPrivacyControl::SetXieyi(!UserPrivacyControl::GetXieyi());
    return true;
}

bool LoginMobileMod::CheckBox_Xieyi0_CheckboxClickFun(const std::any&, const std::string&, int) {
    return ToggleXieyi("CheckBox_Xieyi0_CheckboxClickFun");
}
bool LoginMobileMod::CheckBox_Xieyi1_CheckboxClickFun(const std::any&, const std::string&, int) {
    return ToggleXieyi("CheckBox_Xieyi1_CheckboxClickFun");
}
bool LoginMobileMod::CheckBox_Xieyi2_CheckboxClickFun(const std::any&, const std::string&, int) {
    return ToggleXieyi("CheckBox_Xieyi2_CheckboxClickFun");
}

// The window's own links open the operator's fixed pages, not the configured ones of the
// agreement line.
void LoginMobileMod::PreText_Yonghu_ClickFun(const std::any&, const std::string&) {
    platform::Application::OpenURL(UserPrivacyControl::operatorWebHost + UserPrivacyControl::kUserPath);
}
void LoginMobileMod::PreText_Yinsi_ClickFun(const std::any&, const std::string&) {
    platform::Application::OpenURL(UserPrivacyControl::operatorWebHost + UserPrivacyControl::kPolicyPath);
}

// ---- buttons and links

void LoginMobileMod::BtnAccount_ClickFun(const std::any&, const std::string&) {
    // A true result continues at once; otherwise the callback is what continues later. By then the
    // window may be closed, so the handle is tested before any member is read.
    if (UserPrivacyControl::CheckXieyi([handle = Handle(), this] {
            if (!handle.expired() && !isDispose) AccountClick();
        }))
        AccountClick();
}

// The account list and the phone panel have their own login buttons but share the handling;
// AccountClick tells them apart by nowState.
void LoginMobileMod::BtnAccount0_ClickFun(const std::any& eventData, const std::string& par) {
    BtnAccount_ClickFun(eventData, par);
}

void LoginMobileMod::BtnNext_ClickFun(const std::any&, const std::string&) {
    // Registration is the one step here that asks for the agreement first; a password reset goes
    // straight on.
    if (nowState != 2) {
        ContinueNext();
        return;
    }
    if (UserPrivacyControl::CheckXieyi([handle = Handle(), this] {
            if (!handle.expired() && !isDispose) ContinueNext();
        }))
        ContinueNext();
}

void LoginMobileMod::BtnReturn_ClickFun(const std::any&, const std::string&) {
    // State 0 without accounts returns to 1 within RefreshUI. States 4 and 5 can be reached from
    // different panels and go back to lastState: register, 2 to 4, returns to 2, and a reset, 3 to
    // 4, returns to 3.
    if (nowState == 1)
        SetState(0);
    else if (nowState == 2 || nowState == 3)
        SetState(1);
    else if (nowState == 4 || nowState == 5)
        SetState(lastState);
}

void LoginMobileMod::PreTextOtherAccount_ClickFun(const std::any&, const std::string&) {
    SetState(1);
}

void LoginMobileMod::PreTextRegister_ClickFun(const std::any&, const std::string&) {
    // Noted before the code panel opens, so that its return button leads back to the registration.
    lastState = 2;
    SetState(2);
}

void LoginMobileMod::PreTextForget_ClickFun(const std::any&, const std::string&) {
    lastState = 3;
    SetState(3);
}

void LoginMobileMod::PreTextForgetByPwd_ClickFun(const std::any&, const std::string&) {
    // lastState is not changed, so coming from the reset panel, where it is 3, the return button
    // leads back there.
    SetState(5);
}

void LoginMobileMod::BtnSureChange_ClickFun(const std::any&, const std::string&) {
    // State 5 has its own three inputs; phone and pwd, which belong to the code flow, stay as they
    // are.
    ChangePwd(InputText("MobileInputReset_Phone1"), InputText("MobileInputReset_PwdOld"),
              InputText("MobileInputReset_PwdNew"));
}

void LoginMobileMod::PreText_ReGet_ClickFun(const std::any&, const std::string&) {
    // Clicks during the wait are ignored here, as the countdown label does not block them itself.
    // The number is the one kept by ContinueNext, and the status sent is the current state, so 4
    // from the code panel where the first request had 2 or 3.
    if (codeTime + SendPhoneDelay < GameTime::GetTimestamp()) SendPhoneCode(phone, nowState);
}

void LoginMobileMod::BtnInternational_ClickFun(const std::any&, const std::string&) {
    if (CanvasCountryList == nullptr) return;
    CanvasCountryList->Object()->SetActive(true);
    // Set before ShowList, so the list has its callback by the time it is filled. The pane keeps
    // this callback, hence the test of the window's handle inside it.
    CanvasCountryList->countryCallback = [handle = Handle(), this] {
        if (!handle.expired() && !isDispose) CountryCallback();
    };
    CanvasCountryList->ShowList();
}

void LoginMobileMod::CountryBtnClose_ClickFun(const std::any&, const std::string&) {
    if (CanvasCountryList != nullptr) CanvasCountryList->Object()->SetActive(false);
}

void LoginMobileMod::CountryCallback() {
    if (CanvasCountryList != nullptr) CanvasCountryList->Object()->SetActive(false);
    // Reads the selection back from CountryConfig, so the choice has to be stored there before
    // this callback runs.
    RefreshCountryCode();
}

void LoginMobileMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}
void LoginMobileMod::BtnClose_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

void LoginMobileMod::OnDelAccountCookie(const std::string&, const std::any&) {
    // The list is read anew before it is drawn; in the other order the deleted account would be
    // drawn once more. An open drop-down is closed last, as its rows belong to the old list.
    RefreshAccountCookie();
    RefreshUI();
    if (Dropdown != nullptr) Dropdown->HideScroll();
}

// ---- the logins

bool LoginMobileMod::CheckPhoneAndPwd(const std::string& typedPhone, const std::string& password) {
    // Takes the number as typed, before PhoneSent adds a prefix, and stops at the first failure so
    // that one hint shows at a time.
    if (!IsPhone(typedPhone)) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("invalid_phone"));
        return false;
    }
    if (Length(password) < 4) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("invalid_pwd"));
        return false;
    }
    return true;
}

// A number of the home country, or one without a selected country, is sent as typed; another gets
// its code in front, so code +852 and 12345678 give "+852-12345678". The same form is the key
// under which the account is saved.
std::string LoginMobileMod::PhoneSent(const std::string& typed) {
    const std::shared_ptr<CountryData> country = CountryConfig::GetSelect();
    if (country == nullptr || country->countryName == CountryConfig::kHomeCountry) return typed;
    return country->countryCode + "-" + typed;
}

std::string LoginMobileMod::SavedPwd(const std::string& account) const {
    // The separate password store comes first; the account entry is a fallback. An empty result
    // means that no password is held, which AccountClick tests for.
    std::string saved = CookieUtils::GetAccountPwd(account);
    if (!saved.empty()) return saved;
    // An entry of an earlier version that still holds its password.
    const JsonData accounts = CookieUtils::GetAllAccounts();
    if (accounts.ContainsKey(account)) return JsonReads::TextIfText(accounts[account], "pwd");
    return {};
}

void LoginMobileMod::AccountClick() {
    // The state is read here and not at the click, because the agreement may have been given in
    // between. Status 1 marks a typed login and 0 one from a saved account.
    if (nowState == 1) {
        const std::string typedPhone = InputText("MobileInput_Phone");
        const std::string password = InputText("MobileInput_Pwd");
        if (!CheckPhoneAndPwd(typedPhone, password)) return;
        LoginVerify(PhoneSent(typedPhone), password, 1);
        return;
    }
    if (nowState != 0 || Dropdown == nullptr) return;
    // The caption is the saved account key, which already holds the country prefix, so PhoneSent
    // must not be applied again.
    const std::string account = Dropdown->captionText;
    const std::string password = SavedPwd(account);
    if (password.empty()) {
        // The platform cleared the protected password: the player types it again, rather than
        // the server getting an empty one.
        Logger::Warning("LoginMobileMod: the saved account has no stored password; log in by phone");
        // Cuts the prefix off for the phone input: "+852-12345678" becomes "12345678", while
        // "13800000001", without a plus sign, goes in whole.
        const size_t dash = account.find('-');
        SetState(1);
        SetInputText("MobileInput_Phone", account.starts_with("+") && dash != std::string::npos
                                              ? account.substr(dash + 1)
                                              : account);
        return;
    }
    LoginVerify(account, password, 0);
}

void LoginMobileMod::ContinueNext() {
    // Copies the inputs into the window's fields, because the code request, a resend and the final
    // request all need them after the panel has changed. Other states have nothing to continue and
    // return.
    if (nowState == 2) {
        phone = InputText("MobileInputRegister_Phone");
        pwd = InputText("MobileInputRegister_Pwd");
    } else if (nowState == 3) {
        phone = InputText("MobileInputReset_Phone");
        pwd = InputText("MobileInputReset_Pwd");
    } else {
        return;
    }
    if (!CheckPhoneAndPwd(phone, pwd)) return;
    SendPhoneCode(phone, nowState);
}

// ---- requests

void LoginMobileMod::Post(const std::string& url, const JsonData& body, const std::string& logLine,
                          ReplyFun handle, const std::string& phoneSent, const std::string& password) {
    // Written as it comes, so the caller has to mask passwords and codes in it; RequestLogLine
    // gets the names of those members.
    Logger::Info(logLine);
    // Passwords go out only over https, or to a loopback stand-in.
    if (url.empty() || !platform::UrlPolicy::IsSecureOrLoopback(url)) {
        // Nothing is sent and the reply handler is not called; the player sees the same message as
        // for a network failure.
        Logger::Error("[LoginMobileMod] login server address is not https: " + url);
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        return;
    }
    // The reply comes after the caller has returned, so the lambda keeps its own copies of the
    // number and the password. They travel with the request and reach the handler even if the
    // inputs have changed meanwhile.
    HttpNetworkManager::Instance()->PostJson(
        url, body.ToJson(),
        [life = Handle(), self = this, handle, phoneSent, password](bool isError, const std::string& text) {
            // The handle has to be tested first: isDispose is a member and may be read only while
            // the window still exists.
            if (life.expired() || self->isDispose) return;
            // Stays null for a transport error and for text that does not parse, so these cases
            // and JSON that is not an object end in one network message, and the handlers can
            // count on an object.
            JsonData reply{nullptr};
            if (!isError) {
                try {
                    reply = TezJson::JsonMapper::ToObject(text);
                } catch (const std::exception&) {
                    reply = JsonData(nullptr);
                }
            }
            if (reply.IsNull() || !reply.IsObject()) {
                if (!isError)
                    Logger::Warning("[LoginMobileMod] the login server's reply does not read: " + text);
                MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
                return;
            }
            (self->*handle)(reply, phoneSent, password);
        });
}

void LoginMobileMod::LoginVerify(const std::string& phoneSent, const std::string& password, int status) {
    // The number arrives here in its final form, from PhoneSent or from a saved account, and is
    // sent without further change.
    JsonData body = JsonData::NewObject();
    body.SetString("phone", phoneSent);
    body.SetString("pwd", password);
    body.SetInt("status", status);
    body.SetString("source", ApplicationConfigure::SOURCE());
    body.SetString("channel", ApplicationConfigure::SOURCE());
    Post(LoginConfig::loginPhoneVerify(), body, RequestLogLine("LoginMobileMod.LoginVerify", body, {"pwd"}),
         &LoginMobileMod::OnLoginReply, phoneSent, password);
}

void LoginMobileMod::SendPhoneCode(const std::string& typedPhone, int status) {
    // The status is the state the request came from: 2 for registration, 3 for a reset, 4 for a
    // resend. The body has no secret, so nothing is masked, and the password handed to Post is
    // empty because OnCodeReply does not use it.
    JsonData body = JsonData::NewObject();
    body.SetString("phone", PhoneSent(typedPhone));
    body.SetInt("status", status);
    Post(LoginConfig::loginPhoneCode(), body, RequestLogLine("LoginMobileMod.SendPhoneCode", body, {}),
         &LoginMobileMod::OnCodeReply, PhoneSent(typedPhone), {});
}

void LoginMobileMod::RegisterPhonePwdCode(const std::string& typedPhone, const std::string& password,
                                          const std::string& code) {
    // Built once, as the server must get the same text that LoggedIn later saves as the account
    // key.
    const std::string sent = PhoneSent(typedPhone);
    JsonData body = JsonData::NewObject();
    body.SetString("phone", sent);
    body.SetString("pwd", password);
    body.SetString("code", code);
    body.SetString("source", ApplicationConfigure::SOURCE());
    body.SetString("platform", std::string(platform::Device::PlatformName()));
    body.SetString("channel", ApplicationConfigure::SOURCE());
    Post(LoginConfig::loginPhoneCodeRegister(), body,
         RequestLogLine("LoginMobileMod.RegisterPhonePwdCode", body, {"pwd", "code"}),
         &LoginMobileMod::OnRegisterReply, sent, password);
}

void LoginMobileMod::ChangePwd(const std::string& typedPhone, const std::string& oldPwd,
                               const std::string& newPwd) {
    JsonData body = JsonData::NewObject();
    body.SetString("phone", PhoneSent(typedPhone));
    body.SetString("pwd", oldPwd);
    body.SetString("newPwd", newPwd);
    // Unlike the other requests, this address is put together from the login host and a fixed
    // path. Both passwords are masked in the log line.
    Post(LoginConfig::loginSrvHost() + kPwdChangePath, body,
         RequestLogLine("LoginMobileMod.ChangePwd", body, {"pwd", "newPwd"}), &LoginMobileMod::OnChangeReply,
         PhoneSent(typedPhone), {});
}

// ---- replies

void LoginMobileMod::OnLoginReply(const JsonData& reply, const std::string& phoneSent,
                                  const std::string& password) {
    // A missing or non-numeric code reads as -1, so it cannot pass for success and ends in the
    // plain message at the bottom.
    const int64_t code = JsonReads::LongIfNumber(reply, "err_code", -1);
    const std::string errText = JsonReads::TextIfText(reply, "err_text");
    if (code == 0) {
        Logger::Info("LoginMobileMod login success: " + phoneSent);
        // Stored before LoggedIn, so it is in place when ProcessMobileLogin runs. A reply without
        // the member leaves the earlier value.
        if (reply.ContainsKey("openid")) AccountCls::openid = JsonReads::TextIfText(reply, "openid");
        LoggedIn(phoneSent, password);
        return;
    }
    // This code leads to the phone panel once the box is confirmed, which matters for a saved
    // account: the player can then type the password anew.
    if (code == 2) {
        MessageManager::ShowMsg(kModName, errText, [life = Handle(), this] {
            if (!life.expired() && !isDispose) ToUILogin();
        });
        return;
    }
    MessageManager::ShowMsg(kModName, errText);
}

void LoginMobileMod::OnCodeReply(const JsonData& reply, const std::string&, const std::string&) {
    // This reply carries its result in ret and not in err_code; without a number there it counts
    // as a failure.
    if (JsonReads::LongIfNumber(reply, "ret", -1) == 0) {
        // The server's time starts the resend countdown in Update; without one it is 0, and no
        // countdown shows.
        codeTime = JsonReads::LongIfNumber(reply, "time", 0);
        Logger::Info("get phone code success");
        SetState(4);
        return;
    }
    // lanMsg is a key for the language table and also sends the player back to the login panel;
    // without it, msg is shown as received and the panel stays.
    if (reply.ContainsKey("lanMsg")) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText(JsonReads::TextIfText(reply, "lanMsg")),
                                [life = Handle(), this] {
                                    if (!life.expired() && !isDispose) ToUILogin();
                                });
        return;
    }
    MessageManager::ShowMsg(kModName, JsonReads::TextIfText(reply, "msg"));
}

void LoginMobileMod::OnRegisterReply(const JsonData& reply, const std::string& phoneSent,
                                     const std::string& password) {
    if (JsonReads::LongIfNumber(reply, "err_code", -1) == 0) {
        Logger::Info("LoginMobileMod register success: " + phoneSent);
        // Ends the resend wait, since the code has been used.
        codeTime = 0;
        LoggedIn(phoneSent, password);
        return;
    }
    MessageManager::ShowMsg(kModName, JsonReads::TextIfText(reply, "err_text"));
}

void LoginMobileMod::OnChangeReply(const JsonData& reply, const std::string&, const std::string&) {
    if (JsonReads::LongIfNumber(reply, "err_code", -1) == 0) {
        // Both inputs are read before the state changes, then put into the login panel, so the
        // player can log in with the new password without typing it again. The login itself still
        // takes a click.
        const std::string typedPhone = InputText("MobileInputReset_Phone1");
        const std::string newPwd = InputText("MobileInputReset_PwdNew");
        SetState(1);
        SetInputText("MobileInput_Phone", typedPhone);
        SetInputText("MobileInput_Pwd", newPwd);
    }
    // Shown for success and failure alike, with the text the server gave.
    MessageManager::ShowMsg(kModName, JsonReads::TextIfText(reply, "msg"));
}

// The common end of a login and a registration: hand the account on, save it, close the window.
// The arguments are the copies held by Post and not fields of the window, so they do not change on
// the way.
void LoginMobileMod::LoggedIn(const std::string& phoneSent, const std::string& password) {
    LoginManager::Instance().ProcessMobileLogin(phoneSent, password);
    // Saved before the close, which may dispose the window.
    SavePwd(phoneSent, password);
    ReleaseMe(true, false);
}

void LoginMobileMod::SavePwd(const std::string& phoneSent, const std::string& password) {
    // With saving switched off the login also removes what an earlier one had stored, both the
    // account and the note of the last one used, so that it does not appear in the list next time.
    if (savePwd) {
        CookieUtils::SaveAccount(phoneSent, password);
        CookieUtils::SetBaseVal(kLastAccountKey, phoneSent);
        return;
    }
    CookieUtils::DelAccount(phoneSent);
    CookieUtils::SetBaseVal(kLastAccountKey, JsonData(nullptr));
}

}  // namespace tez
