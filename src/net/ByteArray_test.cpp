/*
 * Checks the compressed JSON string in both directions, the errors for bad input, the inflate cap
 * and the byte-level writes. The static calls work on one shared buffer and the cap is a global of
 * GZlib, so a test that lowers the cap has to put it back for those that run after it.
 */
#include "net/ByteArray.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "core/Base64.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"
#include "core/json/JsonMapper.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

TEST(ByteArray, CompressStringOfEmptyObjectIsTheKnownText) {
    // The JSON overload and the text overload must give the same string, since the first only
    // serializes and calls the second.
    EXPECT_EQ(ByteArray::GetCompressString(JsonMapper::ToObject("{}")), "eJyrrgUAAXUA+Q==");
    EXPECT_EQ(ByteArray::GetCompressString(std::string_view("{}")), "eJyrrgUAAXUA+Q==");
}

TEST(ByteArray, CompressJsonReadsBackWhatWasWritten) {
    const char* cases[] = {
        R"({})",
        R"([])",
        R"({"a":1,"b":[1,2,{"c":"x"}],"d":null,"e":true,"f":1.5})",
        R"({"name":"诸葛亮","text":"天下三分，😀"})",
        R"({"big":3000000000,"neg":-7})",
    };
    // The result is compared with the input character for character, so a new case must be written
    // just as ToJson writes it: no spaces between tokens.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        JsonData back = ByteArray::GetCompressJson(ByteArray::GetCompressString(JsonMapper::ToObject(text)));
        EXPECT_EQ(back.ToJson(), text);
    }
}

TEST(ByteArray, ReadsStreamsOfAnotherZlibLevel) {
    const std::string text = R"({"k":"值","n":[1,2,3]})";
    for (int level : {1, 9}) {
        SCOPED_TRACE(level);
        // compress2 reads len as the room in out and sets it to the size written; out is cut to
        // that size before it is encoded.
        uLongf len = compressBound(text.size());
        std::vector<uint8_t> out(len);
        ASSERT_EQ(
            compress2(out.data(), &len, reinterpret_cast<const Bytef*>(text.data()), text.size(), level),
            Z_OK);
        out.resize(len);
        EXPECT_EQ(ByteArray::GetCompressJson(Base64::Encode(out)).ToJson(), text);
    }
}

TEST(ByteArray, BadInputRaisesAndLeavesTheSharedBufferUsable) {
    // The three bad inputs fail at successive stages: Base64 decoding, inflating, JSON parsing.
    // The valid call after them shows that the shared buffer still works.
    EXPECT_THROW(ByteArray::GetCompressJson("not base64!"), FormatException);
    EXPECT_THROW(ByteArray::GetCompressJson(Base64::Encode(std::vector<uint8_t>{1, 2, 3, 4})),
                 InvalidDataException);
    EXPECT_ANY_THROW(ByteArray::GetCompressJson(ByteArray::GetCompressString(std::string_view("{\"a\":"))));
    EXPECT_EQ(
        ByteArray::GetCompressJson(ByteArray::GetCompressString(std::string_view("{\"a\":2}"))).ToJson(),
        "{\"a\":2}");
}

TEST(ByteArray, InflateIsCapped) {
    // The text inflates to 5002 bytes, past this cap. EXPECT_THROW lets the test go on after a
    // failed check, so the line restoring the cap is still reached.
    GZlib::maxInflatedLen = 1000;
    std::string big(5000, ' ');
    big = "[" + big + "]";
    const std::string packed = ByteArray::GetCompressString(big);
    EXPECT_THROW(ByteArray::GetCompressJson(packed), InvalidDataException);
    GZlib::maxInflatedLen = GZlib::DEFAULT_MAX_INFLATED_LEN;
    // The same packed string now inflates, and an array holding only spaces has no elements.
    EXPECT_EQ(ByteArray::GetCompressJson(packed).Count(), 0);
}

TEST(ByteArray, WritesAppendAndCompressRoundTrips) {
    ByteArray a;
    a.writeInt(1);
    EXPECT_EQ(a.buffer, (ByteArray::Bytes{0, 0, 0, 1}));
    a.writeInt(-2);
    EXPECT_EQ(a.buffer, (ByteArray::Bytes{0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE}));

    ByteArray b;
    // Offset 2 and count 3 pick 7, 6, 5 out of the six bytes.
    b.writeBytes(ByteArray::Bytes{9, 8, 7, 6, 5, 4}, 2, 3);
    EXPECT_EQ(b.buffer, (ByteArray::Bytes{7, 6, 5}));
    EXPECT_THROW(b.writeBytes(ByteArray::Bytes{1, 2}, 1, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(b.writeBytes(ByteArray::Bytes{1, 2}, -1, 1), ArgumentOutOfRangeException);
    EXPECT_EQ(b.buffer, (ByteArray::Bytes{7, 6, 5}));

    // A position other than 0 makes the reset by compress visible.
    b._position = 2;
    b.compress();
    EXPECT_EQ(b._position, 0);
    ASSERT_GE(b.buffer.size(), 2u);
    // 78 9C is the zlib header for a 32 KB window at the default level.
    EXPECT_EQ(b.buffer[0], 0x78);
    EXPECT_EQ(b.buffer[1], 0x9C);
    b.uncompress();
    EXPECT_EQ(b.buffer, (ByteArray::Bytes{7, 6, 5}));
}

}  // namespace
}  // namespace tez
