/*
 * Checks the resizing helpers by known pixels, then the texture conversions of the image controls.
 * The PictureUtil tests need no scene and mostly sample one small ramp, whose colours tell which
 * column and row were read. The conversion tests use the image fixture, as they go through render
 * targets and a real image element.
 */
#include "ui/controls/PictureUtil.h"

#include <gtest/gtest.h>

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/RenderTarget.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageTestFixture.h"

namespace tez::test {
namespace {

using platform::Color;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Vector2;
using Mode = PictureUtil::ImageFilterMode;

// A 4 x 2 picture whose pixel (x, y) has red x / 3 and green y.
std::shared_ptr<Texture2D> Ramp() {
    // The reds are 0, 1/3, 2/3 and 1 from left to right, so a red value names its column.
    auto t = Texture2D::Create(4, 2, TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, {x / 3.0f, static_cast<float>(y), 0, 1});
    t->Apply();
    return t;
}

// Both sides are ties: 2.5 goes down to 2 and 3.5 up to 4. Plain rounding up would give a width of
// 3.
TEST(PictureUtil, ResizeTextureRoundsTheSizeHalfToEven) {
    const auto source = Ramp();
    for (Mode mode : {Mode::Nearest, Mode::Biliner, Mode::Average}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto t = PictureUtil::ResizeTexture(*source, mode, {2.5f, 3.5f});
        EXPECT_EQ(t->width(), 2);
        EXPECT_EQ(t->height(), 4);
        EXPECT_FALSE(t->mipmap());
        EXPECT_EQ(t->format(), TextureFormat::RGBA32);
    }
}

TEST(PictureUtil, ResizeTextureSamplesByItsFilter) {
    const auto source = Ramp();
    // To 2 x 1: output pixel 1 sits at x = 1 / 2 x 4 = 2, y = 0.
    struct Case {
        const char* name;
        Mode mode;
        Vector2 size;
        int x, y;
        float red, green;
    } cases[] = {
        {"nearest at (2, 0)", Mode::Nearest, {2, 1}, 1, 0, 2 / 3.0f, 0},
        {"bilinear at a whole position is that pixel", Mode::Biliner, {2, 1}, 1, 0, 2 / 3.0f, 0},
        // x = 3 / 8 x 4 = 1.5: half of columns 1 and 2.
        {"bilinear between two columns", Mode::Biliner, {8, 2}, 3, 0, 0.5f, 0},
        // Columns floor(2 - 1) = 1 to ceil(2 + 1) = 3 and rows 0 to ceil(0 + 1) = 1, each end
        // excluded: the mean of reds 1/3 and 2/3 on row 0.
        {"average over the footprint", Mode::Average, {2, 1}, 1, 0, 0.5f, 0},
        // At (0, 1) with half a pixel each way: column 0 alone, rows floor(0.5) = 0 to ceil(1.5) = 2.
        {"average across rows", Mode::Average, {4, 2}, 0, 1, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = PictureUtil::ResizeTexture(*source, c.mode, c.size);
        const Color p = t->GetPixel(c.x, c.y);
        // The tolerance is one step of an 8-bit channel, since a value such as 0.5 has no exact
        // 8-bit form.
        EXPECT_NEAR(p.r, c.red, 1.0f / 255);
        EXPECT_NEAR(p.g, c.green, 1.0f / 255);
    }
}

// Output column 8 of 9 sits at 8 / 9 * 4 = 3.56, which rounds, and has its ceiling, at 4, one past
// the last column. Row 6 of 7 sits at 1.71 and does the same at 2. A read that wrapped to column 0
// would give red 0 instead of 1.
TEST(PictureUtil, UpscalingReadsNoPixelOutsideTheSource) {
    const auto source = Ramp();
    for (Mode mode : {Mode::Nearest, Mode::Biliner, Mode::Average}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto t = PictureUtil::ResizeTexture(*source, mode, {9, 7});
        // The last column samples past x = 3.5: it takes the last column, never a wrapped one.
        EXPECT_NEAR(t->GetPixel(8, 0).r, 1, 1.0f / 255);
        EXPECT_EQ(t->GetPixel(8, 6).a, 1);
    }
}

// Turned, 200 x 100 is 100 x 200, and halving it fits the height of 100.
TEST(PictureUtil, ResizePictrueFitsTheQuarterTurnedPicture) {
    const Vector2 r = PictureUtil::ResizePictrue({200, 100}, {100, 100});
    EXPECT_EQ(r.x, 50);
    EXPECT_EQ(r.y, 100);
}

// The source is one solid red, so the sampling positions do not matter and the test is about
// format and mipmaps.
TEST(PictureUtil, ScaleTextureKeepsTheFormatWithMipmaps) {
    auto source = Texture2D::Create(4, 4, TextureFormat::RGB24, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) source->SetPixel(x, y, {1, 0, 0, 1});
    const auto t = PictureUtil::ScaleTexture(*source, 2, 2);
    EXPECT_EQ(t->format(), TextureFormat::RGB24);
    EXPECT_TRUE(t->mipmap());
    EXPECT_EQ(t->GetPixel(1, 1).r, 1);
}

struct TextureConversionTest : ImageTestFixture {};

TEST_F(TextureConversionTest, ScalingOverABackColour) {
    auto source = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) source->SetPixel(x, y, {0, 0, 0, 0.5f});
    // Without a back colour the half alpha survives the scaling.
    const auto plain = ImageControlBase::ScaleTexture(*source, 4, 4, std::nullopt, TextureFormat::RGBA32);
    EXPECT_NEAR(plain->GetPixel(0, 0).a, 0.5f, 1.0f / 255);
    // Half-transparent black over white leaves half of the white: red is 0 * 0.5 + 1 * 0.5 = 0.5,
    // and alpha becomes 1.
    const auto over = ImageControlBase::ScaleTexture(*source, 4, 4, Color::White(), TextureFormat::RGBA32);
    EXPECT_EQ(over->GetPixel(2, 2).a, 1) << "opaque over an opaque back";
    EXPECT_NEAR(over->GetPixel(2, 2).r, 0.5f, 1.0f / 255);
    EXPECT_FALSE(over->mipmap());
}

TEST_F(TextureConversionTest, CropAndScale) {
    const auto source = Ramp();
    // Columns 2 and 3 of the ramp fill a 2 x 1 target.
    const auto t = ImageControlBase::ScaleTexture(*source, 2, 1, 2, 0, 2, 2, TextureFormat::RGBA32);
    // The cropped columns have reds 2/3 and 1. Rising values above 0.4 rule out columns 0 and 1,
    // whose reds are 0 and 1/3, and leave room for blending at the edges.
    EXPECT_LT(t->GetPixel(0, 0).r, t->GetPixel(1, 0).r);
    EXPECT_GT(t->GetPixel(0, 0).r, 0.4f);
}

TEST_F(TextureConversionTest, TexturesThroughRenderTargetsKeepTheActiveOne) {
    const auto source = Ramp();
    const auto active = platform::RenderTarget::Create(2, 2, 0);
    // A target is made active first, so that a conversion which switches targets and does not
    // switch back would show.
    platform::RenderTarget::SetActive(active);
    const auto copy = ImageControlBase::TextureToTexture2D(*source, TextureFormat::RGBA32);
    EXPECT_EQ(platform::RenderTarget::active(), active);
    EXPECT_EQ(copy->width(), 4);
    // The top right pixel of the ramp has red 1, so the copy is neither mirrored in x nor empty.
    EXPECT_NEAR(copy->GetPixel(3, 1).r, 1, 1.0f / 255);
    EXPECT_EQ(platform::RenderTarget::TemporaryInUse(), 0) << "the temporary target went back";
    // The active target is shared state and would otherwise stay set for later tests.
    platform::RenderTarget::SetActive(nullptr);
}

TEST_F(TextureConversionTest, AnElementsPictureAsBytes) {
    auto* e = Make<ImageControl, platform::Image>(100, 100, [](ImageControl&) {});
    EXPECT_TRUE(e->GetTextureBytes().empty()) << "no sprite";
    EXPECT_EQ(e->GetTextureBase64String(), "");
    // The picture is half transparent, which matters for the formats below: PNG can store alpha,
    // JPEG cannot.
    e->SetTextureBytes(Png(10, 10, {1, 0, 0, 0.5f}));

    // Full quality without a back colour gives PNG, and the decoded width shows that the 10 x 10
    // picture was scaled to the requested size.
    const auto png = e->GetTextureBytes(64, 64, 100, std::nullopt);
    EXPECT_EQ(platform::ImageCodec::Sniff(png), platform::PictureKind::Png);
    const auto decoded = platform::ImageCodec::Decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width(), 64);
    // Quality 80 over a white back gives JPEG; the back colour stands in for the alpha it cannot
    // hold.
    EXPECT_EQ(platform::ImageCodec::Sniff(e->GetTextureBytes(64, 64, 80, Color::White())),
              platform::PictureKind::Jpg);
    EXPECT_EQ(platform::ImageCodec::Sniff(e->GetTextureBytes()), platform::PictureKind::Png);
    EXPECT_FALSE(e->GetTextureBase64String(8, 8, 100, std::nullopt).empty());
}

}  // namespace
}  // namespace tez::test
