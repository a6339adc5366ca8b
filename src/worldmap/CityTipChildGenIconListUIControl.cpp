/*
 * Draws the two generals facing each other at a city, with values that CityTipChildControlStyle0
 * works out. SetCity stores the city and refreshes; each refresh recomputes both sides and, on an
 * active object, starts a layout pass for the next frame. ClearUICtrl stops that pass.
 */
#include "worldmap/CityTipChildGenIconListUIControl.h"

#include "ui/controls/TextBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/GenCircleIconControl.h"

namespace tez {

using platform::SceneObject;

namespace {

void ShowIcon(GenCircleIconControl* icon, TextBase* name,
              const CityTipChildControlStyle0::FightGenIconValues& v) {
    if (icon != nullptr) {
        // Equal means the icon is shown without a general or hidden with one, so it is switched;
        // otherwise it is left alone. The name is written either way, which blanks it for an empty
        // side.
        if (icon->Object()->ActiveSelf() == v.genID.empty()) icon->Object()->SetActive(!v.genID.empty());
        if (!v.genID.empty()) icon->SetGenID(v.genID, true);
    }
    if (name != nullptr) name->SetText(v.genName);
}

platform::Routine AdjustIE(std::weak_ptr<SceneObject> life) {
    // The list may be destroyed during this wait, hence the weak handle and the check after it.
    co_await platform::NextFrame();
    const auto list = life.lock();
    if (list == nullptr || list->IsDestroyed()) co_return;
    if (auto* ui = list->GetComponent<TezUIBase>()) ui->AdjustInfo(true, true);
}

}  // namespace

void CityTipChildGenIconListUIControl::SetCity(const std::string& city) {
    cityID = city;
    RefreshUi();
}

void CityTipChildGenIconListUIControl::IntUiFunc() {
    LeftIcon = GetComponentByObjName<GenCircleIconControl>("LeftIcon");
    RightIcon = GetComponentByObjName<GenCircleIconControl>("RightIcon");
    AttIconPlayerName = GetComponentByObjName<TextBase>("AttIconPlayerName");
    DefIconPlayerName = GetComponentByObjName<TextBase>("DefIconPlayerName");
}

void CityTipChildGenIconListUIControl::DisUiFunc() {
    LeftIcon = RightIcon = nullptr;
    AttIconPlayerName = DefIconPlayerName = nullptr;
}

void CityTipChildGenIconListUIControl::ClearUICtrl() {
    // Stopped before the base clears the control, so no pending pass adjusts a list being
    // released.
    adjustCor_.Stop();
    TezCtrlExtend::ClearUICtrl();
}

void CityTipChildGenIconListUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    ShowIcon(LeftIcon, AttIconPlayerName, CityTipChildControlStyle0::CalcFightGenIconValues(cityID, 0));
    ShowIcon(RightIcon, DefIconPlayerName, CityTipChildControlStyle0::CalcFightGenIconValues(cityID, 1));
    if (Object()->ActiveInHierarchy())
        adjustCor_ = platform::RoutineHost::OnObject(Object()).Start(AdjustIE(Object()->Handle()));
}

}  // namespace tez
