// Requests of role-data root keys, with the local change counter of each, so that the server
// answers only what changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqRIDMainDt {
  public:
    // Made as {"actType": 0, "dataTimestamps": {}} and overwritten; only "dataTimestamps" is
    // emptied before it is refilled.
    static inline ProgramState<TezJson::JsonData> ReqDataPm{"ReqRIDMainDt.ReqDataPm", nullptr};
    static inline ProgramState<TezJson::JsonData> ReqTimeCountJs{"ReqRIDMainDt.ReqTimeCountJs", nullptr};

    // RDataSystem.GetMainDtTimeChangeVal: the local change counter of a root key; the role-data
    // synchronisation installs it. Default -1 for every key (nothing held).
    static inline ServiceHook<int64_t(const std::string& key)> getMainDtTimeChangeVal{
        "RDataSystem.GetMainDtTimeChangeVal", [](const std::string&) -> int64_t { return -1; }};

    // "dataTimestamps" filled from the last key to the first; logs the info at INFO.
    static void ReqRIDMainDtList(const std::vector<std::string>& _dtKeys, bool loginGetData);
    // The server's change counters (sent by no caller).
    static void ReqRIDMainDtTimeCountVal();
};

}  // namespace tez
