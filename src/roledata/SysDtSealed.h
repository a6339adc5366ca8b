// A pooled client-side record with a running flag: Init and Dispose are idempotent and run the
// record's own InitFun / DisposeFun once per start and stop. Derived classes keep their free list
// in a SysDtPool: get pops a record (or makes one), resets it and calls Init; release calls
// Dispose and pushes it.
#pragma once

#include "roledata/SysDtBase.h"

namespace tez {

class SysDtSealed : public SysDtBase {
  public:
    bool running = false;

    void Init() final {
        if (running) return;
        running = true;
        InitFun();
    }
    void Dispose() final {
        if (!running) return;
        running = false;
        DisposeFun();
    }

  protected:
    virtual void InitFun() = 0;
    virtual void DisposeFun() = 0;
};

}  // namespace tez
