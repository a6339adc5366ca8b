// Feeds per-axis values into the first polygon graphic below it (the attribute radar of
// generals and buildings). Main thread only.
#pragma once

#include <vector>

#include "ui/framework/TezControlBase.h"

namespace tez {

class PolygonControl : public TezControlBase {
  public:
    using TezControlBase::TezControlBase;

    // Fills the polygon with these distances (sides + 1 values from 0 to 1) and marks it for
    // redraw; nothing when there is no polygon.
    void ShowInfo(const std::vector<float>& dataArr);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
