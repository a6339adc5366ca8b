/*
 * Tests the list pools, the random helpers and the clamped reads. The pools are static, so the
 * tests work on shared counters, and the pool tests check those counters as well as the lists. The
 * random tests script the draws, which makes each chosen position predictable. The reads and
 * copies are checked for both plain vectors and JSON arrays.
 */
#include "core/ListUtils.h"

#include "core/json/JsonData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tez {
namespace {

TEST(ListUtilsTest, PoolHandsOutLastGivenBackFirst) {
    auto a = ListUtils::GetIntList();
    auto b = ListUtils::GetIntList();
    a.reserve(100);
    b.reserve(200);
    // The addresses are taken after reserve, which allocates, and before the lists are moved away;
    // equal addresses later prove that the buffers themselves went through the pool.
    const int* bufferA = a.data();
    const int* bufferB = b.data();
    ListUtils::DisIntList(std::move(a));
    ListUtils::DisIntList(std::move(b));
    EXPECT_EQ(ListUtils::IntListLen, 2);
    auto first = ListUtils::GetIntList();
    auto second = ListUtils::GetIntList();
    // List a went to position 0 and b to position 1, so the first take reads position 1.
    EXPECT_EQ(first.data(), bufferB);
    EXPECT_EQ(second.data(), bufferA);
    EXPECT_GE(first.capacity(), 200u);
    EXPECT_EQ(ListUtils::IntListLen, 0);
    // An empty pool makes a new list.
    EXPECT_TRUE(ListUtils::GetIntList().empty());
}

TEST(ListUtilsTest, GivenBackStringListIsEmptyAndReleasesItsStrings) {
    auto list = ListUtils::GetStringList();
    list.assign({"a long string that lives on the heap, not in place", "b"});
    ListUtils::DisStringList(std::move(list));
    auto again = ListUtils::GetStringList();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 2u);
    // Stale slots are overwritten, never grown past what is in use.
    ListUtils::DisStringList(std::move(again));
    // Taking the list lowered only the length and left its slot in the cache, so giving it back
    // reuses slot 0 instead of adding a second.
    EXPECT_EQ(ListUtils::StringListCache.size(), 1u);
    EXPECT_EQ(ListUtils::StringListLen, 1);
}

// Giving a list to the long or float pool must leave the int pool's length alone, and the values
// 1, 2 and 1.5 must be gone when the lists come out again.
TEST(ListUtilsTest, EachElementTypeHasItsOwnPool) {
    ListUtils::DisLongList({1, 2});
    ListUtils::DisFloatList({1.5f});
    EXPECT_EQ(ListUtils::LongListLen, 1);
    EXPECT_EQ(ListUtils::FloatListLen, 1);
    EXPECT_EQ(ListUtils::IntListLen, 0);
    EXPECT_TRUE(ListUtils::GetLongList().empty());
    EXPECT_TRUE(ListUtils::GetFloatList().empty());
}

TEST(ListUtilsTest, RandomPickNeverPassesTheEnd) {
    std::vector<int> list{10, 20, 30};
    struct Case {
        double draw;
        int expected;
    } cases[] = {{0.0, 10}, {0.34, 20}, {0.999, 30}, {1.0 - 0x1.0p-30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        MathUtils::random.ScriptForTests({c.draw});
        EXPECT_EQ(ListUtils::GetRndElement(list), c.expected);
    }
    std::vector<int> empty;
    // The empty check comes before the draw, so no scripted value is needed here.
    EXPECT_THROW(ListUtils::GetRndElement(empty), ArgumentOutOfRangeException);
}

TEST(ListUtilsTest, ShuffleDrawsTwoPositionsPerStep) {
    std::vector<char> none;
    // Five steps per element means no steps, and no draws, for an empty list.
    ListUtils::Shuffle(none);
    EXPECT_TRUE(none.empty());

    std::vector<char> one{'x'};
    // One element takes 5 steps of two draws, hence 10 values; each scales to 1 and is held to
    // position 0.
    MathUtils::random.ScriptForTests(std::vector<double>(10, 1.0 - 0x1.0p-30));
    ListUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<char>{'x'});

    // 10 steps over two elements; draws near 1.0 are held to the last position.
    std::vector<char> two{'a', 'b'};
    std::vector<double> draws;
    draws.insert(draws.end(), {0.0, 1.0 - 0x1.0p-30});                  // exchange 0 and 1
    // 0.7 and 0.9 scale to 1.4 and 1.8, both position 1. Together with the first pair this makes
    // the 20 draws that 10 steps use.
    for (int i = 0; i < 9; ++i) draws.insert(draws.end(), {0.7, 0.9});  // i = j: unchanged
    MathUtils::random.ScriptForTests(draws);
    ListUtils::Shuffle(two);
    EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));

    MathUtils::random.Seed(3);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListUtils::Shuffle(many);
    // The shuffled order itself is not checked, only that the exchanges neither lose nor repeat an
    // element.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// For the empty list, index 0 is clamped down to −1, while −3 is raised to 0 and then fails the
// range check; both ways end in the default 0.
TEST(ListUtilsTest, GetIndexValClampsOrGivesTheDefault) {
    const std::vector<int> arr{1, 2, 3};
    const std::vector<int> empty;
    struct Case {
        const std::vector<int>* list;
        int index;
        bool clamp;
        int expected;
    } cases[] = {
        {&arr, 7, true, 3},  {&arr, 7, false, 0},  {&arr, -1, true, 1},   {&arr, -1, false, 0},
        {&arr, 1, false, 2}, {&empty, 0, true, 0}, {&empty, -3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << (c.clamp ? " clamped" : ""));
        EXPECT_EQ(ListUtils::GetIndexVal(*c.list, c.index, c.clamp), c.expected);
    }
    EXPECT_EQ(ListUtils::GetIndexVal(std::vector<std::string>{"a"}, 4, false), "");
}

TEST(ListUtilsTest, GetStringListCopyBlanksTheReturnListAndCopiesTheSource) {
    const std::vector<std::string> source{"a", "b"};
    std::vector<std::string> old{"x", "y", "z"};
    auto copy = ListUtils::GetStringListCopy(&source, &old);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, source);
    // The old list keeps its three elements, now blank; it is not resized to the two of the
    // source.
    EXPECT_EQ(old, (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(ListUtils::GetStringListCopy(nullptr, nullptr).has_value());
}

TEST(ListUtilsTest, JsonReadsClampOrGiveNull) {
    TezJson::JsonData arr = TezJson::JsonData::NewArray();
    arr.AddString("a");
    arr.AddString("b");
    arr.AddString("c");
    EXPECT_EQ(ListUtils::GetIndexVal(arr, 7, true).ToText(), "c");
    EXPECT_TRUE(ListUtils::GetIndexVal(arr, 7, false).IsNull());
    EXPECT_EQ(ListUtils::GetIndexVal(arr, -2, true).ToText(), "a");
    // Clamping cannot find a position in an empty array, so the result is null despite the flag.
    EXPECT_TRUE(ListUtils::GetIndexVal(TezJson::JsonData::NewArray(), 0, true).IsNull());

    std::vector<std::string> old{"x"};
    auto copy = ListUtils::GetStringListCopyFromJson(arr, &old);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(old, std::vector<std::string>{""});
    EXPECT_FALSE(ListUtils::GetStringListCopyFromJson(TezJson::JsonData(nullptr), nullptr).has_value());
    TezJson::JsonData mixed = TezJson::JsonData::NewArray();
    mixed.AddInt(3);
    // An element must be a string: the number 3 is not converted to text but makes the copy throw.
    EXPECT_THROW(ListUtils::GetStringListCopyFromJson(mixed, nullptr), InvalidCastException);
}

}  // namespace
}  // namespace tez
