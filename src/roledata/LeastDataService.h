// The life of a data service whose own work comes with its subsystem: each step of the base
// (InitFunc, InitEvt, DisEvt, DisposeFunc) is recorded in `calls`, in order, and does nothing
// else. A service that grows its own work derives from DataExtendSingleton instead.
#pragma once

#include <string>
#include <vector>

#include "roledata/DataExtendSingleton.h"

namespace tez {

template <class T>
class LeastDataService : public DataExtendSingleton<T> {
  public:
    std::vector<std::string> calls;

  protected:
    LeastDataService() = default;
    void InitEvt() override { calls.push_back("InitEvt"); }
    void DisEvt() override { calls.push_back("DisEvt"); }
    void InitFunc() override { calls.push_back("InitFunc"); }
    void DisposeFunc() override { calls.push_back("DisposeFunc"); }
};

}  // namespace tez
