#include "battle/engine/ActionList.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

using TezJson::JsonData;

// Copies of the log share their common entries, across its blocks, and each grows on its own.
TEST(ActionList, CopiesShareTheirCommonEntries) {
    const auto entry = [](int i) {
        JsonData e = JsonData::NewObject();
        e.SetInt("i", i);
        return e;
    };
    ActionList log;
    for (int i = 0; i < 100; ++i) log.push_back(entry(i));
    ActionList copy = log;
    for (int i = 100; i < 200; ++i) log.push_back(entry(i));
    for (int i = 0; i < 30; ++i) copy.push_back(entry(-i));
    ASSERT_EQ(log.size(), 200u);
    ASSERT_EQ(copy.size(), 130u);
    int i = 0;
    for (const JsonData& e : log) EXPECT_EQ(e["i"].ToInt(), i++);
    for (size_t k = 0; k < 100; ++k) EXPECT_EQ(copy[k], log[k]);
    EXPECT_EQ(copy.back()["i"].ToInt(), -29);
    EXPECT_EQ(copy[100]["i"].ToInt(), 0);
    EXPECT_NE(copy[100], log[100]);
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(log.size(), 200u);
}

}  // namespace
}  // namespace tez
