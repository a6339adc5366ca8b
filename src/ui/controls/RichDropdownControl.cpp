/*
 * Puts a drop-down pick to the window and undoes a refused one, with lastIndex moving only on a
 * confirmation.
 */
#include "ui/controls/RichDropdownControl.h"

#include <any>

#include "platform/scene/SceneObject.h"
#include "ui/framework/ModManage.h"

namespace tez {

platform::Dropdown* RichDropdownControl::tMP_Dropdown() {
    // The look-up repeats on later calls for as long as no component has been found.
    if (dropdown_ == nullptr && Object() != nullptr) dropdown_ = Object()->GetComponent<platform::Dropdown>();
    return dropdown_;
}

void RichDropdownControl::SetSelect(int index) {
    platform::Dropdown* d = tMP_Dropdown();
    if (d != nullptr && d->Value() != index) d->SetValue(index);
}

void RichDropdownControl::OnSelect(platform::BaseEventData& eventData) {
    platform::Dropdown* d = tMP_Dropdown();
    if (d == nullptr || d->Value() == lastIndex) return;
    const int value = d->Value();
    if (ModManage::DropSelect(ModId(), objName, std::any(&eventData), value,
                              ControlGameObjectContainSelf())) {
        lastIndex = value;
    } else {
        // With lastIndex 2 and a refused pick of 5, this restores 2, and the next selection event
        // stops at the equality check above.
        d->SetValue(lastIndex);
    }
}

}  // namespace tez
