/*
 * Lends out handles and lists from two pools and takes them back. A handle stores just its key and
 * looks the record up at each workGenCls call.
 */
#include "generals/roster/base/WorkGeneral.h"

#include "generals/roster/base/RWorkGens.h"

namespace tez {

std::shared_ptr<WorkGeneral> WorkGeneral::GetObject(const std::string& _WGenKey) {
    std::shared_ptr<WorkGeneral> obj = TakeFromPool();
    obj->ResetWorkGeneral(_WGenKey);
    return obj;
}

void WorkGeneral::DisObject(const std::shared_ptr<WorkGeneral>& returnDt) {
    // One already given back would get two holders.
    if (!returnDt || !returnDt->running) return;
    returnDt->Dispose();
    GiveToPool(returnDt);
}

std::shared_ptr<WorkGeneral::List> WorkGeneral::GetObjectVec() {
    std::shared_ptr<List> list;
    if (objVecCacheLen > 0) {
        --objVecCacheLen;
        // The slot keeps its pointer; the lowered count alone marks it as taken.
        list = objVecCache[objVecCacheLen];
    } else {
        list = std::make_shared<List>();
    }
    rtnObjVec = list;
    return list;
}

void WorkGeneral::DisObjectVec(const std::shared_ptr<List>& returnDt) {
    if (!returnDt) return;
    // Only empties the list: the handles in it are given back separately, through DisObject.
    returnDt->clear();
    // With 3 slots and 2 free, the list goes into slot 2; with all 3 free it is appended.
    if (objVecCacheLen < static_cast<int>(objVecCache.size())) {
        objVecCache[objVecCacheLen] = returnDt;
    } else {
        objVecCache.push_back(returnDt);
    }
    ++objVecCacheLen;
}

void WorkGeneral::ResetWorkGeneral(const std::string& __wGenKey) {
    _workGenKey = __wGenKey;
    Init();
}

std::shared_ptr<WorkGenDicCls> WorkGeneral::workGenCls() const {
    return RWorkGens::GetWorkData(_workGenKey);
}

}  // namespace tez
