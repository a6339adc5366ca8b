/*
 * Builds the message box records, describes their buttons and keeps the checkbox choice in the
 * role settings. A record is filled by Create or CreateSimple, its answers go through RunOnce, and
 * Dispose ends the checkbox callbacks. The checkbox value and its day stamp live under two related
 * keys that GetChkInitVal and SaveChkValue must agree on.
 */
#include "ui/framework/ModPar_CommonWindow.h"

#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonReads.h"

namespace tez {

using Json = TezJson::JsonData;

void ModPar_CommonWindow::MsgBoxChkBoxParam::Sort() {
    // A label set by the caller wins; with a type other than 1 or 2 an empty label stays empty.
    if (!chk_msg_key.empty()) return;
    if (chk_cookie_type == 1)
        chk_msg_key = LanguageCFG::GetText("msg_chkbox_toggle_day_info_def");
    else if (chk_cookie_type == 2)
        chk_msg_key = LanguageCFG::GetText("msg_chkbox_toggle_info_def");
}

// Here -1 means not worked out yet. The result is stored in chk_init_val, so later calls skip the
// settings and a SaveChkValue in between does not change what they return.
int ModPar_CommonWindow::MsgBoxChkBoxParam::GetChkInitVal() {
    if (chk_init_val != -1) return chk_init_val;
    if (chk_save_key.empty()) return chk_init_val = 0;
    if (chk_cookie_type != 1 && chk_cookie_type != 2) return -1;
    int value = CookieUtils::GetRoleInt(chk_save_key, 0);
    // A day choice counts only while its stamp is from today: a 1 saved yesterday reads as 0. A
    // missing stamp is taken as time 0.
    if (chk_cookie_type == 1) {
        const Json stampValue = CookieUtils::GetRoleChild(chk_save_key + "_ts");
        const auto stamp =
            stampValue.IsNull() ? int64_t{0} : static_cast<int64_t>(TezJson::JsonReads::ToNumber(stampValue));
        if (!GameTime::IsTimestampToday(stamp)) value = 0;
    }
    return chk_init_val = value;
}

void ModPar_CommonWindow::MsgBoxChkBoxParam::SaveChkValue(bool value) {
    if (!cookie_save_auto || chk_save_key.empty()) return;
    if (chk_cookie_type == 1) {
        // The "_ts" suffix must match the one GetChkInitVal reads. The stamp is renewed for an
        // unchecked box too.
        CookieUtils::SetRoleVal(chk_save_key + "_ts", Json::Wrap(GameTime::GetTimestamp()));
        CookieUtils::SetRoleVal(chk_save_key, Json::Wrap(value ? 1 : 0));
    } else if (chk_cookie_type == 2) {
        CookieUtils::SetRoleVal(chk_save_key, Json::Wrap(value ? 1 : 0));
    }
}

void ModPar_CommonWindow::MsgBoxChkBoxParam::Clear() {
    chk_func = nullptr;
    chk_func_cancel = nullptr;
}

std::shared_ptr<ModPar_CommonWindow> ModPar_CommonWindow::Create(
    const std::string& textInfo, const std::string& title, WindowType type, const Json& json,
    std::optional<std::vector<Json>> btnList, std::function<void()> defaultAction,
    const std::string& defaultBtnName, bool isNoButton, int alignType) {
    auto par = std::make_shared<ModPar_CommonWindow>();
    par->TextInfo = textInfo;
    par->Title = LabelOr(title, "window_default_title");
    par->GetWindowType = type;
    par->JsonData = json;
    // The optional is moved as it is, so a missing list stays distinct from an empty one.
    par->BtnList = std::move(btnList);
    par->DefaultAction = std::move(defaultAction);
    par->DefaultBtnName = LabelOr(defaultBtnName, "button_enter");
    par->IsNoButton = isNoButton;
    par->GetWinMod = WindowMod::Common;
    par->alignType = alignType;
    return par;
}

std::shared_ptr<ModPar_CommonWindow> ModPar_CommonWindow::CreateSimple(
    const std::string& textInfo, const std::string& title, const std::string& cancelBtnName,
    const std::string& enterBtnName, WindowType type, std::function<void()> cancelClick,
    std::function<void()> enterClick, bool isNoButton, int alignType) {
    auto par = std::make_shared<ModPar_CommonWindow>();
    par->TextInfo = textInfo;
    par->Title = LabelOr(title, "window_default_title");
    par->GetWindowType = type;
    par->IsNoButton = isNoButton;
    par->GetWinMod = WindowMod::Simple;
    par->alignType = alignType;
    par->BtnList =
        SimpleBtnList(LabelOr(cancelBtnName, "button_text_cancel"), LabelOr(enterBtnName, "button_enter"));
    par->CancelAction = std::move(cancelClick);
    par->EnterAction = std::move(enterClick);
    return par;
}

std::vector<Json> ModPar_CommonWindow::SimpleBtnList(const std::string& cancelLabel,
                                                     const std::string& enterLabel) {
    const auto button = [](const char* objName, const std::string& label, const char* path) {
        Json btn(TezJson::JsonType::Object);
        btn.SetString("objName", objName);
        btn.SetString("btnName", label);
        // With an explicit path BtnPrefabPath returns it at once and never looks at "btnStyle".
        btn.SetString("prefabPath", path);
        return btn;
    };
    return {button("CancelBtn", cancelLabel, kBtnStyle1_2), button("EnterBtn", enterLabel, kBtnStyle1_1)};
}

std::string ModPar_CommonWindow::LabelOr(const std::string& text, const char* key) {
    return text.empty() ? LanguageCFG::GetText(key) : text;
}

std::string ModPar_CommonWindow::BtnPrefabPath(const Json& btn) {
    // The key's presence decides, not its content, so even an empty "prefabPath" wins over
    // "btnStyle".
    if (btn.ContainsKey("prefabPath")) return TezJson::JsonReads::TextForm(btn, "prefabPath");
    const bool style2 =
        btn.ContainsKey("btnStyle") && TezJson::JsonReads::ToIntIfKey(btn, "btnStyle", 0) == 1;
    return style2 ? kBtnStyle1_2 : kBtnStyle1_1;
}

void ModPar_CommonWindow::RunOnce(std::function<void()>& action) {
    if (!action) return;
    // The local copy keeps the callable alive while it runs, even if the answer destroys the
    // record that held it.
    auto run = std::move(action);
    // A moved-from std::function has an unspecified state, so only this assignment makes the
    // emptiness test above reliable on the next call.
    action = nullptr;
    run();
}

void ModPar_CommonWindow::Dispose() {
    ModPar::Dispose();
    // The option is shared, so its callbacks are cleared first; another holder of the pointer then
    // finds them gone as well.
    if (msgChkBoxParam != nullptr) msgChkBoxParam->Clear();
    msgChkBoxParam = nullptr;
}

}  // namespace tez
