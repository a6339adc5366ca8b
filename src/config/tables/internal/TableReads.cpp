/*
 * Reads one member of a general's entry in a named table, turning away an empty key before any
 * table lookup is made.
 */
#include "config/tables/internal/TableReads.h"

#include "config/CFGUtils.h"
#include "core/Logger.h"
#include "core/json/StpKeys.h"

namespace tez::config::internal {

using TezJson::JsonData;

JsonData GeneralMember(const std::string& table, std::string_view genID, std::string_view key) {
    if (genID.empty()) {
        Logger::Error("genId is Null");
        return JsonData(nullptr);
    }
    return CFGUtils::GetStpChild(table, TezJson::StpKeys::GetKeys(genID, key));
}

}  // namespace tez::config::internal
