/*
 * Registers three click handlers of the base window by name; a renamed method must keep its
 * string.
 */
#include "ui/framework/TezModBase.h"

namespace tez {

void TezModBase::BindClickFuns(ClickFunBinder<TezModBase>& t) {
    t.Class("TezModBase")
        .Fun("OpenMod_ClickFun", &TezModBase::OpenMod_ClickFun)
        .Fun("Back_ClickFun", &TezModBase::Back_ClickFun)
        .Fun("ButBack_ClickFun", &TezModBase::ButBack_ClickFun);
}

}  // namespace tez
