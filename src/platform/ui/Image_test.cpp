/*
 * Checks pointer hits by sprite alpha, fill coverage, the limits on settings, preferred sizes and
 * dirty marks. The larger tests run tables of cases: each row builds its own image, applies the
 * row's settings, compares one outcome and resets the scene, so rows do not influence one another.
 * Hit cases use screen points, while fill cases use points of the rectangle's own space, with the
 * pivot at (0, 0).
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiTesting.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

using Axis = RectTransform::Axis;

// Supplies an image at a known place and a sprite with a different alpha in each pixel, so a hit
// or a miss tells which pixel was read.
class ImageTest : public testing::UiGraphicsTest {
  protected:
    // An image of that size with its pivot in the centre, at the screen's (0, 0) plus half its size.
    static Image& MakeImage(Vector2 size) {
        auto* image = SceneObject::Create("image")->AddComponent<Image>();
        RectTransform& rect = image->GetRectTransform();
        rect.SetSizeDelta(size);
        // Half the size puts the bottom-left corner at (0, 0), so a screen x is also the distance
        // from the image's left edge.
        rect.SetAnchoredPosition({size.x * 0.5f, size.y * 0.5f});
        return *image;
    }

    // A row of pixels whose alphas fall from left to right: 1, 0.6, 0.2, 0; one pixel of margin
    // around it on the texture, so the sprite's own rectangle must be honoured.
    static std::shared_ptr<Sprite> FadingRow(Vector4 border = {}) {
        auto texture = Texture2D::Create(6, 3);
        const float alphas[] = {1.0f, 0.6f, 0.2f, 0.0f};
        // The margin is opaque, so a lookup that ignored the sprite's rectangle would find alpha 1
        // where a case expects a miss.
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 3; ++y) texture->SetPixel(x, y, {1, 1, 1, 1});
        // The offset (1, 1) matches the corner of the sprite rectangle given to Sprite::Create
        // below; change them together.
        for (int x = 0; x < 4; ++x) texture->SetPixel(1 + x, 1, {1, 1, 1, alphas[x]});
        texture->Apply();
        // 100 pixels per unit equals the reference, so PixelsPerUnit() is 1 and a border of one
        // pixel shows one unit wide.
        auto sprite = Sprite::Create(texture, {1, 1, 4, 1}, {0.5f, 0.5f}, 100.0f, border);
        sprite->SetName("fading");
        return sprite;
    }
};

TEST_F(ImageTest, AlphaHitTestReadsTheSpritePixelUnderThePointer) {
    // One row of the table: how the image is set up, where the pointer is and whether it must hit.
    struct Case {
        const char* name;
        Image::Type type;
        Vector4 border;
        float threshold;
        float x;  // screen x over an image 400 wide, 100 high; y in the middle
        bool hit;
    };
    // Simple and filled images show each of the 4 pixels 100 units wide: x 50, 150, 250 and 350
    // read alphas 1, 0.6, 0.2 and 0. At x 400 the pixel would be 4, which is held just below 4 and
    // so reads the last one. Sliced, x 2 maps to 1 + 1 / 398 * 2, about 1.005, alpha 0.6, and x
    // 300 to about 2.5, alpha 0.2. Tiled, x 3.5 maps to 1 + fmod(2.5, 2) = 1.5, alpha 0.6.
    const Case cases[] = {
        {"no threshold hits on a transparent pixel", Image::Type::Simple, {}, 0, 350, true},
        {"opaque pixel", Image::Type::Simple, {}, 0.5f, 50, true},
        {"0.6 at threshold 0.5", Image::Type::Simple, {}, 0.5f, 150, true},
        {"0.6 at threshold 0.6 (at least)", Image::Type::Simple, {}, 0.6f, 150, true},
        {"0.6 at threshold 0.7", Image::Type::Simple, {}, 0.7f, 150, false},
        {"0.2 at threshold 0.5", Image::Type::Simple, {}, 0.5f, 250, false},
        {"transparent pixel", Image::Type::Simple, {}, 0.01f, 350, false},
        {"the right edge is the last pixel", Image::Type::Simple, {}, 0.01f, 400, false},
        {"the left edge is the first pixel", Image::Type::Simple, {}, 1.0f, 0, true},
        {"above 1 nothing hits", Image::Type::Simple, {}, 1.5f, 50, false},
        {"filled maps as simple", Image::Type::Filled, {}, 0.5f, 150, true},
        // Borders of one pixel each side show one unit wide; the middle two pixels stretch.
        {"sliced: left border", Image::Type::Sliced, {1, 0, 1, 0}, 0.9f, 0.5f, true},
        {"sliced: just past the left border", Image::Type::Sliced, {1, 0, 1, 0}, 0.5f, 2, true},
        {"sliced: right half of the middle", Image::Type::Sliced, {1, 0, 1, 0}, 0.1f, 300, true},
        {"sliced: right half of the middle, 0.5", Image::Type::Sliced, {1, 0, 1, 0}, 0.5f, 300, false},
        {"sliced: right border", Image::Type::Sliced, {1, 0, 1, 0}, 0.01f, 399.5f, false},
        // The middle pixels (0.6, 0.2) repeat every two units after the one-unit border.
        {"tiled: first tile, 0.6", Image::Type::Tiled, {1, 0, 1, 0}, 0.5f, 1.5f, true},
        {"tiled: first tile, 0.2", Image::Type::Tiled, {1, 0, 1, 0}, 0.5f, 2.5f, false},
        {"tiled: second tile, 0.6", Image::Type::Tiled, {1, 0, 1, 0}, 0.5f, 3.5f, true},
        {"tiled: far in, 0.2", Image::Type::Tiled, {1, 0, 1, 0}, 0.5f, 300.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = MakeImage({400, 100});
        image.SetSprite(FadingRow(c.border));
        image.SetType(c.type);
        image.SetAlphaHitTestMinimumThreshold(c.threshold);
        // Asks through Raycast with a screen point rather than calling IsRaycastLocationValid, so
        // the conversion to the rectangle's own space is covered too.
        EXPECT_EQ(image.Raycast({c.x, 50}, nullptr), c.hit);
        // The reference from MakeImage is not used past this reset; the next row makes a new
        // image.
        SceneObject::ResetForTests();
    }
}

TEST_F(ImageTest, AlphaHitTestWithoutReadablePixelsLetsThePointerThrough) {
    Image& image = MakeImage({400, 100});
    auto sprite = FadingRow();
    // After this call the test expects the pixels to be unreadable, so that AlphaAt throws and the
    // hit test takes its catch branch.
    sprite->texture()->Apply(true, true);
    image.SetSprite(sprite);
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    // Must exist before the raycast, whose error it counts.
    test::LogCapture log;
    // x 350 lies on the pixel with alpha 0, which would miss at threshold 0.5 if it could be read;
    // a hit therefore proves the fallback.
    EXPECT_TRUE(image.Raycast({350, 50}, nullptr));
    EXPECT_EQ(log.Count(LogType::Error, "readable"), 1);

    // Without a sprite there is nothing to read.
    image.SetSprite(nullptr);
    EXPECT_TRUE(image.Raycast({350, 50}, nullptr));
}

TEST_F(ImageTest, FillAmountShowsPartOfTheRectangle) {
    using M = Image::FillMethod;
    // A 100 x 100 image, its own space from -50 to 50.
    struct Case {
        // `clockwise` matters to the radial methods only; the straight fills carry it as filler.
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 point;
        bool shown;
    };
    // Straight fills compare a share of the size: x -30 is 20 / 100 = 0.2 from the left, inside
    // 0.25, and x -20 is 0.3, outside. Radial fills compare degrees. On the bottom edge the centre
    // is (0, -50), so (-30, -40) lies 18.4 degrees clockwise from left, inside the 90 swept, and
    // (30, -40) lies 161.6. At the bottom-left corner (-40, 0) lies 11.3 degrees from up, inside
    // 45, and (0, -40) lies 78.7. Counter-clockwise rows measure from the other end of the span.
    const Case cases[] = {
        {"left quarter, inside", M::Horizontal, 0, true, 0.25f, {-30, 0}, true},
        {"left quarter, past it", M::Horizontal, 0, true, 0.25f, {-20, 0}, false},
        {"right quarter, inside", M::Horizontal, 1, true, 0.25f, {30, 0}, true},
        {"right quarter, past it", M::Horizontal, 1, true, 0.25f, {20, 0}, false},
        {"bottom half", M::Vertical, 0, true, 0.5f, {0, -10}, true},
        {"bottom half, top point", M::Vertical, 0, true, 0.5f, {0, 10}, false},
        {"top half", M::Vertical, 1, true, 0.5f, {0, 10}, true},
        {"360 from the bottom, clockwise a quarter: bottom-left",
         M::Radial360,
         0,
         true,
         0.25f,
         {-10, -20},
         true},
        {"360 from the bottom, clockwise a quarter: bottom-right",
         M::Radial360,
         0,
         true,
         0.25f,
         {10, -20},
         false},
        {"360 from the bottom, counter-clockwise: bottom-right",
         M::Radial360,
         0,
         false,
         0.25f,
         {10, -20},
         true},
        {"360 from the bottom, counter-clockwise: bottom-left",
         M::Radial360,
         0,
         false,
         0.25f,
         {-10, -20},
         false},
        {"360 from the top, clockwise half: right", M::Radial360, 2, true, 0.5f, {10, 0}, true},
        {"360 from the top, clockwise half: left", M::Radial360, 2, true, 0.5f, {-10, 0}, false},
        {"180 on the bottom edge, clockwise half: left", M::Radial180, 0, true, 0.5f, {-30, -40}, true},
        {"180 on the bottom edge, clockwise half: right", M::Radial180, 0, true, 0.5f, {30, -40}, false},
        {"180 on the bottom edge, counter-clockwise: right", M::Radial180, 0, false, 0.5f, {30, -40}, true},
        {"90 at the bottom-left, clockwise half: near the left edge",
         M::Radial90,
         0,
         true,
         0.5f,
         {-40, 0},
         true},
        {"90 at the bottom-left, clockwise half: near the bottom",
         M::Radial90,
         0,
         true,
         0.5f,
         {0, -40},
         false},
        {"90 at the top-right, counter-clockwise half: near the right",
         M::Radial90,
         2,
         false,
         0.5f,
         {40, 0},
         false},
        {"90 at the top-right, counter-clockwise half: near the top",
         M::Radial90,
         2,
         false,
         0.5f,
         {0, 40},
         true},
        {"nothing at 0, not even the centre", M::Radial360, 0, true, 0, {0, 0}, false},
        {"all at 1", M::Radial360, 0, true, 1, {10, -20}, true},
        {"outside the rectangle", M::Horizontal, 0, true, 1, {60, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = MakeImage({100, 100});
        // Without this type IsFilledAt returns true for the whole rectangle and ignores the
        // settings below.
        image.SetType(Image::Type::Filled);
        // Goes before the origin, which SetFillOrigin clamps to the range of the current method.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        EXPECT_EQ(image.IsFilledAt(c.point), c.shown);
        SceneObject::ResetForTests();
    }
}

TEST_F(ImageTest, FillSettingsStayInRange) {
    Image& image = MakeImage({100, 100});
    // Checked while the image still has its default type, Simple.
    EXPECT_TRUE(image.IsFilledAt({49, -49})) << "a simple image shows everything";
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-1);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // The amount is 0 by now, so an unchanged 0 shows that NaN was dropped rather than stored.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // A plain value still gets through after the rejected one.
    image.SetFillAmount(0.3f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);

    image.SetFillMethod(Image::FillMethod::Radial90);
    // Radial90 has origins 0 to 3, so 7 ends at 3, which then gives the method change below
    // something to reduce.
    image.SetFillOrigin(7);
    EXPECT_EQ(image.FillOrigin(), 3);
    image.SetFillMethod(Image::FillMethod::Horizontal);
    EXPECT_EQ(image.FillOrigin(), 1) << "a horizontal fill has two origins";
    image.SetFillOrigin(-2);
    EXPECT_EQ(image.FillOrigin(), 0);

    // Zero is raised to the minimum rather than refused, unlike NaN below, which leaves the stored
    // value alone.
    image.SetPixelsPerUnitMultiplier(0);
    EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 0.01f);
    image.SetPixelsPerUnitMultiplier(std::nanf(""));
    EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(ImageTest, PreferredSizeBySpriteTypeAndPixelsPerUnit) {
    // A sprite of 40 x 20 pixels; border left 4, bottom 2, right 6, top 8.
    const Vector4 border{4, 2, 6, 8};
    // The sprite and image settings of one row, with the preferred size they must give.
    struct Case {
        const char* name;
        Image::Type type;
        float spritePixelsPerUnit;
        Vector4 border;
        float multiplier;
        float width, height;
    };
    // The borders add up to 10 on both axes (4 + 6 and 2 + 8), so sliced and tiled give 10 x 10 at
    // ratio 1. Multiplier 2 halves that to 5, and a sprite at 50 pixels per unit has ratio 0.5 and
    // doubles it to 20. An unbordered tile at multiplier 0.5 is 40 / 0.5 = 80 by 20 / 0.5 = 40.
    // Sliced without a border falls back to the simple size, so its multiplier of 2 has no effect.
    const Case cases[] = {
        {"simple", Image::Type::Simple, 100, border, 1, 40, 20},
        {"simple at 200 pixels per unit", Image::Type::Simple, 200, border, 1, 20, 10},
        {"simple ignores the multiplier", Image::Type::Simple, 100, border, 2, 40, 20},
        {"filled as simple", Image::Type::Filled, 100, border, 1, 40, 20},
        {"sliced: its border", Image::Type::Sliced, 100, border, 1, 10, 10},
        {"sliced: border at double pixels per unit", Image::Type::Sliced, 100, border, 2, 5, 5},
        {"sliced: border at 50 pixels per unit", Image::Type::Sliced, 50, border, 1, 20, 20},
        {"sliced without a border: as simple", Image::Type::Sliced, 100, {}, 2, 40, 20},
        {"sliced with a border on one axis", Image::Type::Sliced, 100, {4, 0, 6, 0}, 1, 10, 20},
        {"tiled: its border", Image::Type::Tiled, 100, border, 1, 10, 10},
        {"tiled without a border: one tile", Image::Type::Tiled, 100, {}, 0.5f, 80, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects 300, so the size checks after SetNativeSize cannot pass on an image that
        // was left alone.
        Image& image = MakeImage({300, 300});
        // The sprite covers 40 x 20 of a 64 x 64 texture, so a size taken from the texture would
        // fail.
        image.SetSprite(Sprite::Create(Texture2D::Create(64, 64), {8, 8, 40, 20}, {0.5f, 0.5f},
                                       c.spritePixelsPerUnit, c.border));
        image.SetType(c.type);
        image.SetPixelsPerUnitMultiplier(c.multiplier);
        const RectTransform& rect = image.GetRectTransform();
        // Read through LayoutUtility, which is where the layout groups get their children's sizes.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, Axis::Horizontal), c.width);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, Axis::Vertical), c.height);
        // The minimum is 0 even for a bordered sprite, so a layout may shrink the image below its
        // preferred size.
        EXPECT_EQ(LayoutUtility::GetMinSize(rect, Axis::Horizontal), 0);

        image.SetNativeSize();
        // `rect` is a reference to the live transform, so it shows the size just set.
        EXPECT_FLOAT_EQ(rect.GetRect().width, c.width);
        EXPECT_FLOAT_EQ(rect.GetRect().height, c.height);
        SceneObject::ResetForTests();
    }

    // Without a sprite the preferred size is 0, yet SetNativeSize must return early instead of
    // collapsing the rectangle to it.
    Image& empty = MakeImage({300, 300});
    EXPECT_EQ(empty.PreferredWidth(), 0);
    empty.SetNativeSize();
    EXPECT_EQ(empty.GetRectTransform().GetRect().width, 300) << "no sprite keeps the size";
}

TEST_F(ImageTest, SpriteChangesMarkTheImage) {
    Image& image = MakeImage({100, 100});
    // Clears the marks left from creating the image, so those seen below come from SetSprite.
    Canvas::ForceUpdateCanvases();
    auto sprite = FadingRow();
    image.SetSprite(sprite);
    EXPECT_TRUE(image.VerticesDirty() && image.LayoutDirty() && image.MaterialDirty()) << "a new texture";
    EXPECT_EQ(image.MainTexture(), sprite->texture());
    // Clears the marks again; otherwise the material mark of the first sprite would still stand
    // and the last check would fail.
    Canvas::ForceUpdateCanvases();

    // Another sprite of the same texture changes the vertices only.
    image.SetSprite(Sprite::Create(sprite->texture(), {0, 0, 2, 2}));
    EXPECT_TRUE(image.VerticesDirty());
    // SetSprite marks the layout as well, since the new sprite may differ in size; the point here
    // is that a shared texture spares the material.
    EXPECT_FALSE(image.MaterialDirty());
}

}  // namespace
}  // namespace tez::platform
