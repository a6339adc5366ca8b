/*
 * Shows at most one sign for a general, either a king, doctor or affair image or the adapt index,
 * on groups found by name or handed in by the caller.
 */
#include "ui/controls/GridGenKingDoctorAdapIndexControl.h"

#include "config/tables/GenCFG.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"

namespace tez {

namespace {

ImageGroupControl* GroupBelow(platform::SceneObject* root, std::string_view name) {
    platform::SceneObject* object = NamedBelow(root, name);
    return object != nullptr ? object->GetComponent<ImageGroupControl>() : nullptr;
}

void Show(ImageGroupControl* group, int index) {
    if (group == nullptr) return;
    group->Object()->SetActive(true);
    group->SetImageIndex(index, false, true);
}

}  // namespace

void GridGenKingDoctorAdapIndexControl::SetGen(const std::string& _genID) {
    genID = _genID;
    ShowSigns(GroupBelow(Object(), kingdoctor), GroupBelow(Object(), adapIndex), genID);
}

void GridGenKingDoctorAdapIndexControl::ShowSigns(ImageGroupControl* kingdoctorGroup,
                                                  ImageGroupControl* adapIndexGroup, std::string_view genId) {
    // Both go off first, so a reused cell keeps no sign of its previous general. Either group may
    // be null; its sign is then left out.
    if (kingdoctorGroup != nullptr) kingdoctorGroup->Object()->SetActive(false);
    if (adapIndexGroup != nullptr) adapIndexGroup->Object()->SetActive(false);
    // The first match wins: a general who is both king and doctor gets index 0, and the adapt
    // index is not shown.
    if (GenCFG::GetKingSign(genId) == 1) {
        Show(kingdoctorGroup, 0);
    } else if (GenCFG::GetDoctor(genId) == 1) {
        Show(kingdoctorGroup, 1);
    } else if (GenCFG::GetAffair(genId) == 1) {
        Show(kingdoctorGroup, 2);
    } else {
        Show(adapIndexGroup, GenCFG::GetAdaptIndex(genId));
    }
}

}  // namespace tez
