// Splitting a total into unit counts, and testing screen areas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Vector.h"

namespace TezJson {
class JsonData;
}

namespace tez {

class CommonMath {
  public:
    using Vector2 = platform::Vector2;

    // Entry i is the count of unit expArr[i], taken greedily from the last unit down; a unit 0
    // counts 0, and what no unit takes is dropped.
    static std::vector<int32_t> convertExpToList(int64_t exp, const TezJson::JsonData& expArr);
    // Whether movePos lies outside the area whose origin is measured down from the screen's top
    // edge (areaOrgin.y ≤ 0) and which extends areaSize to the right and down.
    static bool PosIsOutArea(Vector2 movePos, Vector2 areaOrgin, Vector2 areaSize);
};

}  // namespace tez
