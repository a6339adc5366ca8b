/*
 * Fills a card with a mission's name and icon, then lays it out again over several frames.
 * SetMissInfo stores the pair and calls RefreshUi, which reads the shared summary and starts
 * AdjustIE if the card is active.
 */
#include "worldmap/CityTipMissItemControl.h"

#include "config/tables/MissionCFG.h"
#include "missions/AreaMissions.h"
#include "ui/controls/PreText.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/GenCircleIconControl.h"

namespace tez {

using platform::SceneObject;

void CityTipMissItemControl::SetMissInfo(const std::string& area, const std::string& missionId) {
    // ClearUICtrl resets pmSetting, so a card reused for the same pair is still drawn.
    if (pmSetting && area == Area && missionId == MID) return;
    Area = area;
    MID = missionId;
    pmSetting = true;
    RefreshUi();
}

void CityTipMissItemControl::IntUiFunc() {
    PreText_MissName = GetComponentByObjName<PreText>("PreText_MissName");
    genCircleIcon = GetComponentByObjName<GenCircleIconControl>("genCircleIcon");
    Back = GetComponentByObjName<TezUIBase>("ItemBack");
}

void CityTipMissItemControl::DisUiFunc() {
    PreText_MissName = nullptr;
    genCircleIcon = nullptr;
    Back = nullptr;
}

void CityTipMissItemControl::ClearUICtrl() {
    adjustCor_.Stop();
    TezCtrlExtend::ClearUICtrl();
    pmSetting = false;
}

void CityTipMissItemControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // The summary is shared: read it before anything else asks for another mission.
    const MissCFGCacheDirect& shown = AreaMissions::GetMissCFGValueDirect(Area, MID);
    const std::string genID = shown.genID.value_or(std::string());
    const std::string genName = shown.genName;
    if (PreText_MissName != nullptr) PreText_MissName->SetText(genName);
    if (genCircleIcon != nullptr) {
        SceneObject* icon = genCircleIcon->Object();
        // True when the icon is active without an id or inactive with one, the two states that
        // need a switch.
        if (icon->ActiveSelf() == genID.empty()) icon->SetActive(!genID.empty());
        if (!genID.empty()) genCircleIcon->SetGenID(genID, true);
    }
    if (Back != nullptr) {
        Back->AdjustInfo(true);
        Back->AdjustInfo(true);
    }
    if (Object()->ActiveInHierarchy())
        adjustCor_ = platform::RoutineHost::OnObject(Object()).Start(AdjustIE(Object()->Handle()));
}

platform::Routine CityTipMissItemControl::AdjustIE(std::weak_ptr<SceneObject> life) {
    // With this extra wait the three adjustments fall on the second, third and fourth frame after
    // the start.
    co_await platform::NextFrame();
    for (int pass = 0; pass < 3; ++pass) {
        co_await platform::NextFrame();
        // Locked anew in each pass, so the card cannot be freed during an adjustment and is not
        // kept alive between frames.
        const auto card = life.lock();
        if (card == nullptr || card->IsDestroyed()) co_return;
        if (auto* ui = card->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    }
}

}  // namespace tez
