#include "net/handlers/CmdMission.h"

#include "missions/MissionTermReport.h"

namespace tez {

CmdMission& CmdMission::Instance() {
    static CmdMission instance;  // kept: no state of its own
    return instance;
}

bool CmdMission::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                        const TezJson::JsonData& value) {
    if (cmd != "s2c_mission_report_err_term") return true;
    MissionTermReport::ReportTermErrorJsonObj(value);
    return true;
}

}  // namespace tez
