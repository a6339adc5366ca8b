// The scroll list's automatic arrangement: the corner rows start from, the margins and the gaps
// (SVSortDS), and the packing of an arrangement into one int (ScrollVSort). Header-only.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/framework/base/ValType.h"

namespace tez {

// Bit 0: rows are counted from the bottom; bit 1: items are mirrored to the right edge.
enum class SVSortType : int32_t { LeftTop = 0, LeftBottom = 1, RightTop = 2, RightBottom = 3 };

struct SVSortDS {
    SVSortType sortType = SVSortType::LeftTop;
    // Non-zero: percent spacings refer to the view width instead of the first item's size.
    int32_t spaceType = 0;
    // An empty entry becomes 0 pixels when a list is arranged.
    std::optional<ValType> top;
    std::optional<ValType> left;
    std::optional<ValType> spaceX;
    std::optional<ValType> spaceY;
};

struct ScrollVSort {
    static constexpr int32_t SetSortType(int32_t t) { return t; }
    static constexpr int32_t SetSpaceType(int32_t t) { return t << 4; }
    static constexpr int32_t GetSortType(int32_t v) { return v & 15; }
    static constexpr int32_t GetSpaceType(int32_t v) { return (v >> 4) & 15; }
};

}  // namespace tez
