// The general cell of team lists: the position sign (index + 1), the name row, the adapt index
// and the card background; an empty slot shows only the frame. Main thread only.
#pragma once

#include "ui/controls/GridBaseControl.h"

namespace tez {

class GridGenStyle2Control : public GridBaseControl {
  public:
    static constexpr const char* kPath = "Prefab/Control/CommonComp/Grid/GridGenStyle2.prefab";

    void RefreshUi() override;
    // Stores the position in the record and redraws the sign.
    void SetIndex(int i);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;

  private:
    void RefreshIndex();
};

}  // namespace tez
