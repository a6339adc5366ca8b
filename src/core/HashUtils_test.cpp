/*
 * Checks the CRC keys and the digests against fixed expected values. The same inputs recur on
 * purpose: "123456789" is seen both as raw bytes and as the combined integer, and "abc" is both a
 * CRC case and the stripped half of a URL key. Empty input is covered for each function.
 */
#include "core/HashUtils.h"

#include <gtest/gtest.h>

namespace tez {
namespace {

// For "123456789" the bytes 0x4B and 0x37 combine as 75 + 256 × 55 = 14155.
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
    // Stripping leaves "abc", hence 18775; the other half, 27979, covers all five characters.
    EXPECT_EQ(HashUtils::ToUrlCRC("a/b.c"), "1877527979");
    // Both halves are 0 for empty text, so the key is two zeros and not an empty string.
    EXPECT_EQ(HashUtils::ToUrlCRC(""), "00");
}

TEST(HashUtils, DigestsInLowerCaseHexadecimal) {
    struct Case {
        const char* text;
        const char* sha256;
        const char* md5;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HashUtils::Sha256Hex(c.text), c.sha256);
        EXPECT_EQ(HashUtils::Md5Hex(c.text), c.md5);
    }
    // The two URLs that the CRC keys give one name get two.
    EXPECT_NE(HashUtils::Sha256Hex("http://a/1.png"), HashUtils::Sha256Hex("http://a/2.png"));
}

}  // namespace
}  // namespace tez
