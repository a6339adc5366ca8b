#include "ui/controls/GridPropStyle1Control.h"

#include "ui/controls/ImageGroupControl.h"

namespace tez {

void GridPropStyle1Control::ShowState(const std::string& everydayStr, bool isGet, int stateInt) {
    SetChildText(RequireChild("PreText_Intro"), everydayStr);
    if (platform::SceneObject* claimed = RequireChild("Img_Lingqu")) claimed->SetActive(isGet);
    platform::SceneObject* frame = RequireChild("ImG_Back0");
    if (auto* group = frame != nullptr ? frame->GetComponent<ImageGroupControl>() : nullptr) {
        group->SetImageIndex(stateInt, false, true);
    }
}

}  // namespace tez
