/*
 * Passes the server's "code" to the logout and then announces the push by its own name.
 */
#include "net/handlers/CmdLogout.h"

#include "app/launch/ApplicationLogout.h"
#include "core/Notice.h"

namespace tez {

CmdLogout& CmdLogout::Instance() {
    static CmdLogout instance;  // kept: no state of its own
    return instance;
}

bool CmdLogout::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                       const TezJson::JsonData& value) {
    // Without a value there is no code to read, so neither the logout nor the listeners are
    // called.
    if (cmd != "s2c_logout_force" || !value) return true;
    ApplicationLogout::KickOut(value["code"].ToInt());
    Notice::DispatchEvent(cmd);
    return true;
}

}  // namespace tez
