#include "core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tez {
namespace {

std::vector<std::string> Keys(const InsertionOrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// Iteration follows first insertion: assigning again keeps the place, erasing and adding again
// moves the key to the end, and a look-up of a missing key neither adds nor reorders.
TEST(InsertionOrderedMap, IteratesInTheOrderKeysWereFirstAdded) {
    InsertionOrderedMap<std::string, int> map;
    for (const char* key : {"c", "a", "b"}) map[key] = 1;
    map["a"] = 2;
    map.insert_or_assign("c", 3);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.at("a"), 2);
    EXPECT_EQ(map.find("z"), map.end());
    EXPECT_FALSE(map.contains("z"));
    EXPECT_THROW(map.at("z"), std::out_of_range);
    EXPECT_EQ(map.erase("c"), 1u);
    EXPECT_EQ(map.erase("c"), 0u);
    map["c"] = 4;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.try_emplace("a", 9).second, false);
    EXPECT_EQ(map.at("a"), 2);
    map.erase(map.find("b"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(map.size(), 2u);
    map.clear();
    EXPECT_TRUE(map.empty());
    map["b"] = 1;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace tez
