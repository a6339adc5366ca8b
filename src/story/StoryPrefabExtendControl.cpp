/*
 * Adapts a story window's shared layout to the paragraph being shown: it moves the listed elements
 * to the speaker's side and swaps the next button against the choice buttons. RefreshUi does the
 * base's refresh first and then both steps. Elements are found by name in the owning window, and
 * whatever a window lacks is skipped, so one control serves different prefabs.
 */
#include "story/StoryPrefabExtendControl.h"

#include "platform/ui/RectTransform.h"
#include "story/ModPar_StoryPlayerStyle1Mod.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void StoryPrefabExtendControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    RefreshMoveRightOrLeft();
    RefreshHideOrShow();
}

bool StoryPrefabExtendControl::SpeakerOnRight() const {
    // Only a style-1 record says the side: other windows' speakers stand on the left.
    TezModBase* mod = ModBase();
    const auto record =
        mod != nullptr ? std::dynamic_pointer_cast<ModPar_StoryPlayerStyle1Mod>(mod->modPar) : nullptr;
    return record != nullptr && record->GetHR();
}

void StoryPrefabExtendControl::RefreshMoveRightOrLeft() {
    TezModBase* mod = ModBase();
    if (mod == nullptr) return;
    const bool right = SpeakerOnRight();
    // A moveOffsetStyle other than 0 mirrors the side: a right speaker gives "R" with style 0 and
    // "L" with style 1. The letter is appended to the element's name to find its anchor.
    const std::string suffix = right != (moveOffsetStyle != 0) ? "R" : "L";
    for (const std::string& key : moveKeyArr) {
        platform::SceneObject* element = mod->GetObjByName(key);
        platform::SceneObject* anchor = mod->GetObjByName(key + suffix);
        if (element == nullptr || anchor == nullptr) continue;
        const platform::RectTransform* anchorRect = platform::RectTransform::Find(anchor);
        auto* ui = element->GetComponent<TezUIBase>();
        if (anchorRect == nullptr || ui == nullptr) continue;
        // A value in pixels, not converted from the element's unit.
        ui->X = ValType(anchorRect->AnchoredPosition().x, SetType::Pixel);
        // The unit has to match the pixel value just set, and both must be in place before
        // AdjustInfo applies them.
        ui->_xUnit = SetType::Pixel;
        ui->AdjustInfo(true);
    }
}

void StoryPrefabExtendControl::RefreshHideOrShow() {
    TezModBase* mod = ModBase();
    if (mod == nullptr) return;
    platform::SceneObject* btn0 = mod->GetObjByName("Btn|0");
    platform::SceneObject* btn1 = mod->GetObjByName("Btn|1");
    platform::SceneObject* next = mod->GetObjByName("BtnNext");
    if ((btn0 == nullptr && btn1 == nullptr) || next == nullptr) return;
    // One active choice button is enough to hide the next button; with neither active it is shown.
    // SetActive is called just when the state really changes.
    const bool choice = (btn0 != nullptr && btn0->ActiveSelf()) || (btn1 != nullptr && btn1->ActiveSelf());
    if (choice == next->ActiveSelf()) next->SetActive(!choice);
}

}  // namespace tez
