/*
 * Resolves a forced icon id to an image address and hands it to the raw image on the same element.
 */
#include "social/RoleIconImageUIControl.h"

#include "roledata/URLManager.h"
#include "ui/controls/RawImageControlBase.h"

namespace tez {

void RoleIconImageUIControl::SetRoleID(int64_t id, const std::string& force) {
    roleID = id;
    forceIconID = force;
    RefreshUi();
}

void RoleIconImageUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // An empty id skips the address lookup, so the empty name reaches DoSetImage.
    DoSetImage(forceIconID.empty() ? std::string() : URLManager::GetPlayerIconURL(forceIconID));
}

void RoleIconImageUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Forgets the role, so a later refresh shows no earlier icon.
    roleID = 0;
    forceIconID.clear();
}

void RoleIconImageUIControl::DoSetImage(const std::string& iconUrl) {
    if (Object() == nullptr) return;
    // An empty name releases the picture.
    if (auto* raw = Object()->GetComponent<RawImageControlBase>()) raw->SetImageName(iconUrl);
}

}  // namespace tez
