/*
 * Hands area, key and value unchanged to RDataSystem and answers true whatever comes of it; the
 * key is not compared with the root key list, as it is for updates.
 */
#include "net/handlers/CmdRIDMainDtOverride.h"

#include "roledata/readers/RDataSystem.h"

namespace tez {

CmdRIDMainDtOverride& CmdRIDMainDtOverride::Instance() {
    static CmdRIDMainDtOverride instance;  // kept: no state of its own
    return instance;
}

bool CmdRIDMainDtOverride::ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                                  const TezJson::JsonData& value) {
    (void)cmd;
    RDataSystem::OverrideAreaMainDt(area, key, value);
    return true;
}

}  // namespace tez
