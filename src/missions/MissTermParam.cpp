/*
 * Fills pooled parameter records for term checks: GetPm makes the ring on first use, steps to the
 * next slot and overwrites whatever that slot held.
 */
#include "missions/MissTermParam.h"

namespace tez {

void MissTermParam::InitRepList() {
    if (!cacheParam) cacheParam = std::make_unique<std::array<MissTermParam, maxRepNum>>();
}

MissTermParam* MissTermParam::GetPm(std::string_view _area, std::string_view _missID,
                                    std::string_view _termKey, bool _emptyTermDefResult,
                                    std::string_view _cfgMissId, const Rep* _repObj) {
    InitRepList();
    // Wraps inside the ring: the counter never overflows.
    repIndex = (repIndex + 1) % maxRepNum;
    MissTermParam& pm = (*cacheParam)[repIndex];
    pm.Clear();
    pm.area = _area;
    pm.missId = _missID;
    pm.termKey = _termKey;
    pm.emptyTermDefResult = _emptyTermDefResult;
    pm.cfgMissId = _cfgMissId.empty() ? std::string(_missID) : std::string(_cfgMissId);
    // Keeps the pointer, not a copy, so the Rep has to live as long as the record is read.
    pm.repObj = _repObj;
    return &pm;
}

}  // namespace tez
