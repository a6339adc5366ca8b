#include "core/HashUtils.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

TEST(HashUtils, ToCRC16SwapsTheModbusBytes) {
    struct Case {
        const char* text;
        int crc;
    } cases[] = {
        {"123456789", 14155},  // check value 0x4B37, bytes swapped
        {"abc", 18775},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HashUtils::ToCRC16(c.text), c.crc);
    }
}

TEST(HashUtils, CRC16GivesHighByteFirstAndZeroForNoBytes) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(HashUtils::CRC16(digits), (std::array<uint8_t, 2>{0x4B, 0x37}));
    EXPECT_EQ(HashUtils::CRC16({}), (std::array<uint8_t, 2>{0, 0}));
}

TEST(HashUtils, ToUrlCRCJoinsStrippedAndWholeTexts) {
    EXPECT_EQ(HashUtils::ToUrlCRC("a/b.c"), "18775" + std::to_string(HashUtils::ToCRC16("a/b.c")));
    EXPECT_EQ(HashUtils::ToUrlCRC("a/b.c"), "1877527979");
    EXPECT_EQ(HashUtils::ToUrlCRC(""), "00");
}

}  // namespace
}  // namespace tez
