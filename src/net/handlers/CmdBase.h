// The base of every push handler: one instance per class, held by the dispatch table
// (LongCmds), called by the game link with the push name and the value's area, key and "value"
// (none when absent). Handlers run inside the link's loop over a push's values; one that must
// wait starts a routine. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class CmdBase {
  public:
    virtual ~CmdBase() = default;
    // The result is ignored by the link.
    virtual bool ExeCom(const std::string& cmd, const std::string& area, const std::string& key,
                        const TezJson::JsonData& value);

    // Calls that reached the default of a handler's hook (a service not wired in yet), each as
    // "Hook.name: detail", in order; each is logged as well.
    static inline ProgramState<std::vector<std::string>> unwiredCalls{"CmdBase.unwiredCalls"};
    static void NoteUnwired(const std::string& hook, const std::string& detail);
    // The value's JSON text for a log line; "null" for none.
    static std::string JsonText(const TezJson::JsonData& value) { return value ? value.ToJson() : "null"; }
};

}  // namespace tez
