/*
 * Draws an equipment cell by letting the base show the common parts and then setting the signs
 * from the owned item and its wearer. SetGrid keeps the record a second time under its equipment
 * type, and RefreshSigns reads that copy of the pointer. Both pointers have to change together, so
 * teardown clears this one too.
 */
#include "ui/controls/GridEquipBaseControl.h"

#include <utility>

#include "equipment/base/REquips.h"
#include "equipment/base/RWorkEquips.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::SceneObject;

void GridEquipBaseControl::SetGrid(std::shared_ptr<GridBaseParam> record) {
    // Cast before the move empties record. A record of another kind gives null here: the base
    // still gets it, but every equipment sign ends up hidden.
    equipGridPm = std::dynamic_pointer_cast<EquipGridParam>(record);
    GridBaseControl::SetGrid(std::move(record));
}

void GridEquipBaseControl::SetDefault() {
    if (gridPm != nullptr) SetGrid(gridPm);
}

void GridEquipBaseControl::IntUiFunc() {
    GridBaseControl::IntUiFunc();
    RequireChild("CanvasFlag");
}

void GridEquipBaseControl::RefreshUi() {
    GridBaseControl::RefreshUi();
    RefreshSigns();
}

void GridEquipBaseControl::RefreshSigns() {
    SceneObject* zhuan = GetObjByName("Sign_Zhuan");
    SceneObject* wearerRow = GetObjByName("Canvas_EquipGen");
    bool showZhuan = false;
    bool zhuanGray = false;
    bool showWearer = false;
    bool showMo = false;
    const auto& pm = equipGridPm;
    // Without a key both lookups are skipped. They are independent, so an owned item that nobody
    // wears can still show its exclusive and enchant signs.
    if (pm != nullptr && !pm->equipKey.empty()) {
        const auto worn = RWorkEquips::GetWorkEquip(pm->equipKey);
        if (worn != nullptr && !pm->hideGen) {
            showWearer = true;
            if (SceneObject* head = GetObjByName("Control_GenCircleIcon"))
                setGenCircleIcon(*head, worn->genId, true);
        }
        if (const auto equip = REquips::GetEquip(pm->equipKey)) {
            showZhuan = !equip->genId.empty();
            // An item of g_king in a list for g_guan turns grey; with no list general named it
            // keeps its colour.
            zhuanGray = showZhuan && !pm->equipGenId.empty() && pm->equipGenId != equip->genId;
            showMo = !equip->fumo.empty();
        }
    }
    if (wearerRow != nullptr) wearerRow->SetActive(showWearer);
    if (zhuan != nullptr) {
        zhuan->SetActive(showZhuan);
        if (auto* image = zhuan->GetComponent<ImageBase>(); image != nullptr && showZhuan)
            image->SetGray(zhuanGray);
    }
    SetChildActive("Sign_Mo", showMo);
    SetSelected(pm != nullptr && pm->isSelected);
    if (SceneObject* second = GetObjByName("ImG_Selected2")) {
        const bool shown = pm != nullptr && pm->selectedType == 1;
        second->SetActive(shown);
        if (auto* group = second->GetComponent<ImageGroupControl>(); group != nullptr && shown) {
            group->SetImageIndex(pm->isSelected ? 1 : 0, false, true);
        }
    }
    // Arranged last, once the signs above have been shown or hidden.
    SceneObject* flags = GetObjByName("CanvasFlag");
    if (auto* row = flags != nullptr ? flags->GetComponent<ArrangeChildren>() : nullptr)
        row->ArrangeAdjust(true);
}

void GridEquipBaseControl::ClearUICtrl() {
    GridBaseControl::ClearUICtrl();
    equipGridPm = nullptr;
}

void GridEquipBaseControl::FillParent(SceneObject& cell) {
    auto* element = cell.GetComponent<TezUIBase>();
    if (element == nullptr) return;
    element->X = {0, SetType::Percent};
    element->Y = {0, SetType::Percent};
    element->Width = {100, SetType::Percent};
    element->Height = {100, SetType::Percent};
    element->_xUnit = element->_yUnit = element->_widthUnit = element->_heightUnit = SetType::Percent;
    element->AdjustInfo(true);
}

}  // namespace tez
