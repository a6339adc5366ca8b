#include "net/handlers/CmdSrvCustomData.h"

namespace tez {

CmdSrvCustomData& CmdSrvCustomData::Instance() {
    static CmdSrvCustomData instance;  // kept: no state of its own
    return instance;
}

bool CmdSrvCustomData::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                              const TezJson::JsonData& value) {
    (void)cmd;
    (void)value;
    return true;
}

}  // namespace tez
