/*
 * Requests root keys of the server-wide game data, by name only and without change counters. The
 * login request and the single-key request both end in ReqSrvMainDataList, which refills one kept
 * info object.
 */
#include "net/requests/ReqSrvGameMainDt.h"

#include "net/requests/ReqInfo.h"
#include "roledata/SrvGameDtSystem.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

void ReqSrvGameMainDt::ReqSrvMainDataList(const std::vector<std::string>& _dtKeys, bool loginGetData) {
    JsonData keys = ReqInfo::Refilled(ReqDataPm, "dataKeys", JsonType::Array);
    // Fills the array inside ReqDataPm from the last key to the first: {"a", "b"} goes out as
    // ["b","a"]. A key given twice is added twice.
    for (auto it = _dtKeys.rbegin(); it != _dtKeys.rend(); ++it) keys.AddString(*it);
    ReqDataPm.SetInt("loginGetData", ReqInfo::Bit(loginGetData));
    ReqInfo::Send(SrvGameDtSystem::CMD_SRV_GAME_MAIN_DT_GET, ReqDataPm);
}

void ReqSrvGameMainDt::ReqLoginSrvMainDataList() {
    ReqSrvMainDataList(SrvGameDataKey::SRV_GAME_DATA_LIST, true);
}

void ReqSrvGameMainDt::ReqSrvMainData(std::string_view _dtKey) {
    // Wraps the key in a list of one and marks the request as not belonging to the login.
    ReqSrvMainDataList({std::string(_dtKey)}, false);
}

}  // namespace tez
