/*
 * Splits a total greedily into unit counts and tests a point against a rectangle measured from the
 * top of the screen; the two functions are independent.
 */
#include "core/CommonMath.h"

#include <algorithm>

#include "core/json/JsonData.h"
#include "platform/scene/Screen.h"

namespace tez {

std::vector<int32_t> CommonMath::convertExpToList(int64_t exp, const TezJson::JsonData& expArr) {
    std::vector<int32_t> counts;
    for (int i = expArr.Count() - 1; i >= 0; --i) {
        const int64_t unit = expArr[i].ToInt();
        int32_t n = 0;
        if (unit != 0) {
            // -1 would overflow on the smallest long; the count keeps its low 32 bits, as stored.
            const int64_t q = unit == -1 ? static_cast<int64_t>(0 - static_cast<uint64_t>(exp)) : exp / unit;
            n = static_cast<int32_t>(q);
        }
        // Counts are collected from the last unit to the first and reversed at the end. For 3725
        // with units 1, 60, 3600 they arrive as 1, 2, 5 and leave as 5, 2, 1.
        counts.push_back(n);
        // Unsigned arithmetic wraps where a signed subtraction could overflow.
        exp = static_cast<int64_t>(static_cast<uint64_t>(exp) - static_cast<uint64_t>(unit * n));
    }
    std::reverse(counts.begin(), counts.end());
    return counts;
}

bool CommonMath::PosIsOutArea(Vector2 movePos, Vector2 areaOrgin, Vector2 areaSize) {
    // Zero at the top edge and negative below it: y 750 on a screen 800 high gives -50. Points
    // exactly on an edge count as inside.
    const float fromTop = movePos.y - static_cast<float>(platform::Screen::height());
    return movePos.x < areaOrgin.x || movePos.x > areaOrgin.x + areaSize.x || fromTop > areaOrgin.y ||
           fromTop < areaOrgin.y - areaSize.y;
}

}  // namespace tez
