// The round counter of the top bar: one number, or the round and the maximum. This form keeps the
// numbers and style; its digit slots come with the round banner's widgets. Main thread only.
#pragma once

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class VSRoundUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "VSRoundUIControl";

    int indexLeft = -1;
    // -1 = no second number.
    int indexRight = -1;
    // 0 one number, 1 two numbers with a separator.
    int style = 0;
    // Redraws so far; the top bar redraws the counter only when its numbers change.
    int redrawCount = 0;

    void RefreshUi() override;
    void ClearUICtrl() override;

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
