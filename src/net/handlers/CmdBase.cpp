/*
 * Gives push handlers a default that does nothing and returns true, and records calls to hooks
 * without a service.
 */
#include "net/handlers/CmdBase.h"

#include "core/Logger.h"

namespace tez {

bool CmdBase::ExeCom(const std::string&, const std::string&, const std::string&, const TezJson::JsonData&) {
    return true;
}

void CmdBase::NoteUnwired(const std::string& hook, const std::string& detail) {
    unwiredCalls.push_back(hook + ": " + detail);
    Logger::Info(hook + " is not wired in: " + detail);
}

}  // namespace tez
