// Kind tests and guarded member reads for tables that come from files and servers, where any
// member may be missing, null or of another kind.
#pragma once

#include <string_view>

#include "core/json/JsonData.h"

namespace tez::config::internal {

inline bool IsKind(const TezJson::JsonData& js, TezJson::JsonType type) {
    return !js.IsNull() && js.GetJsonType() == type;
}
inline bool IsObject(const TezJson::JsonData& js) {
    return IsKind(js, TezJson::JsonType::Object);
}

// The member, or null when the parent is not an object or lacks the key.
inline TezJson::JsonData Member(const TezJson::JsonData& parent, std::string_view key) {
    if (!IsObject(parent) || !parent.ContainsKey(key)) return TezJson::JsonData(nullptr);
    return parent[key];
}

inline TezJson::JsonData ChildObject(const TezJson::JsonData& parent, std::string_view key) {
    TezJson::JsonData child = Member(parent, key);
    return IsObject(child) ? child : TezJson::JsonData(nullptr);
}

}  // namespace tez::config::internal
