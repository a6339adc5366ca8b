// The dispatch table of the pushes that concern the client as a whole: push name to handler
// instance, filled on the first lookup and never changed afterwards. The game link reaches the
// handlers only through its command table, which RegisterNetHandlers fills from this one.
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/state/ProgramState.h"
#include "net/handlers/CmdBase.h"

namespace tez {

class LongCmds {
  public:
    static inline ProgramState<std::unordered_map<std::string, CmdBase*>> TotalCmdsDict{
        "LongCmds.TotalCmdsDict"};

    // Fills the table when it is empty.
    static void Init();
    // The handler of the push name, or none.
    static CmdBase* GetCmdCls(std::string_view s2cType);
};

}  // namespace tez
