/*
 * Draws a server or a role into the named children of a list item. SetRole stores the payload
 * pointer and the selection flag and then refreshes; the refresh runs the base class first and
 * writes its own children after it. Both item kinds draw the server part through one shared
 * function. A child or component that is not found is skipped, so prefabs may differ in what they
 * contain.
 */
#include "login/SrvListItems.h"

#include <string>

#include "login/ServerRoleValue.h"
#include "login/base/AccountCls.h"
#include "roledata/URLManager.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/controls/TextBase.h"

namespace tez {

namespace {

void SetTextOf(const TezCtrlExtend& item, std::string_view name, const std::string& text) {
    if (auto* t = item.GetComponentByObjName<TextBase>(name)) t->SetText(text);
}

void ShowIf(const TezCtrlExtend& item, std::string_view name, bool show) {
    if (platform::SceneObject* o = item.GetObjByName(name)) o->SetActive(show);
}

}  // namespace

void ShowServerOfItem(const TezCtrlExtend& item, int server_id) {
    if (auto* state = item.GetComponentByObjName<ImageGroupBase>("ImGState"))
        state->SetImageIndex(ServerRoleValue::GetServerState(server_id), false, false);
    SetTextOf(item, "PreText_IndexF", ServerRoleValue::GetServerNameL(server_id));
    SetTextOf(item, "PreText_SrvName", ServerRoleValue::GetServerNameR(server_id));
    ShowIf(item, "Sign_Near", ServerRoleValue::CaseNearLogin(server_id));
}

// The server is not copied: a later refresh reads it again through the pointer, so it must outlive
// its use here or be dropped by ClearUICtrl.
void SrvInfoItemUIControl::SetRole(const SrvCls* _srvCls, bool _selected) {
    srvCls = _srvCls;
    selected = _selected;
    RefreshUi();
}

void SrvInfoItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const int id = srvCls != nullptr ? srvCls->id : -1;
    ShowServerOfItem(*this, id);
    ShowIf(*this, "Sign_New", ServerRoleValue::CaseNew(id));
    ShowIf(*this, "Selected", selected);
}

void SrvInfoItemUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Dropping the pointer keeps a later refresh from reading an entry the account model may have
    // removed.
    srvCls = nullptr;
    selected = false;
}

void SrvRoleInfoItemControl::SetRole(const RoleCls* _roleCls, bool _selected) {
    roleCls = _roleCls;
    selected = _selected;
    RefreshUi();
}

void SrvRoleInfoItemControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Without a role only the base refresh has run, and the texts and marks below are not written.
    if (roleCls == nullptr) return;
    if (platform::SceneObject* icon = GetObjByName("RawImage_RoleIcon")) {
        // The icon id comes from the login server: an id the key builder refuses (it says so)
        // loads nothing, not even its empty picture.
        const std::string url =
            roleCls->icon.empty() ? std::string() : URLManager::GetPlayerIconURL(roleCls->icon);
        const bool shown = !url.empty() && url != URLManager::SinglePngEmptyImage;
        // Hiding the icon keeps an item that is used again from showing the previous role's
        // picture.
        icon->SetActive(shown);
        if (shown)
            if (auto* raw = icon->GetComponent<RawImageControlBase>()) raw->SetImageName(url);
    }
    SetTextOf(*this, "PreText_Nick", roleCls->role_name);
    SetTextOf(*this, "PreText_Process", ServerRoleValue::GetRoleProcStr(roleCls));
    ShowServerOfItem(*this, roleCls->server_id);
    ShowIf(*this, "Selected", selected);
}

void SrvRoleInfoItemControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    roleCls = nullptr;
    selected = false;
}

}  // namespace tez
