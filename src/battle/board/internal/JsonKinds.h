// A null value answers no kind question (it throws): these ask whether it is present first.
#pragma once

#include "core/json/JsonData.h"

namespace tez::board::internal {

inline bool IsObj(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsObject();
}
inline bool IsArr(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsArray();
}
inline bool IsStr(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsString();
}

}  // namespace tez::board::internal
