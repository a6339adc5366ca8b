/*
 * Packs solid-colour textures with Texture2D::PackTextures and checks the result from outside:
 * rectangles are scaled back by the atlas size to compare extents and find texels. The cases go
 * from a plain pack, through inputs halved to meet a limit and inputs left out, to an atlas closed
 * to code and one that is its own input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/graphics/Texture.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// With a single colour per input, one texel is enough to tell which input landed in a rectangle.
std::shared_ptr<Texture2D> Filled(int width, int height, Color color) {
    auto t = Texture2D::Create(width, height);
    t->SetPixels(std::vector<Color>(static_cast<size_t>(width) * static_cast<size_t>(height), color));
    t->Apply();
    return t;
}

// The comparisons are strict, so rectangles that share an edge do not overlap. The empty rectangle
// at the origin, given for an input that was not placed, overlaps nothing inside the atlas.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

void ExpectInsideAndApart(const std::vector<Rect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].xMin(), 0) << i;
        EXPECT_GE(rects[i].yMin(), 0) << i;
        // No tolerance is needed: the atlas sides in these tests are powers of two, so the
        // division into 0 to 1 units is exact.
        EXPECT_LE(rects[i].xMax(), 1) << i;
        EXPECT_LE(rects[i].yMax(), 1) << i;
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " " << j;
    }
}

TEST(TexturePacking, ThreeTexturesLieApartInsideTheAtlas) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<std::shared_ptr<Texture2D>> inputs = {Filled(64, 64, red), Filled(128, 32, green),
                                                            Filled(16, 16, blue)};
    for (int padding : {0, 2}) {
        SCOPED_TRACE(padding);
        // Starts too small on purpose. With either padding the sides double in turn to 128 x 128,
        // with the three inputs on shelves of their own.
        auto atlas = Texture2D::Create(32, 32);
        const std::vector<Rect> rects = atlas->PackTextures(inputs, padding);
        ASSERT_EQ(rects.size(), 3u);
        ExpectInsideAndApart(rects);
        EXPECT_LE(atlas->width(), 256);
        EXPECT_LE(atlas->height(), 256);
        // Each rectangle covers its input's size and holds its pixels.
        const float w = static_cast<float>(atlas->width()), h = static_cast<float>(atlas->height());
        const int sizes[3][2] = {{64, 64}, {128, 32}, {16, 16}};
        const Color colors[3] = {red, green, blue};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(rects[i].width * w, static_cast<float>(sizes[i][0]));
            EXPECT_FLOAT_EQ(rects[i].height * h, static_cast<float>(sizes[i][1]));
            const Rect& r = rects[i];
            // Samples one texel in from the corner, which lies inside even the 16 x 16 input.
            EXPECT_EQ(atlas->GetPixel(static_cast<int>(r.x * w) + 1, static_cast<int>(r.y * h) + 1),
                      colors[i])
                << i;
        }
        if (padding > 0) {
            for (size_t i = 0; i < rects.size(); ++i)
                for (size_t j = i + 1; j < rects.size(); ++j) {
                    // Grows the rectangle by 1.5 texels on every side. A gap of 2 clears that with
                    // half a texel to spare for rounding, while a gap of 1 would fail.
                    Rect grown{rects[i].x - 1.5f / w, rects[i].y - 1.5f / h, rects[i].width + 3 / w,
                               rects[i].height + 3 / h};
                    EXPECT_FALSE(Overlap(grown, rects[j]));
                }
        }
    }
}

TEST(TexturePacking, InputsPastTheLimitAreScaledDown) {
    const std::vector<std::shared_ptr<Texture2D>> inputs = {Filled(300, 300, {1, 0, 0, 1}),
                                                            Filled(200, 100, {0, 1, 0, 1}), nullptr};
    auto atlas = Texture2D::Create(64, 64);
    // 300 does not fit in 256, so both inputs are halved, including the one that would fit alone.
    // On one shelf they then take 150 + 1 + 100 = 251 of 256 texels.
    const std::vector<Rect> rects = atlas->PackTextures(inputs, 1, 256);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_LE(atlas->width(), 256);
    EXPECT_LE(atlas->height(), 256);
    ExpectInsideAndApart(rects);
    // Halved: 150 x 150 and 100 x 50.
    EXPECT_FLOAT_EQ(rects[0].width * static_cast<float>(atlas->width()), 150);
    EXPECT_FLOAT_EQ(rects[1].height * static_cast<float>(atlas->height()), 50);
    // A null input keeps its place in the result, so the indices still match the inputs.
    EXPECT_EQ(rects[2], (Rect{}));
    // A limit past the largest allowed is held to it.
    auto big = Texture2D::Create(1, 1);
    big->PackTextures(inputs, 0, 1 << 20);
    EXPECT_LE(big->width(), Texture2D::kMaxAtlasLimit);
}

TEST(TexturePacking, WhatNoLimitHoldsIsLeftOutWithAnError) {
    // 20 inputs at 1 texel with 1 of padding need more than a 4 x 4 atlas holds.
    std::vector<std::shared_ptr<Texture2D>> inputs;
    for (int i = 0; i < 20; ++i) inputs.push_back(Filled(8, 8, {1, 1, 1, 1}));
    auto atlas = Texture2D::Create(4, 4);
    test::LogCapture log;
    const std::vector<Rect> rects = atlas->PackTextures(inputs, 1, 4);
    // The rounds of halving from 8 x 8 down to 1 x 1 log nothing; one error covers all the inputs
    // left out.
    EXPECT_EQ(log.Count(LogType::Error, "atlas limit"), 1);
    ASSERT_EQ(rects.size(), 20u);
    ExpectInsideAndApart(rects);
    int placed = 0;
    for (const Rect& r : rects) placed += r.width > 0 ? 1 : 0;
    // With 1 of padding, texels fit at x 0 and 2 and shelves at y 0 and 2, so 2 x 2 = 4 inputs are
    // placed. The other 16 keep a width of 0.
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(atlas->width(), 4);

    // An atlas that code cannot write is not packed.
    auto sealed = Texture2D::Create(4, 4);
    sealed->Apply(true, true);
    // The refusal gives no rectangles at all, unlike an input left out, which still has an empty
    // one.
    EXPECT_TRUE(sealed->PackTextures(inputs, 0).empty());
    // The atlas may be one of its inputs.
    auto self = Filled(8, 8, {0, 0, 1, 1});
    const std::vector<std::shared_ptr<Texture2D>> own = {self};
    const auto rect = self->PackTextures(own, 0);
    // Blue survives only because the packer collects the pixels before it resets the atlas to
    // zero; in the other order it would read its own cleared texels.
    EXPECT_EQ(self->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(rect.size(), 1u);
}

}  // namespace
}  // namespace tez::platform
