/*
 * Looks up one city's stage-reward mission and shows its state on the mark. SetCity stores the
 * city and refreshes; RefreshUi builds the mission id, asks MissionCFG whether it exists and
 * AreaMissions whether it is complete, and writes to the objects that IntUiFunc found.
 */
#include "worldmap/CityTipChildButRankControl.h"

#include "config/tables/MissionCFG.h"
#include "missions/AreaMissions.h"
#include "ui/controls/TextBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

void CityTipChildButRankControl::SetCity(const std::string& city) {
    cityID = city;
    pmSetting = true;
    RefreshUi();
}

void CityTipChildButRankControl::IntUiFunc() {
    DownMissRwd = GetObjByName("DownMissRwd");
    if (platform::SceneObject* text = GetObjByName("PreText_ExtRwdInfo"))
        PreText_ExtRwdInfo = text->GetComponentInChildren<TextBase>(true);
}

void CityTipChildButRankControl::DisUiFunc() {
    DownMissRwd = nullptr;
    PreText_ExtRwdInfo = nullptr;
}

void CityTipChildButRankControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    pmSetting = false;
}

void CityTipChildButRankControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    const std::string mid = "stageRwd_" + cityID;
    const bool configured = !MissionCFG::GetMissCFG(RCurMapInfo::AREA_P_Pve, mid).IsNull();
    if (DownMissRwd != nullptr && DownMissRwd->ActiveSelf() != configured) DownMissRwd->SetActive(configured);
    // Visibility is settled before this test, so a missing text object leaves just the count
    // unwritten.
    if (!configured || PreText_ExtRwdInfo == nullptr) return;
    PreText_ExtRwdInfo->SetText(AreaMissions::IsMissComplete(RCurMapInfo::AREA_P_Pve, mid) ? "1/1" : "0/1");
}

}  // namespace tez
