// On a filter button: shows by the button's image whether a filter is set. Filter windows call
// SetFilterValueEmpty after every change of their filter. Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace tez {

class FilterButStateComponent : public platform::Component {
  public:
    std::string emptyImageName = "Image/UI/Public/Common[btn_l_shaixuan1]";
    std::string notEmptyImageName = "Image/UI/Public/Common[btn_l_shaixuan0]";

    // The button's normal, current and pressed images, then its layout; nothing without a button
    // on the same object.
    void SetFilterValueEmpty(bool empty);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("emptyImageName", &FilterButStateComponent::emptyImageName)
            .Field("notEmptyImageName", &FilterButStateComponent::notEmptyImageName);
    }
};

}  // namespace tez
