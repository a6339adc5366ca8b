// The kind of a JSON value.
#pragma once

#include <cstdint>

namespace TezJson {

enum class JsonType : int32_t {
    None = 0,
    Object = 1,
    Array = 2,
    String = 3,
    Int = 4,
    Long = 5,
    Double = 6,
    Boolean = 7,
};

}  // namespace TezJson
