/*
 * Raises the gift-code push again as an event that bears the push's own name, so listeners
 * subscribe to "s2c_use_gift_code"; another name is consumed without an event.
 */
#include "net/handlers/CmdSrvGameMainDtUpdate.h"

#include <any>

#include "core/Notice.h"

namespace tez {

CmdSrvGameMainDtUpdate& CmdSrvGameMainDtUpdate::Instance() {
    static CmdSrvGameMainDtUpdate instance;  // kept: no state of its own
    return instance;
}

bool CmdSrvGameMainDtUpdate::ExeCom(const std::string& cmd, const std::string& /*area*/,
                                    const std::string& /*key*/, const TezJson::JsonData& value) {
    if (cmd != "s2c_use_gift_code") return true;
    Notice::DispatchEvent(cmd, std::any(value));
    return true;
}

}  // namespace tez
