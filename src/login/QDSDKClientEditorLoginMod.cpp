#include "login/QDSDKClientEditorLoginMod.h"

#include <string_view>

#include "app/CookieUtils.h"
#include "core/Logger.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The edit was ended by the Enter key of this frame's typing (a single-line field ends its edit
// on it), not by the focus moving away.
bool EndedByEnter() {
    const std::string_view typed = platform::Input::InputString();
    return typed.find('\n') != std::string_view::npos || typed.find('\r') != std::string_view::npos;
}

}  // namespace

void QDSDKClientEditorLoginMod::BindClickFuns(ClickFunBinder<QDSDKClientEditorLoginMod>& t) {
    t.Class("QDSDKClientEditorLoginMod")
        .Inherit<TezModExtend>()
        .Fun("BtnConfirm_ClickFun", &QDSDKClientEditorLoginMod::BtnConfirm_ClickFun);
}

void QDSDKClientEditorLoginMod::SetPar(std::shared_ptr<ModPar> par) {
    editorPar = std::dynamic_pointer_cast<ModPar_QDSDKClientEditorLogin>(par);
    TezModExtend::SetPar(std::move(par));
}

void QDSDKClientEditorLoginMod::Start() {
    TezModExtend::Start();
    RefreshUi();
}

void QDSDKClientEditorLoginMod::RefreshUi() {
    TezModExtend::RefreshUi();
    if (refreshed_) return;
    refreshed_ = true;
    uid_input = GetComponentByObjName<platform::InputField>("uid_input");
    if (uid_input != nullptr) uid_input->SetText(CookieUtils::GetLastLoginAccountID());
    AttachInput();
    UIClass::ReleaseUIMod("LoginMainbtnListMod");
}

void QDSDKClientEditorLoginMod::Activation() {
    TezModExtend::Activation();
    AttachInput();
}

void QDSDKClientEditorLoginMod::Deactive(const std::string& newName, const std::string& opener) {
    TezModExtend::Deactive(newName, opener);
    if (uid_input != nullptr) uid_input->onEndEdit = nullptr;
}

void QDSDKClientEditorLoginMod::Dispose() {
    // Before the base: its disposal may take the window's object, and the input with it.
    DetachInput();
    uid_input = nullptr;
    TezModExtend::Dispose();
}

void QDSDKClientEditorLoginMod::AttachInput() {
    if (uid_input == nullptr) return;
    // The window's object owns the input: the listener never outlives the window.
    uid_input->onEndEdit = [this](const std::string& text) { InputEnter(text); };
    uid_input->ActivateInputField();
}

void QDSDKClientEditorLoginMod::DetachInput() {
    if (uid_input == nullptr) return;
    uid_input->onEndEdit = nullptr;
    uid_input->DeactivateInputField();
}

void QDSDKClientEditorLoginMod::InputEnter(const std::string& str) {
    if (str.empty()) {
        if (GetIsTopMod() && modPar != nullptr) FlyUpText::AddFlyUpText(kEmptyUidMsg);
        return;
    }
    if (EndedByEnter()) Submit(str);
}

void QDSDKClientEditorLoginMod::BtnConfirm_ClickFun(const std::any& /*eventData*/,
                                                    const std::string& /*par*/) {
    Submit(uid_input != nullptr ? uid_input->Text() : std::string());
}

void QDSDKClientEditorLoginMod::Submit(const std::string& uid) {
    if (uid.empty()) {
        FlyUpText::AddFlyUpText(kEmptyUidMsg);
        return;
    }
    if (editorPar == nullptr || !editorPar->callBackFunc) {
        Logger::Warning("QDSDKClientEditorLoginMod: no login waits for the typed uid");
        return;
    }
    TezJson::JsonData record = TezJson::JsonData::NewObject();
    record.SetString("uid", uid);
    // A copy: the call-back may open windows that dispose this record.
    const ModPar_QDSDKClientEditorLogin::CallBack callBack = editorPar->callBackFunc;
    callBack(record);
}

}  // namespace tez
