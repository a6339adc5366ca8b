/*
 * Answers 0 for every key, so the wenfangAdd gain is 0 too.
 */
#include "roledata/RPlayerGain.h"

namespace tez {

int32_t RPlayerGain::GetAllValueInt(std::string_view) {
    return 0;
}

int32_t RPlayerGain::GetWenfangOpenLv() {
    return GetAllValueInt("wenfangAdd");
}

}  // namespace tez
