// A null value answers no kind question (it throws): these ask whether it is present first.
#pragma once

#include "core/json/JsonData.h"

namespace TezJson {

inline bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}
inline bool IsArr(const JsonData& v) {
    return !v.IsNull() && v.IsArray();
}
inline bool IsStr(const JsonData& v) {
    return !v.IsNull() && v.IsString();
}

}  // namespace TezJson
