/*
 * Checks that descriptions are looked up by type as well as value, and that a second text for the
 * same value is refused.
 */
#include "core/EnumService.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

enum class Quality { White = 1, Green = 2, Gold = 5 };
enum class Other { White = 1 };

class EnumServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Gold stays out of the table so that the test has a declared value without a description.
        EnumService::RegisterDescriptions<Quality>({{Quality::White, "白"}, {Quality::Green, "绿"}});
    }
};

TEST_F(EnumServiceTest, DescriptionsAreKeptPerEnumeration) {
    EXPECT_EQ(EnumService::GetDescription(Quality::White), "白");
    EXPECT_EQ(EnumService::GetDescription(Quality::Green), "绿");
    EXPECT_EQ(EnumService::GetDescription(Quality::Gold), "");
    // Same number as Quality::White, so a text here would mean the type is missing from the key.
    EXPECT_EQ(EnumService::GetDescription(Other::White), "");
    EXPECT_THROW(EnumService::RegisterDescriptions<Quality>({{Quality::White, "again"}}),
                 InvalidOperationException);
}

}  // namespace
}  // namespace tez
