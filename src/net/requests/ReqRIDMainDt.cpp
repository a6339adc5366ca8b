/*
 * Asks the server for role-data root keys together with their local change counters, or for the
 * counters alone. Both requests use the same command and differ in "actType", and each keeps its
 * own info object.
 */
#include "net/requests/ReqRIDMainDt.h"

#include "core/Logger.h"
#include "net/requests/ReqInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

void ReqRIDMainDt::ReqRIDMainDtList(const std::vector<std::string>& _dtKeys, bool loginGetData) {
    // The returned handle refers to the object inside ReqDataPm, so filling it fills the request.
    // "actType" isn't written here: it stays 0 from when the object was made.
    JsonData stamps = ReqInfo::Refilled(ReqDataPm, "dataTimestamps", JsonType::Object);
    for (auto it = _dtKeys.rbegin(); it != _dtKeys.rend(); ++it) {
        stamps.SetInt64(*it, getMainDtTimeChangeVal(*it));
    }
    ReqDataPm.SetInt("loginGetData", ReqInfo::Bit(loginGetData));
    Logger::Info("[ReqRIDMainDt] ReqRIDMainDtList pm = " + ReqDataPm.ToJson());
    ReqInfo::Send("c2s_rid_main_dt_get", ReqDataPm);
}

void ReqRIDMainDt::ReqRIDMainDtTimeCountVal() {
    // A separate object, so that the 1 written here can't end up in the list request.
    auto& info = ReqInfo::Made(ReqTimeCountJs);
    info.SetInt("actType", 1);
    ReqInfo::Send("c2s_rid_main_dt_get", info);
}

}  // namespace tez
