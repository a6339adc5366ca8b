// Requests of server-wide data keys (SrvGameDtSystem keeps what comes back).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqSrvGameMainDt {
  public:
    // Made as {"actType": 0, "dataKeys": []} and overwritten; only "dataKeys" is emptied before
    // it is refilled.
    static inline ProgramState<TezJson::JsonData> ReqDataPm{"ReqSrvGameMainDt.ReqDataPm", nullptr};

    // "dataKeys" holds the keys in reverse list order.
    static void ReqSrvMainDataList(const std::vector<std::string>& _dtKeys, bool loginGetData);
    // The keys of SrvGameDataKey::SRV_GAME_DATA_LIST, as at login.
    static void ReqLoginSrvMainDataList();
    static void ReqSrvMainData(std::string_view _dtKey);
};

}  // namespace tez
