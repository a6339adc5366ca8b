// The base of client-side records that their own classes pool (buildings, missions, busy
// generals): Init and Dispose, the latter also the record's general disposal entry.
#pragma once

namespace tez {

class SysDtBase {
  public:
    SysDtBase() = default;
    virtual ~SysDtBase() = default;
    SysDtBase(const SysDtBase&) = delete;
    SysDtBase& operator=(const SysDtBase&) = delete;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tez
