#include "worldmap/CityItemUIControl.h"

#include "platform/scene/SceneObject.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildControlStylePVP.h"

namespace tez {

void CityItemUIControl::SetPlayType(int type, const TezJson::JsonData& data, bool self) {
    playType = type;
    cityData = data;
    isSelfCity = self;
}

void CityItemUIControl::SetCityItemUI(const std::string& city) {
    cityID = city;
    RefreshUi();
}

void CityItemUIControl::ShowCityUI(int style, int extStyle, bool moveBtn, bool attBtn, bool isMapMove) {
    // The pending change stops first: the new one may finish within its start.
    showCityUICor = {};
    showCityUICor = UIClass::StartRoutine(
        ShowCityUIIE(Object()->Handle(), style, extStyle, moveBtn ? 1 : 0, attBtn ? 1 : 0, isMapMove));
}

void CityItemUIControl::ShowCityUI(platform::Component* ctrl, int style, int extStyle, bool moveBtn, bool attBtn,
                                   bool isMapMove) {
    if (auto* item = platform::ComponentCast<CityItemUIControl>(ctrl))
        item->ShowCityUI(style, extStyle, moveBtn, attBtn, isMapMove);
}

platform::Routine CityItemUIControl::ShowCityUIIE(std::weak_ptr<platform::SceneObject> item, int style, int extStyle,
                                                  int moveBtn, int attBtn, bool isMapMove) {
    if (isMapMove)
        for (int i = 0; i < 5; ++i) co_await platform::NextFrame();
    const auto object = item.lock();
    if (object == nullptr || object->IsDestroyed()) co_return;
    auto* self = object->GetComponent<CityItemUIControl>();
    if (self == nullptr) co_return;
    self->uiStyle = style;
    self->uiExtStyle = extStyle;
    self->showMoveBtn = moveBtn;
    self->showAttBtn = attBtn;
    self->rfNextFrame = true;
}

void CityItemUIControl::FixedUpdate() {
    if (!rfNextFrame || cityID.empty()) return;
    rfNextFrame = false;
    RefreshUi();
}

void CityItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (playType != playTypeNear) {
        if (ItemTipStyle0 != nullptr) UIClass::DisUIComp_Buff(ItemTipStyle0);
        ItemTipStyle0 = UIClass::GetUIComp_Buff(
            playType == 0 ? CityTipChildControlStyle0::kPath : CityTipChildControlStylePVP::kPath, Object());
        playTypeNear = playType;
    }
    if (ItemTipStyle0 == nullptr) return;
    if (!ItemTipStyle0->ActiveSelf()) ItemTipStyle0->SetActive(true);
    if (uiStyle != 0 && uiStyle != 1) return;
    if (playType == 0) {
        if (auto* tip = ItemTipStyle0->GetComponent<CityTipChildControlStyle0>())
            tip->SetCity(cityID, uiStyle, uiExtStyle, showMoveBtn, showAttBtn);
    } else if (auto* tip = ItemTipStyle0->GetComponent<CityTipChildControlStylePVP>()) {
        tip->SetCity(cityID, uiStyle, uiExtStyle, showMoveBtn, showAttBtn, cityData, isSelfCity);
    }
}

void CityItemUIControl::DisUiFunc() {
    if (ItemTipStyle0 != nullptr) UIClass::DisUIComp_Buff(ItemTipStyle0);
    ItemTipStyle0 = nullptr;
    playTypeNear = -1;
}

}  // namespace tez
