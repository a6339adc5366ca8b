/*
 * Runs the account choice window: it shows the login buttons configured for the build's source and
 * starts either the SDK login or the mobile login window. The chosen kind is kept in the cookie
 * settings, so that Start can repeat it without a tap. An SDK login first passes a check that the
 * build supports it, then the agreement gate, and only then raises the loading veil. Its outcome
 * comes back as a notice: success closes the window, failure leaves it open for another try.
 */
#include "login/AccountMod.h"

#include <memory>
#include <utility>

#include "app/ApplicationConfigure.h"
#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/ServerGroupCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/LoginEvent.h"
#include "login/UserPrivacyControl.h"
#include "login/base/LoginManager.h"
#include "login/base/SDKManager.h"
#include "platform/native/Application.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr const char* kPolicyLine = "CanvasPolicy";

// Without a launch config there counts as no agreement: the policy line is hidden and SDKLogin
// skips the gate.
bool HasXieyi() {
    return LaunchManager::config != nullptr && LaunchManager::config->hasXieyi;
}

// Only an array is a button list: any other value in the tables counts as absent.
JsonData ArrayOrNull(const JsonData& v) {
    return !v.IsNull() && v.IsArray() ? v : JsonData(nullptr);
}

// A missing key, a null or a non-object all give null, so callers can chain lookups without
// checking each level.
JsonData Member(const JsonData& obj, const std::string& key) {
    return !obj.IsNull() && obj.IsObject() && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

// The agreement gate's continuation may come after the window has gone: it reaches the open
// account window by name, else nothing.
void ContinueOpenWindow() {
    if (auto* mod = dynamic_cast<AccountMod*>(ModManage::GetModBaseByName(AccountMod::kModName)))
        mod->ContinueLogin();
}

}  // namespace

void AccountMod::BindClickFuns(ClickFunBinder<AccountMod>& t) {
    t.Class("AccountMod")
        .Inherit<TezModBase>()
        .Fun("BtnAccount_ClickFun", &AccountMod::BtnAccount_ClickFun)
        .Fun("BtnAccount1_ClickFun", &AccountMod::BtnAccount1_ClickFun)
        .Fun("BtnAccount2_ClickFun", &AccountMod::BtnAccount2_ClickFun)
        .Fun("BtnAccount3_ClickFun", &AccountMod::BtnAccount3_ClickFun)
        .Fun("Text_Policy_ClickFun", &AccountMod::Text_Policy_ClickFun)
        .Fun("BtnKefu_ClickFun", &AccountMod::BtnKefu_ClickFun);
}

// Takes the first list found, from the most specific to the most general: the source entry's list
// for this client version, its "default" list, its plain accountBtns, then the public table's list
// for the source, and last the public list for all sources. An empty array is still a list and
// ends the search: a version list of [] shows no buttons even when "default" names three.
JsonData AccountMod::GetAccountBtns() {
    const std::string source = ApplicationConfigure::SOURCE();
    const JsonData entry = ServerGroupCFG::GetCfgJson("sourceServer", source);
    if (!entry.IsNull() && entry.IsObject()) {
        JsonData candidate = ArrayOrNull(Member(entry, "accountBtns"));
        const JsonData byVersion = Member(entry, "accountBtnObj");
        if (!byVersion.IsNull() && byVersion.IsObject()) {
            const JsonData own = ArrayOrNull(Member(byVersion, ApplicationConfigure::CLIENT_VER()));
            const JsonData fallback = ArrayOrNull(Member(byVersion, "default"));
            if (!own.IsNull())
                candidate = own;
            else if (!fallback.IsNull())
                candidate = fallback;
        }
        if (!candidate.IsNull()) return candidate;
    }
    const JsonData bySource = ArrayOrNull(BasicCFG::GetCfgJson("public", "accountBtns_" + source));
    if (!bySource.IsNull()) return bySource;
    return ArrayOrNull(BasicCFG::GetCfgJson("public", "accountBtns"));
}

void AccountMod::Start() {
    TezModBase::Start();
    loginSuccessSub_ = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_SUCCESS,
                                           NoticeCallback::Of<&AccountMod::OnLoginSuccess>(this), 0);
    loginFailedSub_ = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_FAILED,
                                          NoticeCallback::Of<&AccountMod::OnLoginFailed>(this), 0);
    listening_ = true;
    // Comes after the subscriptions, so that a login notice raised during this call is heard.
    if (autoClickLogin) BtnAccount_ClickFun({}, {});
    ShowPolicyLine();
    // Must run before the test of btnCount below, which it sets.
    RefreshBtns();
    // A value that is not a number in the settings file counts as no kind yet.
    const int loginType = JsonReads::IntIfNumber(CookieUtils::basicObj(), kLoginTypeKey, 0);
    // The repeat needs a real choice: a stored 2 with three buttons starts the SDK login at once,
    // with one button the window waits for a tap. Clearing isFir first keeps a later pass from
    // repeating it again.
    if (loginType >= 1 && isFir && btnCount > 1) {
        isFir = false;
        if (loginType == 2)
            SDKLogin();
        else if (loginType == 1)
            UIClass::OpenUIMod(kMobileMod, nullptr, MODNAME);
    }
}

void AccountMod::ShowPolicyLine() {
    if (SceneObject* line = GetObjByName(kPolicyLine)) line->SetActive(HasXieyi());
}

// btnCount counts the entries of the list, not the buttons shown: two names of which one matches
// no object give 2. This method only switches buttons on; switching them off is left to HideBtns.
void AccountMod::RefreshBtns() {
    btnCount = 0;
    const JsonData names = GetAccountBtns();
    const int n = names.IsNull() ? 0 : names.Count();
    for (int i = 0; i < n; ++i) {
        const std::string name = JsonReads::TextIfText(names[i]);
        if (!name.empty()) {
            if (SceneObject* btn = GetObjByName(name)) btn->SetActive(true);
        }
        ++btnCount;
    }
    // The shown buttons take their places again.
    if (SceneObject* root = Object()) {
        for (const auto& child : root->Children())
            if (auto* ui = child->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    }
}

// Works from the fixed btnNamesArr, not from the configured list, so a button has to be named
// there to be hidden. Activation shows the configured ones again.
void AccountMod::HideBtns() {
    for (const std::string& name : btnNamesArr) {
        if (SceneObject* btn = GetObjByName(name)) btn->SetActive(false);
    }
}

void AccountMod::Activation() {
    TezModBase::Activation();
    if (SceneObject* line = GetObjByName(kPolicyLine)) {
        if (auto* privacy = line->GetComponentInChildren<UserPrivacyControl>(true)) privacy->RefreshUI();
    }
    RefreshBtns();
}

void AccountMod::Deactive(const std::string& newName, const std::string& opener) {
    TezModBase::Deactive(newName, opener);
    HideBtns();
}

void AccountMod::Dispose() {
    TezModBase::Dispose();
    RemoveListeners();
}

void AccountMod::OnDestroy() {
    RemoveListeners();
    TezModBase::OnDestroy();
}

// Dispose and OnDestroy both come here, in either order; the exchanged flag lets only the first
// call after Start reset the subscriptions.
void AccountMod::RemoveListeners() {
    if (!std::exchange(listening_, false)) return;
    loginSuccessSub_.Reset();
    loginFailedSub_.Reset();
}

void AccountMod::OnLoginSuccess(const std::string& /*eventType*/, const std::any& /*data*/) {
    // ContinueLogin raised the veil, and both outcomes have to lift it, or it would stay over the
    // screen.
    UnLockLoading();
    ReleaseMe(true, false);
}

void AccountMod::OnLoginFailed(const std::string& /*eventType*/, const std::any& /*data*/) {
    UnLockLoading();
}

// The kind is stored even while the agreement gate holds the login back, because SDKLogin returns
// in that case too.
void AccountMod::BtnAccount_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    SDKLogin();
    // A kind this build cannot log in with is not the one to repeat at the next start.
    if (SDKManager::HasLogin()) CookieUtils::SetBaseVal(kLoginTypeKey, JsonData(2));
}

void AccountMod::BtnAccount2_ClickFun(const std::any& eventData, const std::string& par) {
    BtnAccount_ClickFun(eventData, par);
}

void AccountMod::BtnAccount3_ClickFun(const std::any& eventData, const std::string& par) {
    BtnAccount_ClickFun(eventData, par);
}

// Kind 1 is stored as soon as the mobile window is opened, without waiting for a login to succeed.
void AccountMod::BtnAccount1_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    UIClass::OpenUIMod(kMobileMod, nullptr, MODNAME);
    CookieUtils::SetBaseVal(kLoginTypeKey, JsonData(1));
}

// Any word other than these two gives an empty address, and the click handler then opens nothing.
std::string AccountMod::PolicyPageUrl(const std::string& link) {
    // The operator's https pages, the same setting as the agreement gate's default pages.
    if (link == "user") return UserPrivacyControl::operatorWebHost + UserPrivacyControl::kUserPath;
    if (link == "policy") return UserPrivacyControl::operatorWebHost + UserPrivacyControl::kPolicyPath;
    return {};
}

void AccountMod::Text_Policy_ClickFun(const std::any& /*eventData*/, const std::string& par) {
    Logger::Error("Text_Policy_ClickFun:" + par);
    const std::string url = PolicyPageUrl(par);
    if (!url.empty()) platform::Application::OpenURL(url);
}

void AccountMod::BtnKefu_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    MessageManager::ShowMsg(MODNAME, LanguageCFG::GetText("BanHao_kefu"));
}

// Support is checked before the agreement, so the player is not asked to accept it for a login
// this build cannot do. When the gate answers false the login stops here, and the gate's
// continuation resumes it at ContinueLogin.
void AccountMod::SDKLogin() {
    if (RefusedWithoutSdkLogin()) return;
    if (HasXieyi() && !UserPrivacyControl::CheckXieyi(&ContinueOpenWindow)) return;
    ContinueLogin();
}

// True means the login must stop and the player has already been told why.
bool AccountMod::RefusedWithoutSdkLogin() {
    if (SDKManager::HasLogin()) return false;
    // Nothing would end the login: no veil, the player is told and chooses another kind.
    Logger::Warning("AccountMod: no SDK login on this build for sdkType \"" +
                    SDKManager::launchFacts().sdkType + "\"");
    MessageManager::ShowMsg(MODNAME, kNoSdkLoginText);
    return true;
}

void AccountMod::ContinueLogin() {
    // Asked again because the gate's continuation enters here directly, without passing through
    // SDKLogin's own check.
    if (RefusedWithoutSdkLogin()) return;
    // The veil goes up before the login starts: a result notice arriving within OnLogin would
    // otherwise lift it too early and leave it up afterwards.
    LockLoading(0, kLoadingText);
    SDKManager::OnLogin(LoginManager::loginComplete.Get(), true);
    CookieUtils::SetBaseVal(kLoginTypeKey, JsonData(2));
}

void AccountMod::loginErrorFun(const std::string& errMsg) {
    LoginManager::Instance().loginErrorFun(errMsg);
}

}  // namespace tez
