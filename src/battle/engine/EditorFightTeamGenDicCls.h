// A field-team general record that also knows its sub-team (tid), so that one merged team can
// hold the generals of two field teams. Records are pooled. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/state/ProgramState.h"
#include "roledata/FightTeamGenDicCls.h"
#include "roledata/SysDtPool.h"

namespace tez {

class EditorFightTeamGenDicCls : public FightTeamGenDicCls, public SysDtPool<EditorFightTeamGenDicCls> {
  public:
    int tid = 0;

    // The last record given back (or a new one), initialised.
    static std::shared_ptr<EditorFightTeamGenDicCls> GetObject();
    // Disposes the record and gives it back; null, or a record that is not running (given back
    // already), does nothing. DisposeT is not used.
    static void DisObject(const std::shared_ptr<EditorFightTeamGenDicCls>& returnDt, bool DisposeT = false);
    // A pooled record with life, lifeBK, id and pos of the general and the given tid.
    static std::shared_ptr<EditorFightTeamGenDicCls> CloneFrom(const FightTeamGenDicCls& ftgCls, int tid);

  private:
    // The pool's lists belong to the template, which names no instance: this one is emptied here.
    static inline StateReset poolReset{"EditorFightTeamGenDicCls.pool", [] { ResetPoolForTests(); }};
};

}  // namespace tez
