/*
 * Checks the conversions and roundings against tables of inputs, with rows chosen at range limits,
 * at exact halves and at NaN and infinity. Each row runs through both variants, int and long or
 * even and away, so the table shows where they differ. Results that equality cannot judge,
 * negative zero and NaN, have their own checks.
 */
#include "core/NumberUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tez {
namespace {

TEST(NumberUtils, TruncDefinesNaNAndOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        // The limits are tested from both sides: 2147483647.9 still truncates to the int maximum,
        // while 2147483648.0 saturates to it. -9223372036854775808.0 is exactly the long minimum
        // and converts without saturating.
        double in;
        int32_t asInt;
        int64_t asLong;
    } cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {nan, 0, 0},
        {inf, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
        {2147483647.9, INT32_MAX, 2147483647},
        {2147483648.0, INT32_MAX, 2147483648LL},
        {-2147483648.9, INT32_MIN, -2147483648LL},
        {-2147483649.0, INT32_MIN, -2147483649LL},
        {1e19, INT32_MAX, INT64_MAX},
        {-9223372036854775808.0, INT32_MIN, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NumberUtils::TruncToInt(c.in), c.asInt);
        EXPECT_EQ(NumberUtils::TruncToLong(c.in), c.asLong);
    }
}

TEST(NumberUtils, RoundingNamesWhereHalvesGo) {
    struct Case {
        double in, even, away;
    } cases[] = {
        {0.5, 0, 1},    {1.5, 2, 2}, {2.5, 2, 3}, {-0.5, -0.0, -1}, {-1.5, -2, -2},
        {-2.5, -2, -3}, {2.4, 2, 2}, {2.6, 3, 3}, {-2.6, -3, -3},   {1e300, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NumberUtils::RoundHalfToEven(c.in), c.even);
        EXPECT_EQ(NumberUtils::RoundHalfAwayFromZero(c.in), c.away);
        // The float argument selects the float overload.
        EXPECT_EQ(NumberUtils::RoundHalfToEven(static_cast<float>(c.in)), static_cast<float>(c.even));
        EXPECT_EQ(NumberUtils::RoundHalfAwayFromZero(static_cast<float>(c.in)), static_cast<float>(c.away));
    }
    // Equality treats -0.0 and 0.0 as the same, so the sign is tested here. For -0.4 the floor is
    // -1 and the difference 0.6, which rounds up to 0, and copysign restores the minus.
    EXPECT_TRUE(std::signbit(NumberUtils::RoundHalfToEven(-0.4)));
    EXPECT_EQ(NumberUtils::RoundToIntHalfToEven(2.5), 2);
    EXPECT_EQ(NumberUtils::RoundToIntHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(NumberUtils::RoundToIntHalfToEven(std::nan("")), 0);
    // The floor of -3.5 is -4 with a difference of exactly 0.5; -4 is even, so it stays.
    EXPECT_EQ(NumberUtils::RoundToLongHalfToEven(-3.5), -4);
    EXPECT_EQ(NumberUtils::RoundToLongHalfAwayFromZero(1e30), INT64_MAX);
}

// To decimals: binary-exact halves go by the rule; the places are clamped to 0..15.
TEST(NumberUtils, RoundingToDecimals) {
    struct Case {
        // 7.25 to one place scales to 72.5, giving 72 or 73 and so 7.2 or 7.3. 1e300 is returned
        // unchanged, since its scaled value is past 2^52.
        double in;
        int decimals;
        double even, away;
    } cases[] = {
        {7.25, 1, 7.2, 7.3}, {12.75, 1, 12.8, 12.8}, {-2.25, 1, -2.2, -2.3}, {0.125, 2, 0.12, 0.13},
        {2.5, 0, 2, 3},      {2.5, -1, 2, 3},        {7.04, 1, 7.0, 7.0},    {1e300, 2, 1e300, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << " to " << c.decimals);
        // Compared within a few units in the last place, because results such as 7.2 have no exact
        // binary form.
        EXPECT_DOUBLE_EQ(NumberUtils::RoundHalfToEven(c.in, c.decimals), c.even);
        EXPECT_DOUBLE_EQ(NumberUtils::RoundHalfAwayFromZero(c.in, c.decimals), c.away);
    }
    EXPECT_TRUE(std::isnan(NumberUtils::RoundHalfAwayFromZero(std::nan(""), 1)));
}

}  // namespace
}  // namespace tez
