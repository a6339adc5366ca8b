/*
 * Empties a story action record, which also releases whatever its callbacks captured.
 */
#include "net/requests/ReqStoryActPm.h"

namespace tez {

void ReqStoryActPm::Dispose() {
    gotoRule = nullptr;
    gotoRnking = nullptr;
    loadingMod.reset();
    extInfoJs = nullptr;
    repObj = nullptr;
    removeCostScale = 1.0f;
}

}  // namespace tez
