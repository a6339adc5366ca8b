/*
 * Draws a general's card along two paths. SetGrid stores the record and pushes its picture, count,
 * marks, camp, badge and lock straight to the named children; RefreshUi runs the base refresh and
 * then settles the new sign, which SetGrid does not set itself. The small setters change single
 * rows or marks without reading the record.
 */
#include "ui/controls/GridGenStyle1Control.h"

#include <utility>

#include "config/tables/GenCFG.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez {

using platform::SceneObject;

void GridGenStyle1Control::IntUiFunc() {
    GridBaseControl::IntUiFunc();
    RequireChild("Img_genBack");
}

void GridGenStyle1Control::SetGrid(std::shared_ptr<GridBaseParam> record) {
    gridPm = std::move(record);
    // A null record is stored all the same, so a later RefreshUi finds no general and hides the
    // new sign; this call draws nothing.
    if (gridPm == nullptr) return;
    SetGridNormal(gridPm->GetIconURL(), gridPm->GetNumStr(), gridPm->GetBackImageIndex(),
                  gridPm->GetDownNameStr(), 1);
    const auto* gen = dynamic_cast<const GenGridParam*>(gridPm.get());
    if (gen == nullptr) return;
    if (auto* back = GetComponentByObjName<ImageControl>("Img_genBack")) {
        back->SetImageName(GenCFG::GetGenBackKeyIDAtlasPath(gen->id, 0));
    }
    SetChildActive("Img_NumBack", !gen->hideNum);
    SetChildActive("Img_Selected", gen->isSelected);
    SetChildActive("Img_Selected1", gen->isSelected1);
    ShowGroupIndex("ImG_camp", GenCFG::GetCamp(gen->id));
    GridGenKingDoctorAdapIndexControl::ShowSigns(GetComponentByObjName<ImageGroupControl>("ImG_kingdoctor"),
                                                 GetComponentByObjName<ImageGroupControl>("ImG_adaptIndex"),
                                                 gen->id);
    SetChildActive("ImG_genLock", gen->showLock);
}

void GridGenStyle1Control::RefreshUi() {
    GridBaseControl::RefreshUi();
    const auto* gen = dynamic_cast<const GenGridParam*>(gridPm.get());
    SetChildActive("Sign_New", gen != nullptr && gen->caseNew);
}

// Activates the child before choosing its image, which undoes an earlier HideCampSign. A missing
// child is skipped, and one without an image group is still shown.
void GridGenStyle1Control::ShowGroupIndex(const char* name, int index) const {
    SceneObject* object = GetObjByName(name);
    if (object == nullptr) return;
    object->SetActive(true);
    if (auto* group = object->GetComponent<ImageGroupControl>()) group->SetImageIndex(index, false, true);
}

void GridGenStyle1Control::SetIconDownText(const std::string& left, const std::string& right) {
    SetChildActive("DownInfo", true);
    SetChildText("DownTextLeft", left);
    SetChildText("DownTextRight", right);
}

void GridGenStyle1Control::HideIconDownText() {
    SetChildActive("DownTextLeft", false);
    SetChildActive("DownTextRight", false);
}

void GridGenStyle1Control::SetStateImage(int state) {
    SceneObject* stateImage = GetObjByName("ImageState");
    // Both marks are cleared first so that states replace each other: -1 followed by -2 leaves
    // Img_Disabled alone, and 0 leaves neither.
    if (stateImage != nullptr) stateImage->SetActive(false);
    SetChildActive("Img_Disabled", false);
    if (state == -1 && stateImage != nullptr) {
        stateImage->SetActive(true);
        if (auto* image = stateImage->GetComponent<ImageControl>()) image->SetImageName(kStaminaSprite);
    } else if (state == -2) {
        SetChildActive("Img_Disabled", true);
    }
}

}  // namespace tez
