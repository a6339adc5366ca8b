/*
 * Fills a claim-state cell from three plain values, apart from the record that SetGrid brings.
 */
#include "ui/controls/GridPropStyle1Control.h"

#include "ui/controls/ImageGroupControl.h"

namespace tez {

void GridPropStyle1Control::IntUiFunc() {
    GridPropBaseControl::IntUiFunc();
    for (const char* name : {"PreText_Intro", "Img_Lingqu", "ImG_Back0"}) RequireChild(name);
}

void GridPropStyle1Control::ShowState(const std::string& everydayStr, bool isGet, int stateInt) {
    // Comes first, since the setters below address by name the children that IntUiFunc requires.
    InitUi();
    SetChildText("PreText_Intro", everydayStr);
    SetChildActive("Img_Lingqu", isGet);
    if (auto* group = GetComponentByObjName<ImageGroupControl>("ImG_Back0"))
        group->SetImageIndex(stateInt, false, true);
}

}  // namespace tez
