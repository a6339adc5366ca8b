/*
 * Takes merged general records from the pool, fills them from a field-team general and puts them
 * back when they are done with.
 */
#include "battle/engine/EditorFightTeamGenDicCls.h"

namespace tez {

std::shared_ptr<EditorFightTeamGenDicCls> EditorFightTeamGenDicCls::GetObject() {
    std::shared_ptr<EditorFightTeamGenDicCls> record = TakeFromPool();
    record->Init();
    return record;
}

void EditorFightTeamGenDicCls::DisObject(const std::shared_ptr<EditorFightTeamGenDicCls>& returnDt, bool) {
    // Pooling a record twice would later hand the same object to two users.
    if (!returnDt || !returnDt->running) return;
    returnDt->Dispose();
    GiveToPool(returnDt);
}

std::shared_ptr<EditorFightTeamGenDicCls> EditorFightTeamGenDicCls::CloneFrom(
    const FightTeamGenDicCls& ftgCls, int tid) {
    // Fields not copied below, such as time, keep the values set by Init.
    std::shared_ptr<EditorFightTeamGenDicCls> record = GetObject();
    record->life = ftgCls.life;
    record->lifeBK = ftgCls.lifeBK;
    record->id = ftgCls.id;
    record->pos = ftgCls.pos;
    record->tid = tid;
    return record;
}

}  // namespace tez
