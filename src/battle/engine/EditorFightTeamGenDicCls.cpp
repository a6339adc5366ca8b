#include "battle/engine/EditorFightTeamGenDicCls.h"

namespace tez {

std::shared_ptr<EditorFightTeamGenDicCls> EditorFightTeamGenDicCls::GetObject() {
    std::shared_ptr<EditorFightTeamGenDicCls> record;
    if (objCacheLen != 0) {
        record = objCache[objCacheLen - 1];
        --objCacheLen;
    } else {
        record = std::make_shared<EditorFightTeamGenDicCls>();
    }
    rtnObj = record;
    record->Init();
    return record;
}

void EditorFightTeamGenDicCls::DisObject(const std::shared_ptr<EditorFightTeamGenDicCls>& returnDt, bool) {
    if (!returnDt) return;
    returnDt->Dispose();
    if (static_cast<int>(objCache.size()) > objCacheLen) {
        objCache[objCacheLen] = returnDt;
    } else {
        objCache.push_back(returnDt);
    }
    ++objCacheLen;
}

std::shared_ptr<EditorFightTeamGenDicCls> EditorFightTeamGenDicCls::CloneFrom(
    const FightTeamGenDicCls& ftgCls, int tid) {
    std::shared_ptr<EditorFightTeamGenDicCls> record = GetObject();
    record->life = ftgCls.life;
    record->lifeBK = ftgCls.lifeBK;
    record->id = ftgCls.id;
    record->pos = ftgCls.pos;
    record->tid = tid;
    return record;
}

void EditorFightTeamGenDicCls::ResetForTests() {
    objCache.clear();
    objCacheLen = 0;
    rtnObj.reset();
}

}  // namespace tez
