/*
 * Writes a console line into a kept info object and sends it as one command.
 */
#include "net/requests/ReqGM.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqGM::ReqCmdLine(std::string_view cmdLine) {
    auto& info = ReqInfo::Made(cmdLineJs);
    ReqInfo::Write(info, "gmType", "set_command", "command", cmdLine);
    ReqInfo::Send("c2s_gm", info);
}

}  // namespace tez
