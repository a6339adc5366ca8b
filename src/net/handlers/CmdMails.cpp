/*
 * Hands a mail refresh push to RMails and then to the listeners, both with the same value.
 */
#include "net/handlers/CmdMails.h"

#include <any>

#include "core/Notice.h"
#include "social/RMails.h"

namespace tez {

CmdMails& CmdMails::Instance() {
    static CmdMails instance;  // kept: no state of its own
    return instance;
}

bool CmdMails::ExeCom(const std::string& cmd, const std::string& /*area*/, const std::string& /*key*/,
                      const TezJson::JsonData& value) {
    if (cmd != "s2c_mail_refresh" || !value) return true;
    // Runs before the event, so listeners are called after RefreshSysMails has returned.
    RMails::RefreshSysMails(value);
    Notice::DispatchEvent(cmd, std::any(value));
    return true;
}

}  // namespace tez
