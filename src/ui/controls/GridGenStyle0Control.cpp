/*
 * Hides the new sign while the cell is set up, then shows it on a refresh when the record is a
 * general's with caseNew set.
 */
#include "ui/controls/GridGenStyle0Control.h"

#include "ui/controls/GenGridParam.h"

namespace tez {

void GridGenStyle0Control::IntUiFunc() {
    GridBaseControl::IntUiFunc();
    if (platform::SceneObject* sign = RequireChild("Sign_New")) sign->SetActive(false);
}

void GridGenStyle0Control::RefreshUi() {
    GridBaseControl::RefreshUi();
    const auto* gen = dynamic_cast<const GenGridParam*>(gridPm.get());
    SetChildActive("Sign_New", gen != nullptr && gen->caseNew);
}

}  // namespace tez
