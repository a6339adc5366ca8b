/*
 * Draws a support slot from two stored values, the slot type and the general's id. SetGen stores
 * them and calls RefreshUi, which chooses the back, icon, opacity and sign; an empty id gives the
 * look of an empty slot.
 */
#include "battle/ui/VSGenSignUIControl.h"

#include "battle/ui/VSGenInfoParts.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControl.h"

namespace tez {

void VSGenSignUIControl::SetGen(int _type, const std::string& _genID, bool _force) {
    // ClearUICtrl sets type back to -1, so the next call with type 1 or 2 redraws even when the id
    // is empty.
    if (!_force && _type == type && _genID == genID) return;
    type = _type;
    genID = _genID;
    RefreshUi();
}

void VSGenSignUIControl::IntUiFunc() {
    Back0 = GetObjByName("Back0");
    Back1 = GetObjByName("Back1");
    Sign = GetObjByName("Sign");
    RawImagePlayerIcon = GetComponentByObjName<RawImageControl>("RawImagePlayerIcon");
    canvasGroup = Object()->GetComponent<platform::CanvasGroup>();
    // The group carries the dimming, so one is added when the layout has none.
    if (canvasGroup == nullptr) canvasGroup = Object()->AddComponent<platform::CanvasGroup>();
}

void VSGenSignUIControl::DisUiFunc() {
    Back0 = Back1 = Sign = nullptr;
    RawImagePlayerIcon = nullptr;
    canvasGroup = nullptr;
}

void VSGenSignUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genID.clear();
    type = -1;
}

void VSGenSignUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const bool has = !genID.empty();
    if (Back0 != nullptr) Back0->SetActive(!has);
    if (Back1 != nullptr) Back1->SetActive(has);
    if (RawImagePlayerIcon != nullptr) {
        const std::string icon = has ? VSGenInfoParts::GenIconURL(genID) : std::string();
        // A general whose icon name is empty still gets the filled back at full opacity, just
        // without a picture.
        RawImagePlayerIcon->Object()->SetActive(has && !icon.empty());
        if (!icon.empty()) RawImagePlayerIcon->SetImageName(icon);
    }
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(has ? 1.0f : 0.5f);
    if (Sign != nullptr) {
        Sign->SetActive(true);
        if (auto* group = Sign->GetComponentInChildren<ImageGroupControl>(true))
            group->SetImageIndex(type, true, true);
    }
}

}  // namespace tez
