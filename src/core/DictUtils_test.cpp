/*
 * Checks that key lists come out in the right order, that a given list is overwritten in its own
 * storage, and that rented lists come from and return to the pool. Buffer addresses serve as the
 * proof of reuse.
 */
#include "core/DictUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tez {
namespace {

using TezJson::JsonData;
using List = std::vector<std::string>;

TEST(DictUtilsTest, JsonKeysInInsertionOrderIntoTheSameList) {
    JsonData obj;
    obj.SetInt("zeta", 1);
    obj.SetInt("alpha", 2);
    List list{"o1", "o2", "o3", "o4", "o5"};
    // Five entries shrink to two without reallocating, so the address must stay the same.
    const std::string* storage = list.data();
    List& back = DictUtils::GetKeyList(obj, list);
    EXPECT_EQ(&back, &list);
    EXPECT_EQ(list, (List{"zeta", "alpha"}));
    EXPECT_EQ(list.data(), storage);
    // Growing past the old length appends.
    obj.SetInt("beta", 3);
    obj.SetInt("gamma", 4);
    obj.SetInt("delta", 5);
    obj.SetInt("eps", 6);
    DictUtils::GetKeyListFromJsonData(obj, list);
    EXPECT_EQ(list, (List{"zeta", "alpha", "beta", "gamma", "delta", "eps"}));
    EXPECT_TRUE(DictUtils::GetKeyList(JsonData::NewObject()).empty());
}

TEST(DictUtilsTest, WithoutAListOneIsRentedFromThePool) {
    List pooled;
    // The reserve gives the list a buffer of its own, so its address can be recognised when the
    // list is rented again.
    pooled.reserve(32);
    const std::string* storage = pooled.data();
    ListUtils::DisStringList(std::move(pooled));
    JsonData obj;
    obj.SetInt("k", 1);
    List keys = DictUtils::GetKeyList(obj);
    EXPECT_EQ(keys, List{"k"});
    EXPECT_EQ(keys.data(), storage);
    DictUtils::DisKeyList(std::move(keys));
    // The same list went back, so the pool holds one, not two.
    EXPECT_EQ(ListUtils::StringListLen, 1);
}

TEST(DictUtilsTest, MapKeysInIterationOrder) {
    // std::map iterates in sorted order, so a comes before b despite the initialiser; the third
    // old entry is cut.
    const std::map<std::string, int> ordered{{"b", 2}, {"a", 1}};
    List list{"x", "y", "z"};
    DictUtils::GetKeyList(ordered, list);
    EXPECT_EQ(list, (List{"a", "b"}));
    // One key only, since the iteration order of an unordered_map is unspecified.
    const std::unordered_map<std::string, double> hashed{{"only", 1.0}};
    EXPECT_EQ(DictUtils::GetKeyListFromDict(hashed), List{"only"});
}

}  // namespace
}  // namespace tez
