/*
 * Tests the PNG and JPG codecs, mostly through a texture's own encode and load calls, so that the
 * texture's state after a decode is checked along with the pixels. Good pictures come from
 * generated patterns or libpng's simple writer. Bad ones are made by cutting, overwriting or
 * hand-building the bytes. The failure tests load into a small prepared texture and then check
 * that its size, format, pixel and apply count are the same as before. The log capture in the
 * fixture shows that a refused load also reports its reason.
 */
#include "platform/graphics/ImageCodec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/Texture.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using Bytes = std::vector<uint8_t>;

// A new capture for each test, so the warnings counted in one test do not include those of
// another.
struct CodecTest : testing::Test {
    test::LogCapture log;
};

// Channels that differ from pixel to pixel and an alpha of 0, 1/3, 2/3 and 1 in turn.
Texture2D Pattern(int width, int height, TextureFormat format) {
    Texture2D texture(width, height, format, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel is a whole number of 255ths, which 8-bit formats can hold exactly: the
            // pixel at (1, 0) is 37, 7, 0 and alpha 85.
            texture.SetPixel(
                x, y,
                {static_cast<float>((x * 37 + y * 11) % 256) / 255.0f,
                 static_cast<float>((x * 7) % 256) / 255.0f, static_cast<float>((y * 13) % 256) / 255.0f,
                 static_cast<float>((x + y) % 4) * 85.0f / 255.0f});
        }
    }
    return texture;
}

// Red across, green up: a smooth picture, as photographs are, for the lossy codec.
Texture2D Gradient(int width, int height) {
    Texture2D texture(width, height, TextureFormat::RGB24, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both sides must be above 1, as the divisors are the side less one. Dividing that way
            // makes the last column and the top row reach exactly 1.
            texture.SetPixel(x, y,
                             {static_cast<float>(x) / static_cast<float>(width - 1),
                              static_cast<float>(y) / static_cast<float>(height - 1), 0.5f, 1});
        }
    }
    return texture;
}

// A texture that a failed decode must leave alone: 5 x 5 RGB565 with one white pixel.
Texture2D Untouched() {
    Texture2D texture(5, 5, TextureFormat::RGB565, false);
    // White survives the few bits of RGB565 exactly, so ExpectUntouched can compare without a
    // tolerance.
    texture.SetPixel(2, 3, {1, 1, 1, 1});
    // Brings the apply count to 1; a failed decode that applied anything would raise it to 2.
    texture.Apply();
    return texture;
}

// Fails when a refused picture has resized, reformatted, repainted or applied the texture that
// Untouched made.
void ExpectUntouched(const Texture2D& texture) {
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.height(), 5);
    EXPECT_EQ(texture.format(), TextureFormat::RGB565);
    EXPECT_EQ(texture.GetPixel(2, 3), (Color{1, 1, 1, 1}));
    EXPECT_EQ(texture.applyCount(), 1);
}

// Most significant byte first, the order PNG uses for its numbers: 5000 is 0x1388 and goes in as
// 00 00 13 88.
void PutBigEndian32(Bytes& bytes, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
}

// Writes one PNG chunk as length, four-letter type, data and checksum. The length counts the data
// alone.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
    PutBigEndian32(png, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is taken after
    // the length is written.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian32(
        png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A PNG whose header announces the size, with an empty image data chunk after it: enough for a
// decoder to read the header and decide, nothing to decode.
Bytes PngHeaderOnly(uint32_t width, uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    PutBigEndian32(ihdr, width);
    PutBigEndian32(ihdr, height);
    // These five bytes follow the two sizes and complete the 13 bytes of the header: depth 8,
    // colour type 6, then compression, filter and interlace methods.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", {});
    PutChunk(png, "IEND", {});
    return png;
}

// The JPG with the size in its frame header replaced.
Bytes WithJpgSize(Bytes jpg, uint16_t width, uint16_t height) {
    // Looks for the baseline frame marker FF C0. After it come two length bytes and the precision,
    // so the height lies at i + 5 and the width at i + 7. The bound keeps i + 8 inside the bytes.
    for (std::size_t i = 0; i + 9 < jpg.size(); ++i) {
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            // Height comes before width in a JPG frame, high byte first: 60000 is stored as EA 60.
            jpg[i + 5] = static_cast<uint8_t>(height >> 8);
            jpg[i + 6] = static_cast<uint8_t>(height);
            jpg[i + 7] = static_cast<uint8_t>(width >> 8);
            jpg[i + 8] = static_cast<uint8_t>(width);
            return jpg;
        }
    }
    // Reached only without a frame marker; the test is marked failed, as an unchanged picture
    // would not exercise the size check.
    ADD_FAILURE() << "no frame header";
    return jpg;
}

TEST_F(CodecTest, PngRoundTripsKeepSizeAndEveryChannel) {
    // Covers a single pixel, uneven sides, formats without alpha, and formats with fewer and with
    // more than 8 bits per channel.
    struct Case {
        int width, height;
        TextureFormat format;
    } cases[] = {{1, 1, TextureFormat::RGBA32},   {3, 2, TextureFormat::RGBA32},
                 {64, 64, TextureFormat::RGBA32}, {257, 3, TextureFormat::RGB24},
                 {5, 7, TextureFormat::RGB565},   {4, 4, TextureFormat::RGBA64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " " << FormatName(c.format));
        const Texture2D source = Pattern(c.width, c.height, c.format);
        const Bytes png = source.EncodeToPNG();
        ASSERT_EQ(ImageCodec::Sniff(png), PictureKind::Png);

        // Starts with another size and format than the cases expect afterwards, so the checks
        // below show that the decode replaced them.
        Texture2D decoded(8, 8, TextureFormat::RGB565, true);
        ASSERT_TRUE(decoded.LoadImage(png));
        EXPECT_EQ(decoded.width(), c.width);
        EXPECT_EQ(decoded.height(), c.height);
        EXPECT_EQ(decoded.format(), TextureFormat::RGBA32);
        EXPECT_TRUE(decoded.mipmap());  // kept from before the decode
        // Nothing here calls Apply, so the count of 1 comes from LoadImage itself.
        EXPECT_EQ(decoded.applyCount(), 1);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // The file holds 8 bits per channel, so the source pixel is rounded the same way
                // before an exact comparison. This is what lets RGB565 and RGBA64 sources match.
                const Color want = PixelBuffer::Quantise(TextureFormat::RGBA32, source.GetPixel(x, y));
                ASSERT_EQ(decoded.GetPixel(x, y), want) << x << ", " << y;
            }
        }
    }
}

// Pictures written by libpng's own simple writer, two by two, the top row first in the file:
// every colour type and depth comes out as 8-bit RGBA with the file's top row at the top.
TEST_F(CodecTest, PngColourTypesDecodeToRgbaTopRowUp) {
    // The samples are 16 bits wide so that one table serves both depths; the loop narrows them for
    // the 8-bit formats.
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<uint16_t> samples;  // top row first
        std::vector<uint8_t> colormap;  // RGBA entries for a palette picture
        Color topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"grey",
         PNG_FORMAT_GRAY,
         {255, 0, 51, 102},
         {},
         {1, 1, 1, 1},
         {0, 0, 0, 1},
         {0.2f, 0.2f, 0.2f, 1},
         {0.4f, 0.4f, 0.4f, 1}},
        {"grey and alpha",
         PNG_FORMAT_GA,
         {255, 0, 0, 255, 255, 51, 0, 0},
         {},
         {1, 1, 1, 0},
         {0, 0, 0, 1},
         {1, 1, 1, 0.2f},
         {0, 0, 0, 0}},
        {"rgb",
         PNG_FORMAT_RGB,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 51, 102, 153},
         {},
         {1, 0, 0, 1},
         {0, 1, 0, 1},
         {0, 0, 1, 1},
         {0.2f, 0.4f, 0.6f, 1}},
        {"16-bit grey, cut to its high byte",
         PNG_FORMAT_LINEAR_Y,
         {65535, 0, 0x3300, 0x6600},
         {},
         {1, 1, 1, 1},
         {0, 0, 0, 1},
         {0.2f, 0.2f, 0.2f, 1},
         {0.4f, 0.4f, 0.4f, 1}},
        {"palette with a transparent entry",
         PNG_FORMAT_RGBA_COLORMAP,
         {0, 1, 1, 0},
         {255, 0, 0, 255, 0, 0, 255, 0},
         {1, 0, 0, 1},
         {0, 0, 1, 0},
         {0, 0, 1, 0},
         {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        png_image image{};
        // The simple API wants the structure zeroed, with the version set before any call.
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 2;
        image.format = c.format;
        std::vector<uint8_t> eight;
        for (uint16_t s : c.samples) eight.push_back(static_cast<uint8_t>(s));
        // Linear formats take 16-bit samples and the others bytes. For a linear case `eight` holds
        // cut values, but it is not used.
        const void* buffer = (c.format & PNG_FORMAT_FLAG_LINEAR) ? static_cast<const void*>(c.samples.data())
                                                                 : static_cast<const void*>(eight.data());
        // Four bytes make one palette entry, so the 8 bytes of the palette case are 2 entries.
        if (!c.colormap.empty()) image.colormap_entries = static_cast<png_uint_32>(c.colormap.size() / 4);
        png_alloc_size_t size = 0;
        // Asks for the size of the file first, so that the buffer for the real write can be
        // allocated. The row stride of 0 means packed rows.
        ASSERT_TRUE(png_image_write_get_memory_size(image, size, 0, buffer, 0,
                                                    c.colormap.empty() ? nullptr : c.colormap.data()));
        Bytes png(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, buffer, 0,
                                              c.colormap.empty() ? nullptr : c.colormap.data()))
            << image.message;
        // Keeps just the bytes that the write reports in `size`.
        png.resize(size);

        Texture2D texture(1, 1);
        ASSERT_TRUE(texture.LoadImage(png));
        ASSERT_EQ(texture.width(), 2);
        // One step of an 8-bit channel, enough for rounding but not for a gamma conversion: the
        // 16-bit grey 0x3300 must come out as 0x33, which is 51 / 255 = 0.2.
        const float step = 1.0f / 255.0f;
        auto expect = [&](int x, int y, Color want) {
            const Color got = texture.GetPixel(x, y);
            EXPECT_NEAR(got.r, want.r, step) << x << ", " << y;
            EXPECT_NEAR(got.g, want.g, step) << x << ", " << y;
            EXPECT_NEAR(got.b, want.b, step) << x << ", " << y;
            EXPECT_NEAR(got.a, want.a, step) << x << ", " << y;
        };
        // Texture rows count from the bottom, so the file's first row is y = 1. A decoder that
        // forgot to turn the rows over would swap the two pairs.
        expect(0, 1, c.topLeft);
        expect(1, 1, c.topRight);
        expect(0, 0, c.bottomLeft);
        expect(1, 0, c.bottomRight);
    }
}

// JPG is lossy: the picture comes back at its size, within a small mean error that grows as
// the quality drops, and the file shrinks with it.
TEST_F(CodecTest, JpgRoundTripsAtQuality100And80) {
    // The error bounds are in colour units: 2.5f / 255 allows two and a half 8-bit steps on
    // average.
    struct Case {
        int quality;
        float meanError;
        float maxError;
    } cases[] = {{100, 1.0f / 255, 6.0f / 255}, {80, 2.5f / 255, 12.0f / 255}};
    const Texture2D source = Gradient(64, 48);
    // Zero marks the first case, which has no earlier file to compare with. The cases must
    // therefore run from high to low quality, as each file has to be smaller than the one before.
    std::size_t previousSize = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality);
        const Bytes jpg = source.EncodeToJPG(c.quality);
        ASSERT_EQ(ImageCodec::Sniff(jpg), PictureKind::Jpg);
        if (previousSize != 0) {
            EXPECT_LT(jpg.size(), previousSize);
        }
        previousSize = jpg.size();

        Texture2D decoded(4, 4);
        // Uses the text form of LoadImage, so this test covers that overload as well as the
        // decoding.
        ASSERT_TRUE(
            decoded.LoadImage(std::string_view(reinterpret_cast<const char*>(jpg.data()), jpg.size())));
        ASSERT_EQ(decoded.width(), 64);
        ASSERT_EQ(decoded.height(), 48);
        EXPECT_EQ(decoded.format(), TextureFormat::RGB24);
        double total = 0;
        float worst = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const Color a = source.GetPixel(x, y), b = decoded.GetPixel(x, y);
                for (float d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                    total += std::fabs(d);
                    worst = std::max(worst, std::fabs(d));
                }
                // Exact, unlike the colours: RGB24 stores no alpha, so it reads as opaque.
                EXPECT_EQ(b.a, 1.0f);
            }
        }
        // The sum runs over three channels of 64 x 48 pixels, 9216 differences in all. The mean
        // catches a general drift and the maximum a single bad spot.
        EXPECT_LT(total / (64 * 48 * 3), c.meanError);
        EXPECT_LT(worst, c.maxError);
    }
    // Qualities outside 1 to 100 are limited to it.
    EXPECT_EQ(source.EncodeToJPG(500), source.EncodeToJPG(100));
    // Compares whole files, so the limited quality must reach the encoder as exactly 1, with
    // identical bytes as the result.
    EXPECT_EQ(source.EncodeToJPG(-3), source.EncodeToJPG(1));
}

TEST_F(CodecTest, CutOffPicturesFailAndLeaveTheTextureAsItWas) {
    const Bytes png = Pattern(32, 32, TextureFormat::RGBA32).EncodeToPNG();
    // Busy enough that most of the file is scan data, which libjpeg alone would only warn about.
    const Bytes jpg = Pattern(64, 64, TextureFormat::RGB24).EncodeToJPG(90);
    struct Case {
        const char* name;
        // Refers to the pictures above instead of copying them, so both must outlive the table.
        const Bytes& whole;
        std::size_t kept;
    } cases[] = {
        {"png: nothing", png, 0},
        {"png: part of the signature", png, 5},
        {"png: the signature only", png, 8},
        {"png: inside the header", png, 20},
        {"png: half", png, png.size() / 2},
        {"png: without its end chunk", png, png.size() - 12},
        {"png: one byte short", png, png.size() - 1},
        {"jpg: the start marker only", jpg, 3},
        {"jpg: inside the tables", jpg, 40},
        {"jpg: half, inside the scan data", jpg, jpg.size() / 2},
        {"jpg: without its end marker", jpg, jpg.size() - 2},
    };
    // The cuts fail at different depths. With 0 or 5 bytes the signature is not recognised, while
    // 8 bytes of PNG or 3 of JPG pass Sniff and leave the codec to fail. Keeping 20 bytes ends the
    // PNG header just after its width, and the last 12 bytes are the whole end chunk: length, type
    // and checksum, with no data.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture = Untouched();
        const Bytes cut(c.whole.begin(), c.whole.begin() + static_cast<std::ptrdiff_t>(c.kept));
        EXPECT_FALSE(texture.LoadImage(cut));
        ExpectUntouched(texture);
    }
    // Each failed load must warn exactly once, so the count equals the number of cases.
    EXPECT_EQ(log.Count(LogType::Warning, "Texture2D.LoadImage"), static_cast<int>(std::size(cases)));
}

TEST_F(CodecTest, CorruptPicturesFail) {
    Bytes png = Pattern(16, 16, TextureFormat::RGBA32).EncodeToPNG();
    Bytes pngBadData = png;
    pngBadData[pngBadData.size() / 2] ^= 0x5A;  // inside the image data: its checksum no longer holds
    // PutChunk computes a matching checksum, so the zero width is the fault under test here and
    // not a damaged chunk.
    Bytes pngZeroWidth = PngHeaderOnly(0, 4);
    Bytes pngBadColourType = PngHeaderOnly(4, 4);
    // The offset skips the 8 signature bytes, the chunk's 8 bytes of length and type, and 9 bytes
    // of width, height and depth.
    pngBadColourType[8 + 8 + 9] = 5;  // no such colour type (checksum made for 6)
    const Bytes jpg = Pattern(64, 64, TextureFormat::RGB24).EncodeToJPG(90);
    Bytes jpgBadPrecision = jpg;
    for (std::size_t i = 0; i + 4 < jpgBadPrecision.size(); ++i) {
        if (jpgBadPrecision[i] == 0xFF && jpgBadPrecision[i + 1] == 0xC0) {
            // The byte after the frame's length is the sample precision, which is 8 in the encoded
            // picture.
            jpgBadPrecision[i + 4] = 7;
            break;
        }
    }
    // These three bytes are enough for Sniff to answer Jpg, so the garbage after them reaches the
    // JPG codec.
    Bytes jpgGarbage = {0xFF, 0xD8, 0xFF};
    jpgGarbage.insert(jpgGarbage.end(), 200, 0x55);
    Bytes jpgScanGarbage = jpg;
    // The second half of the scan data replaced by restart markers that cannot be there.
    for (std::size_t i = jpg.size() / 2; i + 2 < jpg.size(); i += 2) {
        jpgScanGarbage[i] = 0xFF;
        // The remainder keeps the byte within D0 to D7, the restart markers. As i moves by two,
        // their numbers also come out of sequence, for instance D0, D2, D4, D6.
        jpgScanGarbage[i + 1] = 0xD0 + static_cast<uint8_t>(i % 8);
    }
    // Matches neither signature, so Decode gives its own reason without calling a codec.
    const Bytes notAPicture = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    struct Case {
        const char* name;
        const Bytes& bytes;
    } cases[] = {
        {"png: damaged image data", pngBadData},
        {"png: zero width", pngZeroWidth},
        {"png: header checksum wrong", pngBadColourType},
        {"jpg: unsupported sample precision", jpgBadPrecision},
        {"jpg: garbage after the start marker", jpgGarbage},
        {"jpg: markers in the scan data", jpgScanGarbage},
        {"neither png nor jpg", notAPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture = Untouched();
        std::string error;
        // Decode is called directly for its reason text, then the same bytes go through LoadImage
        // to check the texture.
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        ExpectUntouched(texture);
    }
}

// The header decides: a picture announcing more than the limit is refused before its pixels
// would be allocated (100000 x 100000 RGBA would be 40 GB).
TEST_F(CodecTest, OversizedPicturesAreRefusedFromTheirHeader) {
    const Bytes jpg = Gradient(8, 8).EncodeToJPG(90);
    struct Case {
        const char* name;
        // Held by value, because the pictures are temporaries made inside the table.
        Bytes bytes;
        // A part of the message that the log must contain. 5000 x 5000 is under the side limit but
        // has 25000000 pixels, while 60000 x 60000 breaks both limits and reports the side, which
        // is tested first. 16385 x 1 has few pixels and is one past the largest side.
        const char* reason;
    } cases[] = {
        {"png 100000 x 100000", PngHeaderOnly(100000, 100000), "PNG"},
        {"png 5000 x 5000, past 4096 x 4096 pixels", PngHeaderOnly(5000, 5000),
         "above the limit of 16777216 pixels"},
        {"png 16385 x 1, past the largest side", PngHeaderOnly(16385, 1), "PNG"},
        {"jpg 60000 x 60000", WithJpgSize(jpg, 60000, 60000), "above the largest texture side 16384"},
        {"jpg 5000 x 5000", WithJpgSize(jpg, 5000, 5000), "above the limit of 16777216 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture = Untouched();
        // Drops the messages of the case before, which could otherwise satisfy this one's search.
        log.Clear();
        EXPECT_FALSE(texture.LoadImage(c.bytes));
        ExpectUntouched(texture);
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Messages().empty() ? "" : log.Messages()[0].message);
    }
}

TEST_F(CodecTest, ThePixelLimitIsSettable) {
    ImageCodec::SetPixelLimit(100);
    Texture2D texture(1, 1);
    // The limit is inclusive: 10 x 10 is exactly 100 pixels and passes, while the 110 pixels of
    // the next two are refused in either format.
    EXPECT_TRUE(texture.LoadImage(Pattern(10, 10, TextureFormat::RGBA32).EncodeToPNG()));
    EXPECT_FALSE(texture.LoadImage(Pattern(11, 10, TextureFormat::RGBA32).EncodeToPNG()));
    EXPECT_FALSE(texture.LoadImage(Gradient(10, 11).EncodeToJPG(90)));
    // Still the width of the one accepted picture, so the two refusals changed nothing.
    EXPECT_EQ(texture.width(), 10);
    ImageCodec::SetPixelLimit(0);
    // Zero is raised to 1. The limit stays there when the test ends, so later decodes in the same
    // process rely on the reset registered in ImageCodec.cpp.
    EXPECT_EQ(ImageCodec::PixelLimit(), 1);
}

TEST_F(CodecTest, ADecodeCanLeaveTheTextureUnreadable) {
    Texture2D texture(1, 1);
    // The second argument asks for the texture to be unreadable after the load.
    ASSERT_TRUE(texture.LoadImage(Pattern(3, 3, TextureFormat::RGBA32).EncodeToPNG(), true));
    EXPECT_FALSE(texture.isReadable());
    // An unreadable texture still accepts a new picture, and a load without the argument makes it
    // readable again.
    ASSERT_TRUE(texture.LoadImage(Pattern(3, 3, TextureFormat::RGBA32).EncodeToPNG()));
    EXPECT_TRUE(texture.isReadable());
}

}  // namespace
}  // namespace tez::platform
