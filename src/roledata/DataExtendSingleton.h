// The base of the data services that interpret the role data: one lazily made instance of T and
// a two-level life, initialised (data prepared) and started (events and listeners attached),
// driven by the role-data system at login and logout. Every step is idempotent, and Dispose
// always detaches before it releases. Overrides call the base hook too (first in InitEvt, last
// in DisEvt). Main thread only.
#pragma once

#include <memory>

#include "core/state/ProgramState.h"
#include "roledata/TypeStateName.h"

namespace tez {

template <class T>
class DataExtendSingleton {
  public:
    DataExtendSingleton(const DataExtendSingleton&) = delete;
    DataExtendSingleton& operator=(const DataExtendSingleton&) = delete;
    virtual ~DataExtendSingleton() = default;

    // Made on first use and kept for the whole run, across logouts.
    static T& instance() {
        auto& slot = Slot();
        if (!slot) slot.reset(new T());
        return *slot;
    }

    bool IsInit() const { return init; }
    bool IsStart() const { return start; }

    void Init() {
        if (init) return;
        init = true;
        InitFunc();
    }
    void Start() {
        Init();
        if (start) return;
        start = true;
        InitEvt();
    }
    void Stop() {
        if (!start) return;
        start = false;
        DisEvt();
    }
    void Dispose() {
        Stop();
        if (!init) return;
        init = false;
        DisposeFunc();
    }

    // A fresh instance at the next use; the old one is stopped and released first (the reset
    // after each test does this too).
    static void ResetForTests() {
        if (auto& slot = Slot()) {
            slot->Dispose();
            slot.reset();
        }
    }

  protected:
    DataExtendSingleton() = default;

    // Attach event listeners, data listeners and routines.
    virtual void InitEvt() {}
    // Detach what InitEvt attached.
    virtual void DisEvt() {}
    // Prepare the service's data.
    virtual void InitFunc() {}
    // Release the service's data.
    virtual void DisposeFunc() {}

    bool init = false;
    bool start = false;

  private:
    static std::unique_ptr<T>& Slot() {
        static ProgramState<std::unique_ptr<T>> slot{TypeStateName("DataExtendSingleton", typeid(T), "slot")};
        // Made after the slot, so it runs first: the instance is stopped before it is released.
        static StateReset dispose{TypeStateName("DataExtendSingleton", typeid(T), "ResetForTests"), [] {
                                      if (slot) slot->Dispose();
                                  }};
        return slot;
    }
};

}  // namespace tez
