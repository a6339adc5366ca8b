// The nine pivot places of a rectangle that GameUtils::SetTransformPivot sets, and None that
// leaves the pivot alone.
#pragma once

#include <cstdint>

namespace tez {

enum class TransformPivot : int32_t {
    None = 0,
    UpperLeft = 1,
    UpperCenter = 2,
    UpperRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    LowerLeft = 7,
    LowerCenter = 8,
    LowerRight = 9,
};

}  // namespace tez
