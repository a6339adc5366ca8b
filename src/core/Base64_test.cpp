/*
 * Runs known pairs of plain and encoded text through both directions, then feeds the decoder
 * malformed texts.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"

namespace tez {
namespace {

TEST(Base64, Rfc4648Vectors) {
    // The last case contains a zero byte, so its string is built with an explicit length.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\0", 3), "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(encoded);
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
}

TEST(Base64, MalformedTextRaises) {
    // "Zg=" fails on length, "====" on too much padding, and "Zg=a" on a "=" that is not at the
    // end.
    for (const char* bad : {"Zg=", "Zm9vY", "Zg=a", "Z===", "Zm9v!A==", "====", "Zg==Zg=="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Base64::Decode(bad), FormatException);
    }
}

}  // namespace
}  // namespace tez
