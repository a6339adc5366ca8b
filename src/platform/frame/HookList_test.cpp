#include "platform/frame/HookList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tez::platform {
namespace {

TEST(HookList, HooksOwnTheirCallbacks) {
    auto list = std::make_unique<HookList<int>>("test hook");
    std::vector<int> seen;
    Hook a = list->Add([&](int v) { seen.push_back(v); });
    Hook b = list->Add([&](int v) { seen.push_back(v * 10); });
    EXPECT_EQ(list->Count(), 2u);

    // Moving keeps the registration; the moved-from hook owns nothing.
    Hook moved = std::move(a);
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(moved.Active());
    list->Call(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));

    b = Hook();
    EXPECT_EQ(list->Count(), 1u);

    // A callback may drop the last hook of its own list while it runs.
    std::optional<Hook> self;
    self.emplace(list->Add([&](int) { self.reset(); }));
    list->Call(2);
    EXPECT_FALSE(self.has_value());
    EXPECT_EQ(list->Count(), 1u);

    // Hooks that outlive their list remove nothing.
    list.reset();
    EXPECT_FALSE(moved.Active());
    moved.Reset();
}

}  // namespace
}  // namespace tez::platform
