/*
 * Passes an update to RDataSystem when its key is in the root key list, and derives the answer
 * from that call's result.
 */
#include "net/handlers/CmdRIDMainDtUpdate.h"

#include <algorithm>

#include "roledata/RoleDataKey.h"
#include "roledata/readers/RDataSystem.h"

namespace tez {

CmdRIDMainDtUpdate& CmdRIDMainDtUpdate::Instance() {
    static CmdRIDMainDtUpdate instance;  // kept: no state of its own
    return instance;
}

bool CmdRIDMainDtUpdate::ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                                const TezJson::JsonData& value) {
    (void)cmd;
    const auto& roots = RoleDataKey::RID_ROOT_KEY_LIST;
    // An unlisted key still counts as handled; false is returned only when UpdateAreaMainDt gives
    // -1.
    if (std::find(roots.begin(), roots.end(), key) == roots.end()) return true;
    return RDataSystem::UpdateAreaMainDt(area, key, value) != -1;
}

}  // namespace tez
