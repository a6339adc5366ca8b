// Kind tests that answer false for a missing value (the library's own tests throw on one).
#pragma once

#include "core/json/JsonData.h"

namespace tez {

inline bool IsJsonArray(const TezJson::JsonData& js) {
    return !js.IsNull() && js.IsArray();
}
inline bool IsJsonObject(const TezJson::JsonData& js) {
    return !js.IsNull() && js.IsObject();
}

}  // namespace tez
