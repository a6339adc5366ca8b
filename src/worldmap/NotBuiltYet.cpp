#include "worldmap/NotBuiltYet.h"

#include <set>
#include <string>

#include "core/Logger.h"

namespace tez {

namespace {
std::set<std::string, std::less<>>& Logged() {
    static std::set<std::string, std::less<>> logged;
    return logged;
}
}  // namespace

void NotBuiltYet(std::string_view call) {
    if (Logged().contains(call)) return;
    Logged().emplace(call);
    Logger::Warning(std::string(call) + " is not built yet; the call does nothing");
}

void ResetNotBuiltYetForTests() {
    Logged().clear();
}

}  // namespace tez
