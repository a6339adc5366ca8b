/*
 * Checks the ordering, keyed look-up, pooling and disposal of a DataDictionary, with IntDicCls
 * nodes as children. The pool is shared by the whole class and its length is compared with fixed
 * numbers, so the pool tests need it empty at their start.
 */
#include "roledata/DataDictionary.h"

#include <gtest/gtest.h>

#include "roledata/IntDicCls.h"

namespace tez::test {
namespace {

class DataDictionaryTest : public ::testing::Test {
  protected:
    // Returns a running node, so that finding it not running later proves it was disposed.
    static std::shared_ptr<IntDicCls> Started() {
        auto node = std::make_shared<IntDicCls>();
        node->Init();
        return node;
    }
    // Spells out the order and marks an entry that has no child, so a map of b and a childless c
    // reads "b c(none) ".
    static std::string Keys(const DataDictionary& map) {
        std::string keys;
        for (const auto& [key, child] : map) keys += key + (child ? " " : "(none) ");
        return keys;
    }
};

TEST_F(DataDictionaryTest, KeepsInsertionOrderWithKeyedLookUp) {
    DataDictionary map;
    const auto a = Started();
    map.Set("b", Started());
    map.Set("a", a);
    map.Set("c", nullptr);
    map.Set("b", Started());  // in place
    EXPECT_EQ(Keys(map), "b a c(none) ");
    EXPECT_EQ(map.Get("a"), a);
    EXPECT_EQ(map.Get<IntDicCls>("a"), a);
    EXPECT_EQ(map.Get("zz"), nullptr);
    EXPECT_TRUE(map.ContainsKey("c"));
    // Get gives null both for a missing key and for a key without a child; ContainsKey tells the
    // two apart.
    EXPECT_EQ(map.Get("c"), nullptr);

    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    map.Set("b", Started());  // a removed key comes back at the end
    EXPECT_EQ(Keys(map), "a c(none) b ");
    EXPECT_EQ(map.Count(), 3);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.ContainsKey("a"));
}

TEST_F(DataDictionaryTest, PoolRoundTrip) {
    const auto first = DataDictionary::GetObject();
    EXPECT_TRUE(first->running);
    EXPECT_EQ(DataDictionary::rtnObj, first);
    const auto child = Started();
    first->Set("x", child);
    first->Set("gone", nullptr);
    first->clientCheckIndex = 4;
    first->dataKey = "ints";

    DataDictionary::DisObject(first);
    EXPECT_FALSE(first->running);
    EXPECT_FALSE(child->running);
    EXPECT_EQ(first->Count(), 0);
    EXPECT_EQ(first->clientCheckIndex, 0);
    EXPECT_EQ(DataDictionary::objCacheLen, 1);

    const auto again = DataDictionary::GetObject();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->running);
    EXPECT_EQ(again->Count(), 0);
    EXPECT_EQ(again->clientCheckIndex, 0);
    EXPECT_EQ(DataDictionary::objCacheLen, 0);
    // first is still held here, so a new map cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(DataDictionary::GetObject(), first);  // the pool is empty: a new map
}

TEST_F(DataDictionaryTest, AMapGivenBackTwiceIsPooledOnce) {
    const auto map = DataDictionary::GetObject();
    DataDictionary::DisObject(map);
    DataDictionary::DisObject(map);
    DataDictionary::DisObject(nullptr);
    EXPECT_EQ(DataDictionary::objCacheLen, 1);
    EXPECT_EQ(DataDictionary::GetObject(), map);
    EXPECT_NE(DataDictionary::GetObject(), map);  // it had one place in the pool, not two

    // A map that never came from the pool and never started is not taken in either.
    DataDictionary::DisObject(std::make_shared<DataDictionary>());
    EXPECT_EQ(DataDictionary::objCacheLen, 0);
}

TEST_F(DataDictionaryTest, DisposeWalksTheKeysBackwards) {
    DataDictionary map;
    map.Init();
    for (const char* key : {"a", "b", "c"}) {
        auto child = Started();
        child->dataKey = key;
        map.Set(key, child);
    }
    map.Set("none", nullptr);  // skipped, not handed to the disposer
    std::string order;
    map.Dispose([&order](const std::shared_ptr<DataBase>& child) {
        order += child->dataKey;
        // With a disposer given, the map does not call the child's own Dispose, so the disposer
        // has to.
        child->Dispose();
    });
    // The keys a, b, c, none are walked from the end: none has no child, then c, b and a are
    // appended.
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(map.Count(), 0);

    // Not running: the children stay.
    DataDictionary idle;
    idle.Set("a", Started());
    idle.Dispose();
    EXPECT_EQ(idle.Count(), 1);
    EXPECT_TRUE(idle.Get("a")->running);
}

}  // namespace
}  // namespace tez::test
