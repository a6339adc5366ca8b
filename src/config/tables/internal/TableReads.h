// The general-keyed member read shared by the marriage accessors.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez::config::internal {

// table[genID][key], or null; an empty genID logs "genId is Null".
TezJson::JsonData GeneralMember(const std::string& table, std::string_view genID, std::string_view key);

}  // namespace tez::config::internal
