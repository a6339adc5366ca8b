// The claim-state prop cell of the daily and sign-in windows: an intro text, the claimed mark and
// a state frame. Main thread only.
#pragma once

#include <string>

#include "ui/controls/GridPropBaseControl.h"

namespace tez {

class GridPropStyle1Control : public GridPropBaseControl {
  public:
    // Builds the cell first when it is not built yet.
    void ShowState(const std::string& everydayStr, bool isGet, int stateInt);

    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void IntUiFunc() override;
};

}  // namespace tez
