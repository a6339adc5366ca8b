/*
 * Checks key counting, pool order and merging through the public pool counters. Paths and counters
 * are static and shared by the tests, so the fixture clears them after each one, and every test
 * starts with an empty pool.
 */
#include "core/json/StpKeys.h"

#include <gtest/gtest.h>

namespace TezJson {
namespace {

constexpr std::string_view U = StpKeys::UNSET_KEY;

class StpKeysTest : public ::testing::Test {
  protected:
    void TearDown() override { StpKeys::ResetForTests(); }
};

TEST_F(StpKeysTest, LenCountsLeadingKeys) {
    struct Case {
        std::vector<std::string_view> keys;
        int len;
        std::string trace;
    };
    const Case cases[] = {
        {{"a", "b", U}, 2, "[a,b]"},
        {{"a", "", "c", U}, 3, "[a,illegal_undefined,c]"},
        {{U}, 0, "[]"},
        {{"a", U, "c"}, 1, "[a]"},  // keys after the first free slot do not count
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, 9, "[1,2,3,4,5,6,7,8,9]"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> k = c.keys;
        // Short cases are padded with the unset key, because GetKeys is called with all nine
        // arguments.
        k.resize(9, U);
        StpKeys* keys = StpKeys::GetKeys(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8]);
        SCOPED_TRACE(c.trace);
        EXPECT_EQ(keys->Len, c.len);
        EXPECT_EQ(keys->Keys.size(), 9u);
        EXPECT_EQ(keys->TraceKeyList(), c.trace);
        EXPECT_EQ(StpKeys::rtnObj, keys);
        // Giving the path back makes the next case reuse the same object, so keys left over from
        // an earlier case would show up in its trace.
        StpKeys::DisKeys(keys);
    }
}

TEST_F(StpKeysTest, PoolIsLastInFirstOut) {
    StpKeys* a = StpKeys::GetKeys("a");
    StpKeys* b = StpKeys::GetKeys("b");
    EXPECT_NE(a, b);
    // The pool was empty, so both paths were newly made and nothing is free yet.
    EXPECT_EQ(StpKeys::objCacheLen, 0);
    StpKeys::DisKeys(a);
    StpKeys::DisKeys(b);
    EXPECT_EQ(StpKeys::objCacheLen, 2);
    EXPECT_EQ(b->Len, 0);
    EXPECT_EQ(StpKeys::GetKeys("x"), b);  // the most recently returned
    EXPECT_EQ(StpKeys::GetKeys("y"), a);
    EXPECT_EQ(StpKeys::objCacheLen, 0);
    EXPECT_EQ(b->Keys[0], "x");

    StpKeys::DisKeys(nullptr);
    StpKeys::DisKeys(a);
    StpKeys::DisKeys(a);  // returned twice: pooled once, so it is never handed out twice
    EXPECT_EQ(StpKeys::objCacheLen, 1);
    StpKeys::DisKeys(b);
}

TEST_F(StpKeysTest, Merge) {
    StpKeys* first = StpKeys::GetKeys("a", "b");
    StpKeys* second = StpKeys::GetKeys("c");
    StpKeys* merged = StpKeys::Merge(first, second, false);
    EXPECT_EQ(merged->TraceKeyList(), "[a,b,c]");
    // Without disposeChild the inputs stay rented, and the test must return them itself further
    // down.
    EXPECT_EQ(StpKeys::objCacheLen, 0);
    StpKeys::DisKeys(merged);

    // This takes the object just given back by merged, which empties the pool again.
    StpKeys* long0 = StpKeys::GetKeys("1", "2", "3", "4", "5", "6");
    StpKeys* long1 = StpKeys::GetKeys("7", "8", "9", "10", "11");
    // Six keys leave room for three of the five in long1, so 10 and 11 are dropped.
    StpKeys* capped = StpKeys::Merge(long0, long1, true);
    EXPECT_EQ(capped->Len, 9);
    EXPECT_EQ(capped->TraceKeyList(), "[1,2,3,4,5,6,7,8,9]");
    EXPECT_EQ(StpKeys::objCacheLen, 2);  // both inputs given back
    StpKeys::DisKeys(first);
    StpKeys::DisKeys(second);
    StpKeys::DisKeys(capped);
}

}  // namespace
}  // namespace TezJson
