/*
 * Table-driven checks of the greedy unit split and of the screen area test, with cases placed on
 * and just past the limits.
 */
#include "core/CommonMath.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/json/JsonData.h"
#include "platform/scene/Screen.h"

namespace tez {
namespace {

using platform::Vector2;
using TezJson::JsonData;

// Division truncates towards zero, so -125 gives -2 sixties and leaves -5. With the unit 0
// skipped, the 125 left after one 3600 falls to unit 1.
TEST(CommonMath, ConvertExpToListSplitsGreedilyFromTheLastUnit) {
    struct Case {
        int64_t exp;
        std::vector<int> units;
        std::vector<int32_t> counts;
    } cases[] = {
        {3725, {1, 60, 3600}, {5, 2, 1}},
        {3725, {1, 0, 3600}, {125, 0, 1}},  // a unit 0 counts 0
        {59, {60, 3600}, {0, 0}},           // the remainder no unit takes is dropped
        {0, {1, 60}, {0, 0}},
        {7, {2, 3}, {0, 2}},
        {100, {}, {}},
        {-125, {1, 60}, {-5, -2}},
        {INT64_MIN, {-1}, {0}},  // the quotient's low 32 bits, no overflow trap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        JsonData units = JsonData::NewArray();
        for (int u : c.units) units.AddInt(u);
        EXPECT_EQ(CommonMath::convertExpToList(c.exp, units), c.counts);
    }
}

TEST(CommonMath, PosIsOutAreaMeasuresFromTheTopEdge) {
    // The height matters, as PosIsOutArea subtracts it from y; the cases below assume 800.
    platform::Screen::SetSize(1000, 800);
    // Area 200 wide from x 100, 100 tall from the top edge down.
    const Vector2 origin{100, 0}, size{200, 100};
    // y 700 is -100 from the top, exactly the lower edge, so it is inside; 699 is outside. On the
    // right, the edge is 100 + 200 = 300, so 301 is outside.
    struct Case {
        Vector2 pos;
        bool out;
    } cases[] = {
        {{150, 750}, false}, {{150, 800}, false}, {{150, 700}, false}, {{150, 699}, true},
        {{99, 750}, true},   {{301, 750}, true},  {{150, 801}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
        EXPECT_EQ(CommonMath::PosIsOutArea(c.pos, origin, size), c.out);
    }
}

}  // namespace
}  // namespace tez
