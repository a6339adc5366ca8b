// Points the configuration store at the configuration server, picks the released or the latest
// tables by the kind of game server the player logged in to, and warms the stage table.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/ProgramState.h"

namespace tez {

class RU3ConfigPrepare {
  public:
    static inline const std::string NAME = "RU3ConfigPrepare";
    // The role login's debug-server flag: 1 debug, 0 normal, -1 not reported.
    static inline ProgramState<int32_t> caseDebugSrv_from_loginExtra{
        "RU3ConfigPrepare.caseDebugSrv_from_loginExtra", -1};

    // Store settings and the sync address (host and path of the app information).
    static void SetCfgSourceStyle();
    // A sync of the latest tables on a debug server, else of the released ones.
    static void ReqGameCFGList();
    // -1 for the current server.
    static bool CaseNowLoginDebugSrv(int32_t currentSrvIndex);
    static void EnterCFGPrepare();
    static void traceInfo(const std::string& msg);
    static void traceErr(const std::string& msg);

    static void ResetForTests() { caseDebugSrv_from_loginExtra = -1; }
};

}  // namespace tez
