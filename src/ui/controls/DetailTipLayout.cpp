/*
 * Both functions work through the TezUIBase on the tip's object and leave a tip without one as it
 * is.
 */
#include "ui/controls/DetailTipLayout.h"

#include "platform/ui/RectTransform.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

void DetailTipLayout::FitWidth(platform::SceneObject* tip, float scale) {
    if (tip == nullptr) return;
    auto* ui = tip->GetComponent<TezUIBase>();
    if (ui == nullptr) return;
    // The canvas width is read at the call: 1000 wide and a scale of 0.7 give 700 pixels.
    const float w = scale * static_cast<float>(TezSceneBase::gameCanvasWidth);
    ui->Width = ValType(w, SetType::Pixel);
    ui->_widthUnit = SetType::Pixel;
    ui->GetRectTransform().SetSizeDelta({w, w});
    ui->AdjustInfo(true);
}

void DetailTipLayout::ShowIntro(platform::SceneObject* tip, RichTextControl* text, const std::string& intro) {
    // The text is set even when there is no tip to grow.
    if (text != nullptr) text->SetText(intro, false);
    if (tip == nullptr) return;
    if (auto* ui = tip->GetComponent<TezUIBase>()) ui->AdjustInfoDelay(1, true, true);
}

}  // namespace tez
