/*
 * Pins the command catalogue: its size, the entries at a few fixed positions, and the direction
 * prefix that each name starts with.
 */
#include "net/CmdType.h"

#include <gtest/gtest.h>

#include <set>

namespace tez {
namespace {

TEST(CmdType, TheCatalogueInItsOrder) {
    const auto all = CmdType::All();
    ASSERT_EQ(all.size(), 315u);
    EXPECT_EQ(all.front(), "c2s_debug");
    EXPECT_EQ(all[3], CmdType::c2s_heart);
    EXPECT_EQ(all[6], "s2c_role_id_login");
    EXPECT_EQ(all.back(), "s2c_trick");
    // A set drops duplicates, so equal sizes prove that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), all.size());
    for (std::string_view name : all) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(name.starts_with("c2s_") || name.starts_with("s2c_") || name.starts_with("s2s_"));
    }
}

}  // namespace
}  // namespace tez
