// Game-master command lines from the authoring tools' console. The client sends them as typed;
// the game server must authorise every one against the role that sends it.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqGM {
  public:
    // Overwritten, not emptied: every command writes the same two keys.
    static inline ProgramState<TezJson::JsonData> cmdLineJs{"ReqGM.cmdLineJs", nullptr};

    static void ReqCmdLine(std::string_view cmdLine);
};

}  // namespace tez
