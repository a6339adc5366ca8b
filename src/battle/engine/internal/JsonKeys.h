// Presence tests on JSON values from stages, contexts and tables, which may hold anything.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::battle::internal {

// The value is an object holding the key.
inline bool HasKey(const TezJson::JsonData& js, std::string_view key) {
    return !js.IsNull() && js.IsObject() && js.ContainsKey(key);
}

}  // namespace tez::battle::internal
