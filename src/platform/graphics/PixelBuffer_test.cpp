/*
 * Tests that a PixelBuffer stores colours at its format's precision, lays out its bytes as
 * TextureFormat describes, and gives the same answers whether it holds one colour or real bytes.
 * The first two tests run tables of cases: a colour goes in through Set and is compared as read by
 * Get, as returned by Quantise, or as raw bytes. The later ones move a buffer between its two
 * states: Fill makes it one colour, while bytes() and Set make it write its pixels out. The last
 * test pins what happens to coordinates outside the buffer.
 */
#include "platform/graphics/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tez::platform {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares with the few-ulp tolerance of EXPECT_FLOAT_EQ, because the wanted values are quotients
// such as 32 / 63.0f. The checks are not fatal, so one failure still shows the other channels. A
// NaN that came through unchanged would fail, as NaN equals nothing.
void ExpectColor(Color got, Color want) {
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_FLOAT_EQ(got.a, want.a);
}

// What each format keeps of a colour written to it. 8-bit channels round x * 255 to the nearest
// integer, halves to even (0.5 -> 128); 5-6-5 rounds to 31 and 63 steps; the packed float keeps
// 6 (red, green) or 5 (blue) mantissa bits: 0.1 becomes 1.59375 x 2^-4 = 0.099609375.
TEST(PixelBuffer, WritesAreQuantisedToTheFormat) {
    // Worked numbers behind the cases: 0.5 x 63 = 31.5 goes to the even 32 and 0.2 x 31 = 6.2 to
    // 6. The largest packed floats are 2^15 x (1 + 63/64) = 65024 with 6 mantissa bits and 2^15 x
    // (1 + 31/32) = 64512 with 5. The smallest red or green above zero is 2^-14 / 64 = 2^-20, the
    // value the subnormal case writes.
    struct Case {
        const char* name;
        TextureFormat format;
        Color written;
        Color read;
    } cases[] = {
        {"rgba32 rounds halves to even",
         TextureFormat::RGBA32,
         {0.5f, 0.25f, 1, 0.5f},
         {128 / 255.0f, 64 / 255.0f, 1, 128 / 255.0f}},
        {"rgba32 limits to 0..1 and reads NaN as 0",
         TextureFormat::RGBA32,
         {-1, 2, kNaN, 1.5f},
         {0, 1, 0, 1}},
        {"rgb24 has no alpha", TextureFormat::RGB24, {0.2f, 0.4f, 0.6f, 0.1f}, {0.2f, 0.4f, 0.6f, 1}},
        {"rgb565 rounds to its steps",
         TextureFormat::RGB565,
         {1, 0.5f, 0.2f, 0.3f},
         {1, 32 / 63.0f, 6 / 31.0f, 1}},
        {"rgb111110 keeps exact binary values",
         TextureFormat::RGB111110Float,
         {0.5f, 1, 3, 0},
         {0.5f, 1, 3, 1}},
        {"rgb111110 rounds the mantissa",
         TextureFormat::RGB111110Float,
         {0.1f, 0.1f, 0.1f, 1},
         {0.099609375f, 0.099609375f, 0.099609375f, 1}},
        {"rgb111110 keeps values above 1 up to its largest",
         TextureFormat::RGB111110Float,
         {1e9f, 100, 1e9f, 1},
         {65024, 100, 64512, 1}},
        {"rgb111110 has no negatives or NaN",
         TextureFormat::RGB111110Float,
         {-2, kNaN, -0.0f, 1},
         {0, 0, 0, 1}},
        {"rgb111110 keeps numbers below its smallest normal",
         TextureFormat::RGB111110Float,
         {std::ldexp(1.0f, -20), 0, 0, 1},
         {std::ldexp(1.0f, -20), 0, 0, 1}},
        {"rgba64 has 16-bit steps",
         TextureFormat::RGBA64,
         {0.5f, 1, 0, 0.25f},
         {32768 / 65535.0f, 1, 0, 16384 / 65535.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelBuffer pixels(2, 2, c.format);
        // (1, 1) is the last pixel of the 2 x 2 buffer, so a write that spills over or lands at a
        // wrong offset shows at (0, 0), which must still read as all zero bytes.
        pixels.Set(1, 1, c.written);
        ExpectColor(pixels.Get(1, 1), c.read);
        // Quantise has to agree with a real write and read, since callers use it to predict what a
        // buffer will hold.
        ExpectColor(PixelBuffer::Quantise(c.format, c.written), c.read);
        ExpectColor(pixels.Get(0, 0), {0, 0, 0, HasAlpha(c.format) ? 0.0f : 1.0f});
    }
}

// Here the stored bytes are compared, not the colours read back, so an error made alike by writing
// and reading cannot cancel itself out. For example 0.2 x 255 = 51, and a 16-bit alpha of 0.5 is
// 32768 = 0x8000, stored low byte first as 0x00, 0x80.
TEST(PixelBuffer, BytesFollowTheDocumentedLayout) {
    struct Case {
        TextureFormat format;
        Color written;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {TextureFormat::RGBA32, {1, 0, 0.2f, 0.6f}, {255, 0, 51, 153}},
        {TextureFormat::RGB24, {0, 1, 0.2f, 0.5f}, {0, 255, 51}},
        {TextureFormat::RGB565, {1, 0, 0, 1}, {0x00, 0xF8}},
        {TextureFormat::RGB565, {0, 0, 1, 1}, {0x1F, 0x00}},
        // 1.0 is exponent 15, mantissa 0: red 15 << 6 in bits 0-10, blue 15 << 5 in bits 22-31.
        {TextureFormat::RGB111110Float, {1, 0, 0, 1}, {0xC0, 0x03, 0x00, 0x00}},
        {TextureFormat::RGB111110Float, {0, 0, 1, 1}, {0x00, 0x00, 0x00, 0x78}},
        {TextureFormat::RGBA64, {1, 0, 0, 0.5f}, {0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatName(c.format));
        // Two pixels in one row: the write goes to the second, so its bytes must start exactly
        // BytesPerPixel into the buffer.
        PixelBuffer pixels(2, 1, c.format);
        ASSERT_EQ(pixels.bytes().size(), 2u * static_cast<std::size_t>(BytesPerPixel(c.format)));
        pixels.Set(1, 0, c.written);
        const std::vector<uint8_t> second(pixels.bytes().begin() + BytesPerPixel(c.format),
                                          pixels.bytes().end());
        EXPECT_EQ(second, c.bytes);
    }
}

TEST(PixelBuffer, FillWritesEveryPixelAndRowsRunFromTheBottom) {
    PixelBuffer pixels(3, 2, TextureFormat::RGBA32);
    pixels.Fill({0, 0, 1, 1});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) ExpectColor(pixels.Get(x, y), {0, 0, 1, 1});
    }
    // Offset is (1 x 3 + 2) x 4 = 20, which is 5 x 4, the red byte of the sixth pixel. The buffer
    // was blue before, so 255 there can only come from this write.
    pixels.Set(2, 1, {1, 1, 1, 1});
    // (2, 1) is the last pixel of the second row, the last 4 bytes.
    EXPECT_EQ(pixels.bytes()[5 * 4], 255);
    EXPECT_EQ(PixelBuffer(-3, 2, TextureFormat::RGBA32).bytes().size(), 0u);
    // Sizes that are no power of two, in a 3-byte format: the fill reaches the last byte.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{33, 17}}) {
        PixelBuffer odd(w, h, TextureFormat::RGB24);
        odd.Fill({1, 0, 1, 1});
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) ExpectColor(odd.Get(x, y), {1, 0, 1, 1});
        }
    }
}

// A fill keeps one colour and no bytes until the bytes are asked for or a pixel is set; copies
// keep it too. What is read is the same either way.
TEST(PixelBuffer, AFillStaysOneColourUntilItsBytesAreAskedForOrAPixelIsSet) {
    // A new buffer already counts as one colour, so Uniform answers before the first Fill.
    PixelBuffer pixels(4, 3, TextureFormat::RGBA32);
    EXPECT_EQ(pixels.Uniform(), Color::Clear()) << "made transparent black";
    pixels.Fill({1, 0, 0, 1});
    EXPECT_EQ(pixels.Uniform(), (Color{1, 0, 0, 1}));
    PixelBuffer copy = pixels;
    EXPECT_EQ(copy.Uniform(), (Color{1, 0, 0, 1}));
    // as_const selects the const overload of bytes(), which must write the colour out as well,
    // although the buffer is const there.
    const std::span<const uint8_t> bytes = std::as_const(copy).bytes();
    ASSERT_EQ(bytes.size(), 4u * 3u * 4u);
    for (size_t i = 0; i < bytes.size(); i += 4)
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + i, bytes.begin() + i + 4),
                  (std::vector<uint8_t>{255, 0, 0, 255}));
    // No bytes were asked of this buffer since its fill (only of its copy), so Set has to write
    // the red everywhere first. Otherwise the untouched (0, 0) would not read red below.
    pixels.Set(1, 1, {0, 0, 1, 1});
    EXPECT_EQ(pixels.Uniform(), std::nullopt);
    ExpectColor(pixels.Get(0, 0), {1, 0, 0, 1});
    ExpectColor(pixels.Get(1, 1), {0, 0, 1, 1});
    // a new fill covers what was drawn
    pixels.Fill({0, 1, 0, 1});
    ExpectColor(pixels.Get(1, 1), {0, 1, 0, 1});
    // The pixel (1, 1) starts at byte (1 x 4 + 1) x 4 = 20. Its green byte 21 must be 255 and its
    // blue byte 22 must be 0, so the blue drawn before the fill is gone from the bytes too.
    EXPECT_EQ(pixels.bytes()[(1 * 4 + 1) * 4 + 1], 255);
    EXPECT_EQ(pixels.bytes()[(1 * 4 + 1) * 4 + 2], 0);
    // odd sizes in a 3-byte format reach their last byte
    PixelBuffer odd(7, 5, TextureFormat::RGB24);
    odd.Fill({1, 0, 1, 1});
    const std::span<const uint8_t> oddBytes = odd.bytes();
    ASSERT_EQ(oddBytes.size(), 7u * 5u * 3u);
    EXPECT_EQ(oddBytes[oddBytes.size() - 3], 255);
    EXPECT_EQ(oddBytes[oddBytes.size() - 2], 0);
    EXPECT_EQ(oddBytes[oddBytes.size() - 1], 255);
}

TEST(PixelBuffer, OutsideTheBufferWritesAreDroppedAndReadsAreClear) {
    // One step past each edge, then the extremes of int. The lowest is written as -2147483647 - 1
    // because 2147483648 does not fit an int. The largest pair would overflow if an offset were
    // worked out in int before the range check.
    struct Case {
        int x, y;
    } cases[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-2147483647 - 1, 0}, {2147483647, 2147483647}};
    PixelBuffer pixels(3, 2, TextureFormat::RGB24);
    pixels.Fill({1, 1, 1, 1});
    // A copy, not the span: the span looks into the buffer itself and would change along with it,
    // so the comparison at the end would prove nothing.
    const std::vector<uint8_t> before(pixels.bytes().begin(), pixels.bytes().end());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        pixels.Set(c.x, c.y, {0, 0, 0, 1});
        // The format has no alpha and the buffer is white, so a transparent black result cannot
        // have come from any stored pixel.
        EXPECT_EQ(pixels.Get(c.x, c.y), Color::Clear());
    }
    EXPECT_EQ(std::vector<uint8_t>(pixels.bytes().begin(), pixels.bytes().end()), before);
}

}  // namespace
}  // namespace tez::platform
