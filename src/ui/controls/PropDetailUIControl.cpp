/*
 * Opens a tip for one prop and fills it with an item cell and a description. ShowUI hands the tip
 * base a callback that fits the tip's width and then passes the id to SetProp, which stores it and
 * refreshes. The refresh reads the stored id.
 */
#include "ui/controls/PropDetailUIControl.h"

#include "config/tables/EquipCFG.h"
#include "config/tables/PropCFG.h"
#include "core/TextFormat.h"
#include "ui/controls/DetailTipLayout.h"
#include "ui/controls/GridPropStyle0Control.h"
#include "ui/controls/PropGridParam.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

// The callback holds its own copy of the id, so it does not depend on the caller's string.
void PropDetailUIControl::ShowUI(platform::SceneObject* clickGo, const std::string& propID,
                                 float parentPivotX, float parentPivotY, float itemPivotX, float itemPivotY) {
    ShowTipUI(ItemPath, clickGo, parentPivotX, parentPivotY, itemPivotX, itemPivotY,
              [propID](platform::SceneObject* tip) {
                  DetailTipLayout::FitWidth(tip, itemWScale);
                  if (auto* ctrl = tip->GetComponent<PropDetailUIControl>()) ctrl->SetProp(propID);
              });
}

void PropDetailUIControl::SetProp(const std::string& id) {
    propID = id;
    RefreshUi();
}

std::string PropDetailUIControl::GetIntro(const std::string& propID) {
    std::string intro = PropCFG::GetPropIntro(propID);
    // Main type 1 takes the equipment form: quality name "Rare" and intro "A sword" give "(Rare)A
    // sword".
    if (PropCFG::GetPropMainType(propID) == 1)
        intro = TextFormat::Format("({0}){1}", EquipCFG::GetQltName(propID), intro);
    return intro;
}

void PropDetailUIControl::RefreshUi() {
    TezTipUIControl::RefreshUi();
    if (GridPropCtrl != nullptr) {
        // The count 0 is never shown, since numVisible is off and no count text is forced;
        // cardStyle 1 lets the cell have a caption, which style 0 leaves empty.
        auto pm = PropGridParam::GetPropPm(propID, 0, TezJson::JsonData(nullptr));
        pm->cardStyle = 1;
        pm->numVisible = false;
        GridPropCtrl->SetGrid(pm);
    }
    DetailTipLayout::ShowIntro(Object(), Text_Intro, GetIntro(propID));
}

void PropDetailUIControl::IntUiFunc() {
    TezTipUIControl::IntUiFunc();
    GridPropCtrl = GetComponentByObjName<GridPropStyle0Control>("GridPropCtrl");
    Text_Intro = GetComponentByObjName<RichTextControl>("Text_Intro");
}

void PropDetailUIControl::DisUiFunc() {
    TezTipUIControl::DisUiFunc();
}

}  // namespace tez
