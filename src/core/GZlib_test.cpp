/*
 * Tests the zlib calls on arrays, ranges and streams, using the zlib library itself as an
 * independent reader and writer. Helpers build repeatable input and highly compressible streams
 * for the size limit. Several tests read or change GZlib's static state, so their expectations
 * depend on the values in force when they begin.
 */
#include "core/GZlib.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace tez {
namespace {

using Bytes = std::vector<uint8_t>;

// The i / 251 term shifts the sequence by one every 251 bytes, so it does not simply repeat every
// 256 and displaced blocks show up in a comparison.
Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return b;
}

Bytes FromText(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// A zlib stream of n zero bytes, deflated piecewise so the test never holds the inflated data.
Bytes ZerosStream(std::size_t n) {
    // Zeroed allocator fields make zlib use its default allocation functions.
    z_stream zs{};
    deflateInit(&zs, Z_BEST_SPEED);
    const Bytes zeros(64 * 1024, 0);
    Bytes out;
    uint8_t buf[16 * 1024];
    std::size_t left = n;
    int flush = Z_NO_FLUSH;
    // Runs at least once, so n = 0 still reaches Z_FINISH and gives a complete, empty stream.
    do {
        const std::size_t piece = std::min(left, zeros.size());
        left -= piece;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // The same block of zeros is fed again for every piece. The cast is for zlib's non-const
        // input pointer; deflate does not write through it.
        zs.next_in = const_cast<Bytef*>(zeros.data());
        zs.avail_in = static_cast<uInt>(piece);
        // A full output buffer means deflate may have more to deliver. Space left over means it
        // has taken this piece and, with Z_FINISH, has written the trailer.
        do {
            zs.next_out = buf;
            zs.avail_out = sizeof buf;
            deflate(&zs, flush);
            out.insert(out.end(), buf, buf + (sizeof buf - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

TEST(GZlibTest, RoundTrips) {
    const Bytes cases[] = {Bytes{}, FromText("a"), FromText("{\"cmd\":\"s2c_x\",\"v\":\"刘备\"}"),
                           Pattern(100000)};
    for (const Bytes& input : cases) {
        SCOPED_TRACE(input.size());
        const Bytes packed = GZlib::CompressBytes(input);
        // Two header bytes and the four-byte Adler-32 checksum are present even for empty input.
        ASSERT_GE(packed.size(), 6u);
        EXPECT_EQ(packed[0], 0x78);  // zlib header
        EXPECT_EQ(GZlib::DeCompressBytes1(packed), input);
        int nowLen = -1;
        const auto unpacked =
            GZlib::DeCompressBytes(packed, static_cast<int>(packed.size()), nowLen, 0, false);
        ASSERT_TRUE(unpacked);
        EXPECT_EQ(*unpacked, input);
        EXPECT_EQ(nowLen, static_cast<int>(input.size()));
        // Any standard inflater reads it.
        uLongf outLen = static_cast<uLongf>(input.size());
        // The extra byte gives the empty case a real buffer, while outLen still states the exact
        // size expected.
        Bytes viaZlib(input.size() + 1);
        ASSERT_EQ(uncompress(viaZlib.data(), &outLen, packed.data(), static_cast<uLong>(packed.size())),
                  Z_OK);
        EXPECT_EQ(outLen, input.size());
    }
}

TEST(GZlibTest, ReadsOnlyTheGivenRange) {
    const Bytes input = FromText("range of bytes");
    const Bytes packed = GZlib::CompressBytes(input);
    // Puts 5 bytes before the stream and 3 after it, so reading from the wrong offset would meet
    // filler instead of the zlib header.
    Bytes framed(5 + packed.size() + 3, 9);
    std::copy(packed.begin(), packed.end(), framed.begin() + 5);
    int nowLen = 0;
    auto out = GZlib::DeCompressBytes(framed, static_cast<int>(packed.size()), nowLen, 5, false);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, input);

    struct Range {
        int start;
        int len;
    };
    const int size = static_cast<int>(framed.size());
    // In order: negative start, negative length, one byte wanted at the very end, one byte more
    // than the size - 5 available, and a start beyond the end with nothing wanted.
    for (const Range r :
         {Range{-1, 3}, Range{0, -1}, Range{size, 1}, Range{5, size - 4}, Range{size + 1, 0}}) {
        SCOPED_TRACE(std::to_string(r.start) + "+" + std::to_string(r.len));
        EXPECT_THROW(GZlib::DeCompressBytes(framed, r.len, nowLen, r.start, false), ArgumentException);
    }
}

TEST(GZlibTest, SharedBufferGrowsAndIsReused) {
    ASSERT_TRUE(GZlib::outputBytes);
    EXPECT_EQ(GZlib::outputBytes->size(), 1280000u);
    const Bytes big = Pattern(2000000);
    const Bytes packedBig = GZlib::CompressBytes(big);
    // Takes a share of the initial array before the large result makes GZlib replace it.
    auto before = GZlib::outputBytes.Get();
    int nowLen = 0;
    // 2000000 bytes exceed the initial 1280000, so this call has to grow the buffer.
    auto shared = GZlib::DeCompressBytes(packedBig, static_cast<int>(packedBig.size()), nowLen, 0, true);
    EXPECT_EQ(nowLen, 2000000);
    EXPECT_EQ(shared, GZlib::outputBytes);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->size(), 2000000u);
    EXPECT_EQ(GZlib::maxLen, 2000000);
    EXPECT_EQ(*shared, big);
    EXPECT_EQ(before->size(), 1280000u);  // the old array stays valid for whoever holds it

    const Bytes small = FromText("ten bytes!");
    const Bytes packedSmall = GZlib::CompressBytes(small);
    auto again = GZlib::DeCompressBytes(packedSmall, static_cast<int>(packedSmall.size()), nowLen, 0, true);
    EXPECT_EQ(again, shared);  // the same array, not shrunk
    EXPECT_EQ(nowLen, 10);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->size(), 2000000u);
    EXPECT_EQ(Bytes(again->begin(), again->begin() + 10), small);
    // Pattern gives 70 at index 10, the first position the ten-byte result does not overwrite.
    EXPECT_EQ((*again)[10], big[10]);  // later bytes are left from the earlier call
}

TEST(GZlibTest, BadDataFailsClearly) {
    const Bytes packed = GZlib::CompressBytes(Pattern(5000));
    Bytes flipped = packed;
    if (!flipped.empty()) flipped.back() ^= 0xFF;  // Adler-32 trailer
    Bytes badHeader = packed;
    // The low four bits name the compression method; 2 is not deflate, which is 8.
    badHeader[0] = 0x12;
    struct Case {
        const char* what;
        Bytes data;
    };
    // Empty input has to fail too: it lacks even a header, unlike the compressed form of an empty
    // array.
    const Case cases[] = {
        {"empty", {}},
        {"truncated", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2))},
        {"checksum", flipped},
        {"header", badHeader},
        {"text", FromText("not compressed at all")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(GZlib::DeCompressBytes1(c.data), InvalidDataException);
        int nowLen = 0;
        EXPECT_THROW(GZlib::DeCompressBytes(c.data, static_cast<int>(c.data.size()), nowLen, 0, true),
                     InvalidDataException);
    }
    // The failed calls asked for the shared buffer and must not have grown it. This expects the
    // initial size, although another test grows the buffer to 2000000, so the state has to be back
    // at its start values when this test begins.
    EXPECT_EQ(GZlib::maxLen, 1280000);
}

TEST(GZlibTest, InflatedSizeIsCapped) {
    GZlib::maxInflatedLen = 1000;
    // The limit is inclusive: 1000 bytes pass and 1001 do not.
    EXPECT_EQ(GZlib::DeCompressBytes1(ZerosStream(1000)).size(), 1000u);
    // Caught by hand because the message is checked as well; it must quote the limit in force.
    try {
        GZlib::DeCompressBytes1(ZerosStream(1001));
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "The zlib data inflates to more than the limit of 1000 bytes.");
    }
    std::stringstream source(std::ios::in | std::ios::out | std::ios::binary);
    const Bytes over = ZerosStream(5000);
    source.write(reinterpret_cast<const char*>(over.data()), static_cast<std::streamsize>(over.size()));
    EXPECT_THROW(GZlib::DeCompressStream(source), InvalidDataException);

    // The default cap stops a small bomb before it takes the memory it asks for.
    GZlib::maxInflatedLen = GZlib::DEFAULT_MAX_INFLATED_LEN;
    // One byte above the default limit of 67108864, while the compressed form stays below a
    // million bytes.
    const Bytes bomb = ZerosStream(static_cast<std::size_t>(GZlib::DEFAULT_MAX_INFLATED_LEN) + 1);
    EXPECT_LT(bomb.size(), 1000000u);
    int nowLen = 0;
    EXPECT_THROW(GZlib::DeCompressBytes(bomb, static_cast<int>(bomb.size()), nowLen, 0, true),
                 InvalidDataException);
    // The result was refused before DeCompressBytes reached the step that enlarges the shared
    // buffer.
    EXPECT_EQ(GZlib::maxLen, 1280000);
}

TEST(GZlibTest, Streams) {
    const std::string text = "stream of text, stream of text, stream of text";
    std::stringstream source(text);
    // Consumes the leading "s", which is why the round trip is compared with text.substr(1).
    source.get();  // only the remaining bytes count
    std::stringstream packed = GZlib::CompressStream(source);
    EXPECT_EQ(packed.tellg(), packed.tellp());  // positioned at its end
    // Without this the next call would start at the end and find no bytes to inflate.
    packed.seekg(0);
    std::stringstream unpacked = GZlib::DeCompressStream1(packed);
    // str() returns the whole content whatever the read position, so no rewind is needed here.
    EXPECT_EQ(unpacked.str(), text.substr(1));

    // Longer than two copy buffers and not a multiple of their size, so the last chunk is a
    // partial one.
    std::stringstream in(std::string(10000, 'x')), out;
    GZlib::CopyStream(in, out);
    EXPECT_EQ(out.str(), std::string(10000, 'x'));
}

}  // namespace
}  // namespace tez
