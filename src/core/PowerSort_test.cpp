#include "core/PowerSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tez {
namespace {

class PowerSortTest : public ::testing::Test {
  protected:
    static std::vector<std::string> SortByDoubles(std::vector<std::string> items,
                                                  const std::vector<double>& keys, int sortLen = -1) {
        PowerSort::Reset(static_cast<int>(items.size()));
        for (std::size_t i = 0; i < keys.size(); ++i) PowerSort::PowVec[i] = keys[i];
        return PowerSort::GetSortedVec(items, 0, sortLen);
    }
};

TEST_F(PowerSortTest, DoubleKeysSortDescendingWithTheExchangeTieOrder) {
    struct Case {
        std::vector<double> keys;
        std::vector<std::string> expected;
        std::vector<double> keysAfter;
    } cases[] = {
        {{1, 3, 2}, {"B", "C", "A"}, {3, 2, 1}},
        // The first pass exchanges A and C; B stays in place between the equal keys.
        {{1, 1, 2}, {"C", "B", "A"}, {2, 1, 1}},
        {{2, 2, 2}, {"A", "B", "C"}, {2, 2, 2}},
        {{1, 2, 2}, {"B", "C", "A"}, {2, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        auto sorted = SortByDoubles({"A", "B", "C"}, c.keys);
        EXPECT_EQ(sorted, c.expected);
        EXPECT_EQ(std::vector<double>(PowerSort::PowVec.begin(), PowerSort::PowVec.begin() + 3), c.keysAfter);
    }
}

TEST_F(PowerSortTest, TieOrderOfALongerListFollowsTheProcedure) {
    // Equal keys do not keep their order: the exchanges with greater keys carry them along.
    auto sorted = SortByDoubles({"a", "b", "c", "d", "e", "f"}, {1, 5, 1, 5, 9, 1});
    EXPECT_EQ(sorted, (std::vector<std::string>{"e", "d", "b", "a", "c", "f"}));
}

TEST_F(PowerSortTest, ShortRangesAndLeadingParts) {
    EXPECT_EQ(SortByDoubles({"A", "B", "C"}, {1, 3, 2}, 0), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(SortByDoubles({"A", "B", "C"}, {1, 3, 2}, 1), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(SortByDoubles({"A", "B", "C"}, {1, 3, 9}, 2), (std::vector<std::string>{"B", "A", "C"}));
    std::vector<int> empty;
    EXPECT_TRUE(PowerSort::GetSortedVec(empty, 0, -1).empty());
}

TEST_F(PowerSortTest, RangesPastTheListOrKeysAreRefusedUntouched) {
    std::vector<int> items{1, 2, 3};
    PowerSort::Reset(3);
    PowerSort::PowVec[2] = 5;
    EXPECT_THROW(PowerSort::GetSortedVec(items, 1, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(PowerSort::GetSortedVec(items, -1, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(PowerSort::GetSortedVec(items, 0, -2), ArgumentOutOfRangeException);
    std::vector<int> longer{1, 2, 3, 4};
    EXPECT_THROW(PowerSort::GetSortedVec(longer, 0, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(longer, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_THROW(PowerSort::Reset(-1), ArgumentOutOfRangeException);
}

TEST_F(PowerSortTest, PowValueKeysCompareFieldByField) {
    PowerSort::PowValue hi, lo, same;
    hi.Set(1, 0, 0, 0, 0);
    lo.Set(0, 9, 9, 9, 9);
    same.Set(1, 0, 0, 0, 0);
    EXPECT_TRUE(hi.More(lo));
    EXPECT_FALSE(lo.More(hi));
    EXPECT_FALSE(hi.More(same));
    same.pow4 = 0.5;
    EXPECT_TRUE(same.More(hi));

    std::vector<std::string> items{"lo", "hi", "mid"};
    PowerSort::Reset(3);
    PowerSort::PowValueVec[0].Set(0, 9, 9, 9, 9);
    PowerSort::PowValueVec[1].Set(1, 0, 0, 0, 0);
    PowerSort::PowValueVec[2].Set(0, 9, 9, 9, 10);
    PowerSort::GetSortedVecFromPowValue(items, 0, -1);
    EXPECT_EQ(items, (std::vector<std::string>{"hi", "mid", "lo"}));
    EXPECT_EQ(PowerSort::PowValueVec[0].pow0, 1);
    EXPECT_EQ(PowerSort::PowValueVec[1].pow4, 10);
}

TEST_F(PowerSortTest, ResetZeroesOnlyTheLeadingEntries) {
    PowerSort::Reset(5);
    for (int i = 0; i < 5; ++i) {
        PowerSort::PowVec[i] = i + 1;
        PowerSort::PowValueVec[i].Set(i + 1, 1, 1, 1, 1);
    }
    PowerSort::Reset(3);
    EXPECT_EQ(PowerSort::PowLen, 3);
    EXPECT_EQ(PowerSort::PowVec, (std::vector<double>{0, 0, 0, 4, 5}));
    EXPECT_EQ(PowerSort::PowValueVec[2].pow0, 0);
    EXPECT_EQ(PowerSort::PowValueVec[2].pow4, 0);
    EXPECT_EQ(PowerSort::PowValueVec[3].pow0, 4);
}

TEST_F(PowerSortTest, PushNextPowAppendsAtTheCount) {
    PowerSort::Reset(2);
    PowerSort::PushNextPow(7);
    PowerSort::PushNextPow(8);
    EXPECT_EQ(PowerSort::PowLen, 4);
    EXPECT_EQ(PowerSort::PowVec, (std::vector<double>{0, 0, 7, 8}));
    EXPECT_EQ(PowerSort::GetPowUnit(3), 1000.0);
    EXPECT_DOUBLE_EQ(PowerSort::GetPowUnit(-2), 0.01);
}

}  // namespace
}  // namespace tez
