/*
 * Fills a help tip and fits it to the screen and its text. Both setters store what to show and run
 * RefreshUi, which sets the text, lays the tip out, moves it sideways and then narrows it. Init
 * records the template's values before the first change and ClearUICtrl writes them back, so one
 * pooled object can serve many tips.
 */
#include "ui/controls/HelpTipUIControl.h"

#include "core/json/JsonReads.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/RichTextControl.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

void HelpTipUIControl::Init() {
    // A second run would record an already narrowed width as the template's.
    if (saved_) return;
    ui_ = Object()->GetComponent<TezUIBase>();
    if (platform::SceneObject* text = NamedBelow(Object(), "PreText_Info")) {
        PreText_Info = text->GetComponent<RichTextControl>();
    }
    if (ui_ != nullptr) {
        keepType = ui_->KeepScale;
        valType = ui_->Width;
    }
    if (PreText_Info != nullptr) fontSizeByWidth = PreText_Info->fontSizeByWidth;
    saved_ = true;
}

void HelpTipUIControl::SetHelpTip(const std::string& id) {
    helpID = id;
    helpCFG = HelpMod::GetHelpCFG(id);
    RefreshUi();
}

void HelpTipUIControl::SetHelpTipByStr(const std::string& text) {
    // helpCFG is left alone and GetMsg prefers its msg, so the literal shows when helpCFG is null,
    // as ClearUICtrl leaves it.
    helpID = text;
    RefreshUi();
}

std::string HelpTipUIControl::GetMsg() const {
    if (!helpCFG.IsNull() && helpCFG.IsObject() && helpCFG.ContainsKey("msg")) {
        return TezJson::JsonReads::TextForm(helpCFG, "msg");
    }
    return helpID;
}

void HelpTipUIControl::RefreshUi() {
    Init();
    if (PreText_Info != nullptr) PreText_Info->SetText(GetMsg(), false);
    if (ui_ == nullptr) return;
    ui_->AdjustInfo(true);
    const platform::Vector2 size = ui_->GetRectTransform().SizeDelta();
    const float w2 = size.x / 2;
    const auto screenWidth = static_cast<float>(TezSceneBase::screenWidth);
    // Kept on the screen: X is the tip's centre in pixels (CreatTopTip places it so).
    float x = ui_->X.val;
    // With a 200 wide tip on a 1000 wide screen, 10 becomes 100 and 990 becomes 900.
    if (x < w2) {
        x = w2;
    } else if (x + w2 > screenWidth) {
        x = screenWidth - w2;
    }
    if (x != ui_->X.val) {
        ui_->X.val = x;
        ui_->AdjustInfo(true);
    }
    if (PreText_Info == nullptr) return;
    // Half the height serves as margin: text 60 wide in a 200 x 40 tip gives p = 80. The text
    // factor is relative to the width, so it grows by 200 / 80 = 2.5. This step only narrows;
    // ClearUICtrl brings the template's width back.
    const float p = PreText_Info->GetPreferredWidth() + size.y / 2;
    if (p > 0 && size.x > p) {
        ui_->KeepScale = TezUIBase::KeepType::free;
        ui_->Width = ValType(p, SetType::Pixel);
        ui_->_widthUnit = SetType::Pixel;
        PreText_Info->fontSizeByWidth *= size.x / p;
        ui_->AdjustInfo(true);
    }
}

void HelpTipUIControl::ClearUICtrl() {
    if (ui_ != nullptr) {
        ui_->KeepScale = keepType;
        ui_->Width = valType;
        ui_->_widthUnit = valType.unit;
    }
    if (PreText_Info != nullptr) PreText_Info->fontSizeByWidth = fontSizeByWidth;
    helpCFG = nullptr;
}

}  // namespace tez
