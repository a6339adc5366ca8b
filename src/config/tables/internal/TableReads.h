// Small reads shared by the accessors of generals, items, shops and affairs.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez::config::internal {

// The text form of a value: a text as it is, a number or flag as its ToString(); "" for none.
std::string TextOf(const TezJson::JsonData& v);
// A number of any JSON kind (a Long does not convert to double in the JSON value).
double NumberOf(const TezJson::JsonData& v);
// table[genID][key], or null; an empty genID logs "genId is Null".
TezJson::JsonData GeneralMember(const std::string& table, std::string_view genID, std::string_view key);

}  // namespace tez::config::internal
