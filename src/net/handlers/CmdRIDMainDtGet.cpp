/*
 * Turns the end of the login fetch into one of two events, chosen by ResultIsZero; neither event
 * carries data, and the outcome is logged before it is raised.
 */
#include "net/handlers/CmdRIDMainDtGet.h"

#include "core/Logger.h"
#include "core/Notice.h"
#include "net/handlers/CmdResult.h"

namespace tez {

CmdRIDMainDtGet& CmdRIDMainDtGet::Instance() {
    static CmdRIDMainDtGet instance;  // kept: no state of its own
    return instance;
}

bool CmdRIDMainDtGet::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                             const TezJson::JsonData& value) {
    // The table sends both fetch names here; without this test a plain fetch would raise the login
    // events too.
    if (cmd != "s2c_rid_main_dt_get_login") return true;
    Logger::Info("[CmdRIDMainDtGet] 登陆回调 _value = " + JsonText(value));
    if (!ResultIsZero(value)) {
        Logger::Info("[CmdRIDMainDtGet]      登陆回调 RID_MAIN_DATA_GET_ERROR");
        Notice::DispatchEvent(RID_MAIN_DATA_GET_ERROR);
    } else {
        Logger::Info("[CmdRIDMainDtGet]      登陆回调 RID_MAIN_DATA_GET_COMPLETE");
        Notice::DispatchEvent(RID_MAIN_DATA_GET_COMPLETE);
    }
    return true;
}

}  // namespace tez
