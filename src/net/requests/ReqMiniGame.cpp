/*
 * Sends a purchase as one command through an info object emptied each time.
 */
#include "net/requests/ReqMiniGame.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqMiniGame::BuyTimes(int32_t buyType, int32_t totalTimes) {
    ReqInfo::Put("c2s_minigame_cmd", param, "buyType", buyType, "totalTimes", totalTimes);
}

}  // namespace tez
