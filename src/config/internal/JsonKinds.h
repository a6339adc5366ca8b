// Kind tests and guarded member reads for tables that come from files and servers, where any
// member may be missing, null or of another kind.
#pragma once

#include <cstdint>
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

// The member's GetInt (texts parsed), or def when it is missing or null.
inline int32_t IntOf(const TezJson::JsonData& parent, std::string_view key, int32_t def) {
    TezJson::JsonData v = Member(parent, key);
    return v.IsNull() ? def : v.GetInt(def);
}

}  // namespace tez::config::internal
