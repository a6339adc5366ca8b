/*
 * Runs the base disposal first, then the chat cache hook.
 */
#include "roledata/readers/ROthers.h"

namespace tez {

void ROthers::DisposeFunc() {
    DataExtendSingleton<ROthers>::DisposeFunc();
    clearCacheMSG();
}

}  // namespace tez
