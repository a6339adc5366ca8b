/*
 * Checks that shift counts wrap at the operand's width and that the bitwise operations work on all
 * 64 bits.
 */
#include "core/ByteUtils.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(ByteUtils, ShiftsTakeTheCountModuloTheWidth) {
    EXPECT_EQ(ByteUtils::RIGHT(-8, 1), -4);
    // 65 mod 64 is 1, so this equals the shift above.
    EXPECT_EQ(ByteUtils::RIGHT(-8, 65), -4);
    EXPECT_EQ(ByteUtils::LEFT(1, 65), 2);
    EXPECT_EQ(ByteUtils::LEFT(1, 63), INT64_MIN);
    EXPECT_EQ(ByteUtils::LEFT(-1, 4), -16);
    EXPECT_EQ(ByteUtils::IntRight(0x80000000u, 31), 1u);
    // A count of 32 wraps to 0 and leaves the value unchanged.
    EXPECT_EQ(ByteUtils::IntRight(0x80000000u, 32), 0x80000000u);
    EXPECT_EQ(ByteUtils::IntLeft(1u, 33), 2u);
}

TEST(ByteUtils, BitwiseOperations) {
    EXPECT_EQ(ByteUtils::OR(0x0F00000000LL, 0xF0), 0x0F000000F0LL);
    EXPECT_EQ(ByteUtils::AND(-1, 0x1234567890LL), 0x1234567890LL);
    EXPECT_EQ(ByteUtils::XOR(0xFF, 0x0F), 0xF0);
    EXPECT_EQ(ByteUtils::NOT(0), -1);
}

}  // namespace
}  // namespace tez
