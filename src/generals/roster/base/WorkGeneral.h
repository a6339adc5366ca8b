// A pooled handle on one work record, by general id: taken and given back without making garbage,
// in constant time over the pool's stale entries. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "roledata/SysDtPool.h"
#include "roledata/SysDtSealed.h"

namespace tez {

class WorkGenDicCls;

class WorkGeneral : public SysDtSealed, public SysDtPool<WorkGeneral> {
  public:
    using List = std::vector<std::shared_ptr<WorkGeneral>>;

    // The object pool is SysDtPool's (objCache, objCacheLen, rtnObj); the lists' pool works the
    // same way: its first objVecCacheLen entries are free.
    static inline ProgramState<std::vector<std::shared_ptr<List>>> objVecCache{"WorkGeneral.objVecCache"};
    static inline ProgramState<int> objVecCacheLen{"WorkGeneral.objVecCacheLen", 0};
    // The list handed out last.
    static inline ProgramState<std::shared_ptr<List>> rtnObjVec{"WorkGeneral.rtnObjVec"};

    std::string _workGenKey;

    // A free object (or a new one) on the key, started.
    static std::shared_ptr<WorkGeneral> GetObject(const std::string& _WGenKey);
    // Stops the object and gives it back; nothing for null or an object not running (already back).
    static void DisObject(const std::shared_ptr<WorkGeneral>& returnDt);
    // A free list (or a new one), empty.
    static std::shared_ptr<List> GetObjectVec();
    // Empties the list and gives it back; nothing for null.
    static void DisObjectVec(const std::shared_ptr<List>& returnDt);

    void ResetWorkGeneral(const std::string& __wGenKey);
    // The work record under the key; null when there is none.
    std::shared_ptr<WorkGenDicCls> workGenCls() const;
    const std::string& workGeneralKey() const { return _workGenKey; }

  protected:
    void InitFun() override {}
    void DisposeFun() override { _workGenKey.clear(); }
};

}  // namespace tez
