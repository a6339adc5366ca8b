#include "platform/graphics/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tez::platform {
namespace {

TEST(Sprite, CreateRefusesWhatCannotBeShown) {
    auto texture = Texture2D::Create(16, 8);
    struct Case {
        const char* name;
        TextureRect rect;
        Vector2 pivot;
        float ppu;
        Vector4 border;
    } cases[] = {
        {"empty rectangle", {0, 0, 0, 8}, {0.5f, 0.5f}, 100, {}},
        {"past the right edge", {8, 0, 9, 8}, {0.5f, 0.5f}, 100, {}},
        {"below the bottom", {0, -1, 4, 4}, {0.5f, 0.5f}, 100, {}},
        {"pixels per unit 0", {0, 0, 4, 4}, {0.5f, 0.5f}, 0, {}},
        {"border wider than the rectangle", {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {3, 0, 2, 0}},
        {"negative border", {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {-1, 0, 0, 0}},
        {"pivot not finite", {0, 0, 4, 4}, {std::numeric_limits<float>::infinity(), 0}, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Sprite::Create(texture, c.rect, c.pivot, c.ppu, c.border), std::invalid_argument);
    }
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
    const auto whole = Sprite::Whole(texture);
    EXPECT_EQ(whole->rect(), (TextureRect{0, 0, 16, 8}));
    EXPECT_EQ(whole->pivotPixels(), (Vector2{8, 4}));
}

// A sprite on the right half of its texture whose left half is opaque and right half is
// half-transparent: the alpha under a point is what an image's hit threshold compares.
TEST(Sprite, AlphaUnderAPointOfTheRectangle) {
    auto texture = Texture2D::Create(8, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {1, 1, 1, x < 6 ? 1.0f : 0.5f});
    }
    const auto sprite = Sprite::Create(texture, {4, 0, 4, 4});
    struct Case {
        Vector2 point;
        float alpha;
    } cases[] = {{{0, 0}, 1},
                 {{1.9f, 3.9f}, 1},
                 {{2, 0}, 128 / 255.0f},
                 {{3.99f, 2}, 128 / 255.0f},
                 {{-0.1f, 1}, 0},
                 {{4, 1}, 0},
                 {{1, 4}, 0},
                 // The last point inside must not round over to the pixel past the rectangle.
                 {{std::nextafter(4.0f, 0.0f), std::nextafter(4.0f, 0.0f)}, 128 / 255.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_FLOAT_EQ(sprite->AlphaAt(c.point), c.alpha);
    }
    texture->Apply(false, true);
    EXPECT_THROW(sprite->AlphaAt({1, 1}), std::logic_error);
}

}  // namespace
}  // namespace tez::platform
