/*
 * Chooses the text for a role, escapes and colours it, and writes it to the element, with every
 * change going through RefreshUi.
 */
#include "social/RoleNickUIControl.h"

#include <utility>

#include "config/LanguageCFG.h"
#include "ui/framework/TezModBase.h"

namespace tez {

void RoleNickUIControl::SetRoleID(int64_t id, const std::string& def, const std::string& color,
                                  const std::string& force, std::function<void()> call, bool plus) {
    roleID = id;
    defIfNull = def;
    colorStr = color;
    forceNick = force;
    callFunc = std::move(call);
    serverPlus = plus;
    RefreshUi();
}

void RoleNickUIControl::On(platform::SceneObject* element, int64_t id, const std::string& def) {
    if (element == nullptr) return;
    auto* nick = element->GetComponent<RoleNickUIControl>();
    if (nick == nullptr) nick = element->AddComponent<RoleNickUIControl>();
    // The empty colour and nick and the null callback overwrite whatever an earlier use left on
    // the widget.
    nick->SetRoleID(id, def, "", "", nullptr);
}

void RoleNickUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (!forceNick.empty()) {
        SetNickText(forceNick, -1);
    } else if (roleID == 0) {
        SetNickText(defIfNull, -1);
    } else {
        // No role-information cache yet: the role id stands for the nick.
        SetNickText(std::to_string(roleID), -1);
    }
    if (callFunc) {
        // The callback is moved out and the field emptied before the call, so a callback that sets
        // a new role neither runs twice nor loses the new callback.
        auto call = std::move(callFunc);
        callFunc = nullptr;
        call();
    }
}

void RoleNickUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    callFunc = nullptr;
    if (Object() != nullptr) TezModBase::SetText(Object(), "");
}

void RoleNickUIControl::SetNickText(const std::string& v, int /*serverId*/) {
    // Escaping comes before colouring; the other way round, the colour tags would be escaped too.
    if (Object() != nullptr) TezModBase::SetText(Object(), GetColorStr(LanguageCFG::EscapeMarkup(v)));
}

std::string RoleNickUIControl::GetColorStr(const std::string& v) const {
    return colorStr.empty() ? v : LanguageCFG::AddColorStr(v, colorStr);
}

}  // namespace tez
