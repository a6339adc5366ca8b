// The plain general cell: the base cell with the new sign. Main thread only.
#pragma once

#include "ui/controls/GridBaseControl.h"

namespace tez {

class GridGenStyle0Control : public GridBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridGenStyle0.prefab";

    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
};

}  // namespace tez
