/*
 * Reduces either filter type to one yes or no, so that a single private step sets the images; a
 * control without an object or button is left alone.
 */
#include "generals/roster/BtnFilterControl.h"

#include "generals/growth/base/GenExpFilter.h"
#include "generals/roster/base/GenFilter.h"
#include "ui/controls/SimpleButton.h"

namespace tez {

void BtnFilterControl::RefFilterBtn(GenFilter& genFilterClass) {
    Show(genFilterClass.HasFilter());
}

void BtnFilterControl::RefFilterBtn1(GenExpFilter& genFilterClass) {
    Show(genFilterClass.HasFilter());
}

void BtnFilterControl::Show(bool filtered) {
    if (gameObject == nullptr) return;
    auto* button = gameObject->GetComponent<SimpleButton>();
    if (button == nullptr) return;
    button->DefImageName = filtered ? kFilteredImage : kUnfilteredImage;
    button->DownImageNmae = button->DefImageName;
    // Comes after both names are set, so the pass sees the new pair.
    button->AdjustInfo(true);
}

}  // namespace tez
