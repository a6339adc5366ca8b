// A cell of the battle grid (or any pair of ints the battle records keep as a cell).
#pragma once

#include <cstdint>

namespace tez {

struct GridCell {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

}  // namespace tez
