#include "battle/ui/VSRoundUIControl.h"

namespace tez {

void VSRoundUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    ++redrawCount;
}

void VSRoundUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    indexLeft = -1;
    indexRight = -1;
}

}  // namespace tez
