/*
 * Keeps the title apart from the text that shows it, so SetTitle also works while no text is
 * bound.
 */
#include "ui/controls/MsgBoxTitleStyle1Control.h"

#include "ui/controls/PreRichText.h"

namespace tez {

void MsgBoxTitleStyle1Control::SetTitle(const std::string& title) {
    title_ = title;
    RefreshUi();
}

void MsgBoxTitleStyle1Control::IntUiFunc() {
    TezCtrlExtend::IntUiFunc();
    // Stays null if no such object is found; RefreshUi then writes nothing.
    TitleText = GetComponentByObjName<PreRichText>("TitleText");
}

void MsgBoxTitleStyle1Control::DisUiFunc() {
    TezCtrlExtend::DisUiFunc();
    TitleText = nullptr;
}

void MsgBoxTitleStyle1Control::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (TitleText != nullptr) TitleText->SetText(title_);
}

}  // namespace tez
