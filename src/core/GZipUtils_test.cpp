/*
 * Tests gzip compression through both the byte and the Base64 text calls, then the exceptions for
 * unusable input and for output above the shared limit.
 */
#include "core/GZipUtils.h"

#include <gtest/gtest.h>

#include "core/GZlib.h"

namespace tez {
namespace {

TEST(GZipUtilsTest, TextRoundTrips) {
    // The cases cover no input at all, multi-byte UTF-8 and a long run that compresses well.
    for (const std::string& text :
         std::vector<std::string>{"", "hello", "刘备、关羽、张飞 — 桃园结义 😀", std::string(20000, 'z')}) {
        SCOPED_TRACE(text.substr(0, 20));
        const std::string packed = GZipUtils::CompressString(text);
        EXPECT_EQ(GZipUtils::DecompressString(packed), text);
        const std::vector<uint8_t> raw(text.begin(), text.end());
        const std::vector<uint8_t> member = GZipUtils::Compress(raw);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even for empty data.
        ASSERT_GE(member.size(), 18u);
        EXPECT_EQ(member[0], 0x1F);  // gzip magic
        EXPECT_EQ(member[1], 0x8B);
        EXPECT_EQ(GZipUtils::Decompress(member), raw);
    }
    // A known member written by another gzip writer: "hi\n".
    const std::string known = "H4sIAAAAAAAAA8vI5AIAenpv7QMAAAA=";
    EXPECT_EQ(GZipUtils::DecompressString(known), "hi\n");
}

TEST(GZipUtilsTest, BadInputFailsClearly) {
    EXPECT_THROW(GZipUtils::DecompressString("not base64!"), FormatException);
    EXPECT_THROW(GZipUtils::DecompressString("aGVsbG8="), InvalidDataException);  // Base64, not gzip
    auto member = GZipUtils::Compress(std::vector<uint8_t>(100, 'a'));
    // Cuts off the length field that ends the trailer; the deflated data itself is still complete.
    member.resize(member.size() - 4);
    EXPECT_THROW(GZipUtils::Decompress(member), InvalidDataException);
    // One byte over the limit is enough to fail: 51 against 50.
    GZlib::maxInflatedLen = 50;
    EXPECT_THROW(GZipUtils::Decompress(GZipUtils::Compress(std::vector<uint8_t>(51, 'a'))),
                 InvalidDataException);
}

}  // namespace
}  // namespace tez
