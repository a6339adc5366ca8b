// One search for a keyed read: the member, or None when the key is absent, where ContainsKey
// then [] would search twice. A None object becomes an empty Object first and other kinds
// raise, as ContainsKey does.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace TezJson {

JsonData MemberOrNone(const JsonData& obj, std::string_view key);

}  // namespace TezJson
