/*
 * Puts an account row's two texts on screen, finding the text controls on first use and keeping
 * them until the control is cleared; the first text is also the key that a delete click removes.
 */
#include "login/DropDownItemControl.h"

#include "app/CookieUtils.h"
#include "core/Notice.h"
#include "ui/controls/TextBase.h"

namespace tez {

void DropDownItemControl::SetCaptionText(const std::string& item0, const std::string& item1) {
    phone = item0;
    if (PreText_Item0 == nullptr) PreText_Item0 = GetComponentByObjName<TextBase>("PreText_Item0");
    if (PreText_Item1 == nullptr) PreText_Item1 = GetComponentByObjName<TextBase>("PreText_Item1");
    if (PreText_Item0 != nullptr) PreText_Item0->SetText(item0);
    if (PreText_Item1 != nullptr) PreText_Item1->SetText(item1);
}

void DropDownItemControl::BtnDel_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    // The account goes first, so that listeners run after its removal.
    CookieUtils::DelAccount(phone);
    Notice::DispatchEvent(DEL_ACCOUNT_COOKIE);
}

void DropDownItemControl::ClearControl(bool clearChildren) {
    // A pooled entry shows another account next time.
    PreText_Item0 = nullptr;
    PreText_Item1 = nullptr;
    phone.clear();
    TezControlBase::ClearControl(clearChildren);
}

}  // namespace tez
