/*
 * Keeps description texts in one map keyed by enumeration type and numeric value, so equal numbers
 * in different enumerations do not collide.
 */
#include "core/EnumService.h"

#include <map>

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {
std::map<std::pair<std::type_index, int64_t>, std::string>& Descriptions() {
    // Built on the first call, so a registration during static initialisation finds the table
    // ready, whichever file is initialised first.
    static ProgramState<std::map<std::pair<std::type_index, int64_t>, std::string>> table{
        "EnumService.table"};
    return table;
}
}  // namespace

void EnumService::Register(std::type_index type, int64_t value, std::string_view text) {
    // emplace leaves an existing entry alone, so the first text survives the exception.
    if (!Descriptions().emplace(std::make_pair(type, value), std::string(text)).second) {
        throw InvalidOperationException("EnumService: value " + std::to_string(value) + " of " + type.name() +
                                        " described twice");
    }
}

std::string EnumService::Lookup(std::type_index type, int64_t value) {
    const auto it = Descriptions().find({type, value});
    return it == Descriptions().end() ? std::string() : it->second;
}

}  // namespace tez
