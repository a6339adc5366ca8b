// The class-wide free list of a pooled record class (role-data maps, the client-side records
// derived from SysDtSealed): a stack whose first objCacheLen entries are free. A record goes back
// only while it is running, so a record handed back twice never gets two owners. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/state/ProgramState.h"
#include "roledata/TypeStateName.h"

namespace tez {

template <class T>
class SysDtPool {
  public:
    // Positions 0 … objCacheLen − 1 hold free records; later positions are stale.
    static inline ProgramState<std::vector<std::shared_ptr<T>>> objCache{
        TypeStateName("SysDtPool", typeid(T), "objCache")};
    static inline ProgramState<int> objCacheLen{TypeStateName("SysDtPool", typeid(T), "objCacheLen"), 0};
    // The record handed out last.
    static inline ProgramState<std::shared_ptr<T>> rtnObj{TypeStateName("SysDtPool", typeid(T), "rtnObj")};

    // The record given back last, else a new one; the caller starts it.
    static std::shared_ptr<T> TakeFromPool() {
        std::shared_ptr<T> record;
        if (objCacheLen > 0) {
            --objCacheLen;
            record = objCache[objCacheLen];
        } else {
            record = std::make_shared<T>();
        }
        rtnObj = record;
        return record;
    }
    // Stores the (already stopped) record at the top of the free list.
    static void GiveToPool(const std::shared_ptr<T>& record) {
        if (objCacheLen < static_cast<int>(objCache.size())) {
            objCache[objCacheLen] = record;
        } else {
            objCache.push_back(record);
        }
        ++objCacheLen;
    }

    static void ResetPoolForTests() {
        objCache.clear();
        objCacheLen = 0;
        rtnObj.reset();
    }
};

}  // namespace tez
