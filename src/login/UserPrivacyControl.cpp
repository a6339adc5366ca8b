/*
 * Answers whether the player has agreed, asks for the agreement when a login needs it, and opens
 * the two agreement pages. The checkbox, the confirm box and the gate work on the one answer held
 * by PrivacyAgreement, so this control keeps no copy of it. Link clicks pick a page address from
 * the configuration or the operator's default and pass it to the platform.
 */
#include "login/UserPrivacyControl.h"

#include "app/ApplicationConfigure.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/Logger.h"
#include "login/base/PrivacyAgreement.h"
#include "platform/native/Application.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {

namespace {

// A configured page is outside data: the platform opens only https (or a loopback stand-in) and
// refuses the rest with a warning.
void OpenPage(const std::string& url) {
    platform::Application::OpenURL(url);
}

}  // namespace

void UserPrivacyControl::BindClickFuns(ClickFunBinder<UserPrivacyControl>& t) {
    t.Class("UserPrivacyControl")
        .Inherit<TezControlBase>()
        .Fun("CheckBox_Xieyi_CheckboxClickFun", &UserPrivacyControl::CheckBox_Xieyi_CheckboxClickFun)
        .Fun("PreText_Yonghu_ClickFun", &UserPrivacyControl::PreText_Yonghu_ClickFun)
        .Fun("PreText_Yinsi_ClickFun", &UserPrivacyControl::PreText_Yinsi_ClickFun);
}

bool UserPrivacyControl::GetXieyi() {
    return PrivacyAgreement::GetXieyi();
}

void UserPrivacyControl::SetXieyi(bool isAgree) {
    PrivacyAgreement::SetXieyi(isAgree ? 1 : 0);
}

// The return value speaks for this moment only: false also when the box has just opened, so the
// caller stops there and agreeFun carries the login on after the confirmation.
bool UserPrivacyControl::CheckXieyi(std::function<void()> agreeFun) {
    if (GetXieyi()) return true;
    if (agreeFun) {
        MessageManager::ShowConfirmMsg(
            "", LanguageCFG::GetText("readAndagreeToContinue"),
            [agreeFun = std::move(agreeFun)] {
                // Stored before agreeFun runs, so a continuation that passes the gate again finds
                // the answer and opens no second box.
                SetXieyi(true);
                agreeFun();
            },
            {}, {}, {}, {}, {}, ModPar_CommonWindow::WindowType::Common, {},
            ModPar_CommonWindow::kAlignCenter);
        return false;
    }
    FlyUpText::AddFlyUpText(LanguageCFG::GetText("readAndagree"));
    return false;
}

std::string UserPrivacyControl::PageUrl(std::string_view keyPrefix, std::string_view defaultPath) {
    const TezJson::JsonData entry =
        BasicCFG::GetCfgJson("public", std::string(keyPrefix) + ApplicationConfigure::SOURCE());
    // Null is ruled out before the kind is asked. An entry that is missing, empty or not a text,
    // such as the number 5, falls through to the default page.
    if (!entry.IsNull() && entry.IsString() && !entry.ToText().empty()) return entry.ToText();
    return operatorWebHost + std::string(defaultPath);
}

void UserPrivacyControl::ShowUser() {
    OpenPage(PageUrl("user_", kUserPath));
}

void UserPrivacyControl::ShowPrivace() {
    OpenPage(PageUrl("privacy_", kPolicyPath));
}

void UserPrivacyControl::Start() {
    TezControlBase::Start();
    checkBox = GetComponentByObjName<CheckboxBase>("CheckBox_Xieyi");
    RefreshUI();
}

bool UserPrivacyControl::CheckBox_Xieyi_CheckboxClickFun(const std::any& /*eventData*/,
                                                         const std::string& /*par*/, int /*index*/) {
    Logger::Warning("CheckBox_Xieyi_CheckboxClickFun");
    SetXieyi(!GetXieyi());
    return true;
}

void UserPrivacyControl::PreText_Yonghu_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ShowUser();
}

void UserPrivacyControl::PreText_Yinsi_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ShowPrivace();
}

void UserPrivacyControl::RefreshUI() {
    // Looked up again so that a refresh also works before Start has run; a line without the
    // checkbox is left alone.
    if (checkBox == nullptr) checkBox = GetComponentByObjName<CheckboxBase>("CheckBox_Xieyi");
    if (checkBox != nullptr) checkBox->SetValue(GetXieyi());
}

}  // namespace tez
