/*
 * Checks the random source, the oscillation table, the wildcard matcher and the bit helpers,
 * mostly through tables of inputs and expected results. The tests that draw numbers share
 * MathUtils::random, so each one seeds or scripts it before its first draw and does not depend on
 * the order in which tests run.
 */
#include "core/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

TEST(MathUtilsTest, SeededGeneratorRepeatsAndStaysInUnitInterval) {
    MathUtils::random.Seed(7);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(MathUtils::random.NextDouble());
    // Seeding again with the same value must restart the sequence from its first draw.
    MathUtils::random.Seed(7);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(MathUtils::random.NextDouble(), first[i]);
        ASSERT_GE(first[i], 0.0);
        ASSERT_LT(first[i], 1.0);
    }
    MathUtils::random.Seed(8);
    EXPECT_NE(MathUtils::random.NextDouble(), first[0]);
}

// Scripted draws near 0 and 1 pin both ends of the result range, for rising and falling bounds.
// For -5 and -10, 0.999 × -5 is -4.995, truncated to -4, giving -9. Across the full int range the
// offset is 4294967294, which lands on INT32_MAX - 1.
TEST(MathUtilsTest, RangeCoversEachOrderingOfItsBounds) {
    struct Case {
        int a, b;
        double draw;
        int expected;
    } cases[] = {
        {0, 1, 0.999, 0},
        {0, 10, 0.0, 0},
        {0, 10, 0.999999, 9},
        {3, 0, 0.0, 3},
        {3, 0, 0.5, 2},
        {3, 0, 0.999999, 1},
        {-5, 5, 0.5, 0},
        {-5, -10, 0.999, -9},
        {INT32_MIN, INT32_MAX, 0.999999999999, INT32_MAX - 1},
        {INT32_MAX, INT32_MIN, 0.999999999999, INT32_MIN + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " draw " << c.draw);
        // One draw per case: Range consumes it, so nothing is left over for the next case.
        MathUtils::random.ScriptForTests({c.draw});
        EXPECT_EQ(MathUtils::Range(c.a, c.b), c.expected);
    }
}

// Complements the scripted cases with generated draws; the upper bound 7 and the lower bound 0
// must never appear.
TEST(MathUtilsTest, RangeBoundsHoldOverManyDraws) {
    MathUtils::random.Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const int up = MathUtils::Range(3, 7);
        ASSERT_GE(up, 3);
        ASSERT_LE(up, 6);
        const int down = MathUtils::Range(3, 0);
        ASSERT_GE(down, 1);
        ASSERT_LE(down, 3);
        ASSERT_EQ(MathUtils::Range(0, 1), 0);
    }
}

TEST(MathUtilsTest, EqualBoundsTakeNoDraw) {
    MathUtils::random.ScriptForTests({0.25, 0.75});
    EXPECT_EQ(MathUtils::Range(5, 5), 5);
    // Receiving 0.25 here proves that Range(5, 5) left the script untouched; the remaining 0.75
    // then gives 0.75 × 4 = 3.
    EXPECT_EQ(MathUtils::GetRandomFloat(), 0.25f);
    EXPECT_EQ(MathUtils::Range(0, 4), 3);
}

TEST(MathUtilsTest, GetRandomFloatCanNarrowToOne) {
    // This value needs 30 significant bits and a float has 24, so narrowing rounds it up to 1.
    MathUtils::random.ScriptForTests({1.0 - 0x1.0p-30});
    EXPECT_EQ(MathUtils::GetRandomFloat(), 1.0f);
}

TEST(MathUtils, SinTableKeepsItsFixedPoints) {
    const auto& t = MathUtils::SIN_VAL_LIST;
    EXPECT_EQ(t[0], 0.99996686f);
    EXPECT_EQ(t[1], 0.9150902f);
    EXPECT_EQ(t[10], 0.91507375f);
    EXPECT_EQ(t[13], 0.84119415f);
    EXPECT_EQ(t[45], 0.012191383f);
    EXPECT_EQ(t[46], -0.01915728f);
    EXPECT_EQ(t[93], -0.9999984f);
    EXPECT_EQ(t[140], -0.02028118f);
    EXPECT_EQ(t[141], 0.013057989f);
    EXPECT_EQ(t[188], 0.9998502f);
    // Entries 1 to 10 form a near-flat stretch, checked with a tolerance rather than value by
    // value.
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(t[i], 0.91508f, 2e-5f) << i;
    // Falling to the trough, rising after it, and never past one.
    for (int i = 1; i <= 93; ++i) EXPECT_LE(t[i], t[i - 1]) << i;
    for (int i = 94; i <= 188; ++i) EXPECT_GE(t[i], t[i - 1]) << i;
    for (float v : t) EXPECT_LE(std::fabs(v), 1.0f);
}

TEST(MathUtils, SinLookupsClampAndWrap) {
    const auto& t = MathUtils::SIN_VAL_LIST;
    struct Case {
        float scale;
        int index;
    } cases[] = {{0.0f, 0}, {-0.5f, 0}, {1.0f, 188}, {2.0f, 188}, {0.5f, 94}, {NAN, 0}, {1e30f, 188}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(MathUtils::GetScaleSinFloat(c.scale), t[c.index]);
    }
    EXPECT_EQ(MathUtils::GetSinFloat(0), t[0]);
    // 202 wraps to 13, and -1 wraps to the last entry.
    EXPECT_EQ(MathUtils::GetSinFloat(189 + 13), t[13]);
    EXPECT_EQ(MathUtils::GetSinFloat(-1), t[188]);
}

TEST(MathUtils, MatchingStringWildcards) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"ab", "abc", true},
        {"abc", "ab", false},
        {"a*", "a", false},
        {"a*", "ab", true},
        {"a*c", "abbc", true},
        {"a*c", "abbcx", true},
        {"a*c", "abbd", false},
        {"?b", "ab", true},
        {"?b", "b", false},
        {"*", "x", true},
        {"*", "", false},
        {"", "", true},
        {"", "a", false},
        {"a", "", false},
        {"Ab", "ab", false},
        {"*b*d", "abcd", true},
        {"*b*d", "abce", false},
        {"曹?", "曹操", true},
        {"?", "😀", true},
        {"??", "😀", true},
        {"Win*|?", "WinMod|3", true},
        {"*.*.*.*.*.*.z", "a.b.c.d.e.f.g.h.i.j.k.l", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.pattern << "' vs '" << c.text << "'");
        EXPECT_EQ(MathUtils::MatchingString(c.pattern, c.text), c.match);
    }
}

TEST(MathUtils, MatchingStringArrStartsAtGivenPositions) {
    // Both positions skip to "ab". In the next check the pattern is already used up at 5, so it
    // matches despite different text; a text position of 9 is clamped to the end, where no
    // character is left to match.
    EXPECT_TRUE(MathUtils::MatchingStringArr(u"xab", u"yyab", 1, 2));
    EXPECT_TRUE(MathUtils::MatchingStringArr(u"ab", u"zz", 5, 0));
    EXPECT_FALSE(MathUtils::MatchingStringArr(u"ab", u"ab", 0, 9));
    EXPECT_THROW(MathUtils::MatchingStringArr(u"ab", u"ab", -1, 0), ArgumentOutOfRangeException);
}

// The same pair "Win|1" and "Win|2" is equal in mode 1 and different in mode 0; mode 7 shows that
// an unlisted mode falls back to plain equality.
TEST(MathUtils, CaseStringModes) {
    struct Case {
        const char* a;
        const char* b;
        int mode;
        bool equal;
    } cases[] = {
        {"Win|1", "Win|2", 1, true},  {"Win|1", "Win|2", 0, false}, {"Win", "Win|2", 1, true},
        {"Wim|1", "Win|1", 1, false}, {"W*|?", "Win|2", 2, true},   {"Win", "Win", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " mode " << c.mode);
        EXPECT_EQ(MathUtils::CaseString(c.a, c.b, c.mode), c.equal);
    }
}

TEST(MathUtils, BitOperations) {
    EXPECT_EQ(MathUtils::GetGroupIndexBitVal(0xFF, 0), 0x6F);
    EXPECT_EQ(MathUtils::GetGroupIndexBitVal(0xFF00, 40), 0x6F);  // 40 mod 32 = 8
    EXPECT_EQ(MathUtils::GetGroupIndexBitVal(-1, 31), 0x6F);      // arithmetic shift keeps the sign
    // Shift counts are taken modulo 32, so 33 shifts by one.
    EXPECT_EQ(MathUtils::CMoveLeft(1, 33), 2);
    EXPECT_EQ(MathUtils::CMoveLeft(-1, 31), INT32_MIN);
    // The right shift keeps the sign, so -8 becomes -4 rather than a large positive number.
    EXPECT_EQ(MathUtils::CMoveRight(-8, 1), -4);
    EXPECT_EQ(MathUtils::BitOr(0b1010, 0b0101), 0b1111);
    EXPECT_EQ(MathUtils::BitAnd(0b1010, 0b0110), 0b0010);
    EXPECT_EQ(MathUtils::BitXOr(0b1010, 0b0110), 0b1100);
    EXPECT_EQ(MathUtils::BitNot(0), -1);
}

}  // namespace
}  // namespace tez
