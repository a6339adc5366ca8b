// The money, food and other resources cell: the base cell as it is. Main thread only.
#pragma once

#include "ui/controls/GridBaseControl.h"

namespace tez {

class GridMoneyFoodEtcStyle0Control : public GridBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridMoneyFoodEtcStyle0.prefab";

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
