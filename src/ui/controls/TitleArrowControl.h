// The sort arrow of a column title: hidden, pointing up or flipped down. The arrow is the object
// named "Img_arrow" below the control, found at first use. Main thread only.
#pragma once

#include "ui/framework/TezControlBase.h"

namespace tez {

class TitleArrowControl : public TezControlBase {
  public:
    using TezControlBase::TezControlBase;

    // Null until first use, or when the template has no arrow.
    platform::SceneObject* Img_arrow = nullptr;

    // Below 0 hides the arrow, 0 points it up, anything else down; then the element on the
    // control's object lays itself out again with its children.
    void SetArrowType(int arrowType);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
