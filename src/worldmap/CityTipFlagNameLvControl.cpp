#include "worldmap/CityTipFlagNameLvControl.h"

#include "ui/controls/PreText.h"

namespace tez {

void CityTipFlagNameLvControl::SetFlagNameLv(const std::string& city, const std::string& king,
                                             const std::string& name, int lv) {
    cityID = city;
    kingID = king;
    cityName = name;
    cityLv = lv;
    pmSetting = true;
    RefreshUi();
}

void CityTipFlagNameLvControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    platform::SceneObject* noFlag = GetObjByName("NoFlag");
    platform::SceneObject* text = noFlag != nullptr ? noFlag->FindChild("NoFlagBack/PreText_Name") : nullptr;
    if (auto* name = text != nullptr ? text->GetComponent<PreText>() : nullptr) name->SetText(cityName);
}

void CityTipFlagNameLvControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    pmSetting = false;
}

}  // namespace tez
