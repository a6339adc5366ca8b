/*
 * Sends the conscription commands through one shared info object. The action is told by the
 * command, not by an "actType", and "type" is in all of them; only a recruit adds a number.
 */
#include "net/requests/ReqRedif.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqRedif::RedifRecruit(int32_t recruitNum, int32_t type) {
    ReqInfo::Put("c2s_redif_recruit", paramJson, "recruitNum", recruitNum, "type", type);
}

void ReqRedif::RedifCancel(int32_t type) {
    ReqInfo::Put("c2s_redif_cancel", paramJson, "type", type);
}
void ReqRedif::RedifFull(int32_t type) {
    ReqInfo::Put("c2s_redif_full", paramJson, "type", type);
}
void ReqRedif::RedifAuto(int32_t type) {
    ReqInfo::Put("c2s_redif_auto", paramJson, "type", type);
}

}  // namespace tez
