/*
 * Picks one of two image names and writes it to all three image fields, so pressing the button
 * does not change its picture.
 */
#include "ui/controls/FilterButStateComponent.h"

#include "ui/controls/SimpleButton.h"

namespace tez {

void FilterButStateComponent::SetFilterValueEmpty(bool empty) {
    if (Object() == nullptr) return;
    auto* button = Object()->GetComponent<SimpleButton>();
    if (button == nullptr) return;
    const std::string& name = empty ? emptyImageName : notEmptyImageName;
    button->DefImageName = name;
    button->nowDefImageName = name;
    button->DownImageNmae = name;
    button->AdjustInfo(true);
}

}  // namespace tez
