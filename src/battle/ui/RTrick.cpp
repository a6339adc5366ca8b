#include "battle/ui/RTrick.h"

#include "ui/framework/TezModBase.h"

namespace tez {

bool RTrick::CaseTrickOpen() {
    return TezModBase::canModOpen("RCitys", "fightPreviewTrick", false, true);
}

}  // namespace tez
