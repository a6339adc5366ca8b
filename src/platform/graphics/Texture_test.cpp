#include "platform/graphics/Texture.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace tez::platform {
namespace {

void ExpectNear(Color got, Color want, float tolerance = 1e-6f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST(Texture, SizesOutsideTheLimitsAreRefused) {
    struct Case {
        int width, height;
        bool made;
    } cases[] = {{1, 1, true},
                 {Texture::kMaxSize, 1, true},
                 {0, 4, false},
                 {4, 0, false},
                 {-1, 4, false},
                 {Texture::kMaxSize + 1, 1, false},
                 {1, Texture::kMaxSize + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        if (c.made) {
            Texture2D texture(c.width, c.height);
            EXPECT_EQ(texture.width(), c.width);
            EXPECT_EQ(texture.height(), c.height);
        } else {
            EXPECT_THROW(Texture2D(c.width, c.height), std::invalid_argument);
        }
    }
}

TEST(Texture, MipmapLevelsHalveTheLongerSideDownToOnePixel) {
    struct Case {
        int width, height;
        bool mipChain;
        int levels;
    } cases[] = {
        {1, 1, true, 1}, {256, 256, true, 9}, {300, 20, true, 9}, {2, 64, true, 7}, {256, 256, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mips " << c.mipChain);
        EXPECT_EQ(Texture2D(c.width, c.height, TextureFormat::RGBA32, c.mipChain).mipmapCount(), c.levels);
    }
}

// A 4 x 2 texture with one pixel written per case; reads past the edges follow the wrap mode.
TEST(Texture, PixelWritesAndReads) {
    struct Case {
        const char* name;
        TextureFormat format;
        TextureWrapMode wrap;
        int writeX, writeY;
        Color written;
        int readX, readY;
        Color read;
    } cases[] = {
        {"inside",
         TextureFormat::RGBA32,
         TextureWrapMode::Repeat,
         1,
         1,
         {1, 0.5f, 0, 1},
         1,
         1,
         {1, 128 / 255.0f, 0, 1}},
        {"quantised to 5-6-5",
         TextureFormat::RGB565,
         TextureWrapMode::Repeat,
         0,
         0,
         {0.5f, 0.5f, 0.5f, 0.5f},
         0,
         0,
         {16 / 31.0f, 32 / 63.0f, 16 / 31.0f, 1}},
        {"a write left of the texture is dropped",
         TextureFormat::RGBA32,
         TextureWrapMode::Repeat,
         -1,
         0,
         {1, 1, 1, 1},
         3,
         0,
         {0, 0, 0, 0}},
        {"a write above the texture is dropped",
         TextureFormat::RGBA32,
         TextureWrapMode::Clamp,
         0,
         2,
         {1, 1, 1, 1},
         0,
         1,
         {0, 0, 0, 0}},
        {"repeat reads the other side",
         TextureFormat::RGBA32,
         TextureWrapMode::Repeat,
         3,
         1,
         {0, 1, 0, 1},
         -1,
         -1,
         {0, 1, 0, 1}},
        {"repeat wraps far reads",
         TextureFormat::RGBA32,
         TextureWrapMode::Repeat,
         1,
         0,
         {0, 0, 1, 1},
         9,
         4,
         {0, 0, 1, 1}},
        {"clamp reads the edge",
         TextureFormat::RGBA32,
         TextureWrapMode::Clamp,
         3,
         1,
         {1, 0, 1, 1},
         100,
         100,
         {1, 0, 1, 1}},
        {"clamp reads the near edge below 0",
         TextureFormat::RGB24,
         TextureWrapMode::Clamp,
         0,
         0,
         {0.2f, 0.2f, 0.2f, 0},
         -5,
         -5,
         {0.2f, 0.2f, 0.2f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(4, 2, c.format, false);
        texture.SetWrapMode(c.wrap);
        texture.SetPixel(c.writeX, c.writeY, c.written);
        ExpectNear(texture.GetPixel(c.readX, c.readY), c.read);
    }
}

// A 2 x 2 texture whose red channel is 0 and 1 on the bottom row, 0.2 and 0.6 on the top row.
// Pixel centres sit at 0.25 and 0.75; between them the four pixels mix, first along x.
TEST(Texture, BilinearSamples) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        TextureWrapMode wrap;
        float u, v;
        float red;
    } cases[] = {
        {"bottom-left centre", TextureWrapMode::Clamp, 0.25f, 0.25f, 0},
        {"bottom-right centre", TextureWrapMode::Clamp, 0.75f, 0.25f, 1},
        {"top-right centre", TextureWrapMode::Clamp, 0.75f, 0.75f, 0.6f},
        {"halfway along the bottom row", TextureWrapMode::Clamp, 0.5f, 0.25f, 0.5f},
        {"the middle mixes all four", TextureWrapMode::Clamp, 0.5f, 0.5f, 0.45f},
        {"a quarter of the way up on the left", TextureWrapMode::Clamp, 0.25f, 0.375f, 0.05f},
        {"clamp keeps the corner at (0, 0)", TextureWrapMode::Clamp, 0, 0, 0},
        {"clamp keeps the corner at (1, 1)", TextureWrapMode::Clamp, 1, 1, 0.6f},
        {"clamp limits far points", TextureWrapMode::Clamp, 7, -3, 1},
        {"repeat mixes across the edge at (0, 0)", TextureWrapMode::Repeat, 0, 0, 0.45f},
        {"repeat shifts by whole turns", TextureWrapMode::Repeat, 1.75f, -0.75f, 1},
        {"a huge point repeats to 0, across the edge", TextureWrapMode::Repeat, 1e30f, 0.25f, 0.5f},
        {"a point that is not a number counts as 0", TextureWrapMode::Clamp, kNaN, kNaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(2, 2, TextureFormat::RGBA32, false);
        texture.SetWrapMode(c.wrap);
        texture.SetPixel(0, 0, {0, 0, 0, 1});
        texture.SetPixel(1, 0, {1, 0, 0, 1});
        texture.SetPixel(0, 1, {0.2f, 0, 0, 1});
        texture.SetPixel(1, 1, {0.6f, 0, 0, 1});
        const Color got = texture.GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(got.r, c.red, 1e-6f);
        EXPECT_NEAR(got.a, 1, 1e-6f);
    }
}

TEST(Texture, SetPixelsTakesExactlyOneColourPerPixel) {
    Texture2D texture(2, 2);
    const std::vector<Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    texture.SetPixels(colors);
    EXPECT_EQ(texture.GetPixels(), colors);
    ExpectNear(texture.GetPixel(0, 1), {0, 0, 1, 1});  // the third colour starts the second row
    EXPECT_THROW(texture.SetPixels(std::vector<Color>(3)), std::invalid_argument);
    EXPECT_EQ(texture.GetPixels(), colors);
}

TEST(Texture, ApplyMarksWritesAndCanDropReadability) {
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.hasUnappliedChanges());
    texture.SetPixel(0, 0, {1, 1, 1, 1});
    EXPECT_TRUE(texture.hasUnappliedChanges());
    texture.Apply();
    EXPECT_FALSE(texture.hasUnappliedChanges());
    EXPECT_EQ(texture.applyCount(), 1);

    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
    EXPECT_THROW(texture.GetPixel(0, 0), std::logic_error);
    EXPECT_THROW(texture.SetPixel(0, 0, {}), std::logic_error);
    EXPECT_THROW(texture.EncodeToPNG(), std::logic_error);
    // Draws still see the pixels.
    ExpectNear(texture.TexelForDraw(0, 0), {1, 1, 1, 1});
}

TEST(Texture, ReinitializeTakesANewSizeOrChangesNothing) {
    Texture2D texture(4, 4, TextureFormat::RGBA32, true);
    texture.SetPixel(1, 1, {1, 1, 1, 1});
    EXPECT_FALSE(texture.Reinitialize(0, 8));
    EXPECT_FALSE(texture.Reinitialize(8, Texture::kMaxSize + 1));
    EXPECT_EQ(texture.width(), 4);
    ExpectNear(texture.GetPixel(1, 1), {1, 1, 1, 1});

    EXPECT_TRUE(texture.Reinitialize(3, 5, TextureFormat::RGB565, false));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 5);
    EXPECT_EQ(texture.format(), TextureFormat::RGB565);
    EXPECT_EQ(texture.mipmapCount(), 1);
    ExpectNear(texture.GetPixel(1, 1), {0, 0, 0, 1});
    EXPECT_TRUE(texture.hasUnappliedChanges());
}

}  // namespace
}  // namespace tez::platform
