/*
 * Fills one head picture of the grid from its list record. The record's SetUIPar finds the control
 * on the item's object and hands it the icon id and the chosen flag; ShowInfo then looks up the
 * elements once and sets picture, marks and back.
 */
#include "login/HeadIconItemControl.h"

#include "roledata/URLManager.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

// An item without an object or without the control is left unfilled.
void TezUIPar_HeadIconItem::SetUIPar(TezUIBase& _tezUIBase) {
    TezUIParBase::SetUIPar(_tezUIBase);
    if (_tezUIBase.Object() == nullptr) return;
    if (auto* item = _tezUIBase.Object()->GetComponent<HeadIconItemControl>())
        item->ShowInfo(iconId, isSelected);
}

void HeadIconItemControl::FindElements() {
    if (found_) return;
    // Set before the lookup, so an element that is missing stays null and is not searched for
    // again.
    found_ = true;
    RawImg_Icon = GetObjByName("RawImg_Icon");
    Img_Selected = GetObjByName("Img_Selected");
    Img_Current = GetObjByName("Img_Current");
    ImG_Back = GetObjByName("ImG_Back");
}

void HeadIconItemControl::ShowInfo(const std::string& iconId, bool isSelected) {
    FindElements();
    // Compared at the moment of filling: when the role's icon changes, ShowInfo must run again to
    // move the mark.
    const bool isCurrent = iconId == RBasic::GetIcon();
    if (RawImg_Icon != nullptr)
        if (auto* icon = RawImg_Icon->GetComponent<RawImageControlBase>())
            icon->SetImageName(URLManager::GetPlayerIconURL(iconId));
    // Both marks are set either way, on or off, so refilling an item clears what an earlier record
    // left.
    if (Img_Selected != nullptr) Img_Selected->SetActive(isSelected);
    if (Img_Current != nullptr) Img_Current->SetActive(isCurrent);
    if (ImG_Back != nullptr)
        if (auto* back = ImG_Back->GetComponent<ImageGroupBase>())
            back->SetImageIndex(isCurrent ? 0 : 1, false, true);
}

}  // namespace tez
