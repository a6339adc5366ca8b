/*
 * Remembers the names already warned about in a program-wide set, which can be searched with a
 * string_view, so a repeated call returns before any text is built.
 */
#include "worldmap/NotBuiltYet.h"

#include <set>
#include <string>

#include "core/Logger.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {
std::set<std::string, std::less<>>& Logged() {
    static ProgramState<std::set<std::string, std::less<>>> logged{"NotBuiltYet.logged"};
    return logged;
}
}  // namespace

void NotBuiltYet(std::string_view call) {
    if (Logged().contains(call)) return;
    Logged().emplace(call);
    Logger::Warning(std::string(call) + " is not built yet; the call does nothing");
}

}  // namespace tez
