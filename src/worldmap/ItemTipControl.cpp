/*
 * Fills the tip's name and head picture; the overload with a level only builds the text and hands
 * it to the other one, which skips a missing child or control.
 */
#include "worldmap/ItemTipControl.h"

#include "config/tables/GenCFG.h"
#include "roledata/URLManager.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/controls/TextBase.h"

namespace tez {

void ItemTipControl::RefTip(const std::string& name, int lv, const std::string& kingID) {
    RefTip(name + " Lv" + std::to_string(lv + 1), kingID);
}

void ItemTipControl::RefTip(const std::string& name, const std::string& kingID) {
    // The text control may sit on an object below "Name", hence the search downwards.
    if (platform::SceneObject* nameObj = GetObjByName("Name"))
        if (auto* text = nameObj->GetComponentInChildren<TextBase>(true)) text->SetText(name);
    if (auto* icon = GetComponentByObjName<RawImageControlBase>("Icon")) {
        icon->SetImageName(kingID == "self" ? URLManager::GetPlayerIconURL(RBasic::GetIcon())
                                            : URLManager::GetGenIconURL(GenCFG::GetGenIconID(kingID)));
    }
}

}  // namespace tez
