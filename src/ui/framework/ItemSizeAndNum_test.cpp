/*
 * Checks the count and size for unbounded, rounded-up and clamped layouts, reading both from the
 * statics that each calculation overwrites.
 */
#include "ui/framework/ItemSizeAndNum.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(ItemSizeAndNum, FitsItemsWithGapsAndBorders) {
    struct Case {
        const char* name;
        float containW, itemW, space;
        int minNum, maxNum;
        float border;
        int num;
        float size;
    } cases[] = {
        // x = 910 / 110 = 8.27: eight items, 1000 over 1 + 1.1 × 8 - 0.1.
        {"unbounded", 1000, 100, 0.1f, -1, -1, 0.5f, 8, 1000 / 9.7f},
        {"fraction above a half adds one", 1000, 105, 0, -1, -1, 0, 10, 100},  // x = 9.52
        {"minimum", 1000, 100, 0.1f, 10, -1, 0.5f, 10, 1000 / 11.9f},
        {"maximum", 1000, 100, 0.1f, -1, 5, 0.5f, 5, 1000 / 6.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemSizeAndNum::CalcItemSizeAndNum(c.containW, c.itemW, c.space, c.minNum, c.maxNum, c.border);
        // The size follows the clamped count: a minimum of 10 gives the divisor 1 + 1.1 × 10 - 0.1
        // = 11.9, so items shrink from the standard 100 to about 84.
        EXPECT_EQ(ItemSizeAndNum::itemNum, c.num);
        EXPECT_FLOAT_EQ(ItemSizeAndNum::itemSize, c.size);
    }
}

}  // namespace
}  // namespace tez
