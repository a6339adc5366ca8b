/*
 * Shows one shared tip box at an anchor and hides it again. Show takes the tip from the pool if
 * none is alive, sets and lays out the text, converts the anchor's screen point to canvas
 * coordinates and only then activates the tip. Hide empties and deactivates it but keeps it for
 * the next Show.
 */
#include "ui/controls/TextTips.h"

#include "ui/controls/PreText.h"
#include "ui/controls/UICameraPoints.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// The tip sits this far above the anchor's bottom centre.
constexpr float kRaise = 20;

void LayOut(platform::SceneObject& tip, PreText* text) {
    if (text != nullptr) text->AdjustInfo(true);
    if (auto* element = tip.GetComponent<TezUIBase>()) element->AdjustInfo(true);
}

}  // namespace

void TextTips::Show(const std::string& text, platform::RectTransform& anchor) {
    auto tip = tips_.lock();
    // An object can be destroyed while something still holds it, so a successful lock is not
    // enough. The raw pointers below are renewed together with the tip and must not be used
    // without this check.
    if (!tip || tip->IsDestroyed()) {
        platform::SceneObject* made = TezModBase::getUIComp_Buff(prefabPath, UIClass::topCanvas());
        // tips_ stays unset, so the next Show tries again.
        if (made == nullptr) return;
        tip = made->shared_from_this();
        tips_ = tip;
        rectTran = &platform::RectTransform::Of(*tip);
        textCtrl = tip->GetComponentInChildren<PreText>(true);
    }
    if (textCtrl != nullptr) textCtrl->SetText(text);
    LayOut(*tip, textCtrl);

    const platform::Vector2 screen = UIClass::GetGameObjectScreenPoint(anchor, 0.5f, 0);
    platform::SceneObject* canvas = UIClass::topCanvas();
    const platform::Vector2 local =
        canvas != nullptr ? UICameraPoints::ScreenToLocal(*canvas, screen) : screen;
    TezUIBase* element = tip->GetComponent<TezUIBase>();
    if (element == nullptr) element = tip->AddComponent<TezUIBase>();
    element->X = {local.x, SetType::Pixel};
    element->Y = {local.y + kRaise, SetType::Pixel};
    element->_xUnit = SetType::Pixel;
    element->_yUnit = SetType::Pixel;
    element->AdjustInfo(true);
    tip->SetActive(true);
}

void TextTips::Hide() {
    auto tip = tips_.lock();
    if (!tip || tip->IsDestroyed()) return;
    if (textCtrl != nullptr) textCtrl->SetText("");
    LayOut(*tip, textCtrl);
    tip->SetActive(false);
}

}  // namespace tez
