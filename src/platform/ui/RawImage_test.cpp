/*
 * Checks the size a raw image offers to the layout and takes on through SetNativeSize, and that it
 * shows plain textures and render targets alike. Both tests build their images with MakeRawImage,
 * whose 10 x 10 starting rectangle matches none of the sizes expected from a texture, so a size
 * that was never applied shows up.
 */
#include "platform/ui/RawImage.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/graphics/RenderTarget.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

using Axis = RectTransform::Axis;

class RawImageTest : public testing::UiGraphicsTest {
  protected:
    static RawImage& MakeRawImage() {
        auto* image = SceneObject::Create("raw")->AddComponent<RawImage>();
        image->GetRectTransform().SetSizeDelta({10, 10});
        return *image;
    }
};

TEST_F(RawImageTest, PreferredSizeIsTheTextureUnderTheUvRectangle) {
    struct Case {
        const char* name;
        Rect uv;
        float width, height;
    };
    // The expected size is 64 x 32 times the extent of the uv rectangle: 0.5 of 64 is 32, and 2
    // times 64 is 128. A negative height flips the picture but must still offer 32, not -32.
    const Case cases[] = {
        {"the whole texture", {0, 0, 1, 1}, 64, 32},
        {"its right half", {0.5f, 0, 0.5f, 1}, 32, 32},
        {"flipped vertically", {0, 1, 1, -1}, 64, 32},
        {"repeated twice across", {0, 0, 2, 1}, 128, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage& image = MakeRawImage();
        image.SetTexture(Texture2D::Create(64, 32));
        image.SetUvRect(c.uv);
        const RectTransform& rect = image.GetRectTransform();
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, Axis::Horizontal), c.width);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, Axis::Vertical), c.height);
        image.SetNativeSize();
        EXPECT_FLOAT_EQ(rect.GetRect().width, c.width);
        EXPECT_FLOAT_EQ(rect.GetRect().height, c.height);
        SceneObject::ResetForTests();
    }
}

TEST_F(RawImageTest, ShowsPicturesAndRenderTargets) {
    RawImage& image = MakeRawImage();
    EXPECT_EQ(image.MainTexture(), nullptr);
    EXPECT_EQ(image.PreferredWidth(), 0);
    // The preferred width is 0 here, yet the rectangle must not collapse to it.
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().GetRect().width, 10) << "no texture keeps the size";

    // What a camera renders into a target shows like any texture.
    auto target = RenderTarget::Create(128, 96, 16);
    image.SetTexture(target);
    EXPECT_EQ(image.MainTexture(), target);
    EXPECT_EQ(image.PreferredHeight(), 96);
    EXPECT_TRUE(image.MaterialDirty());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only the two bad components become 0; the finite 0.25 and 0.5 between them stay.
    image.SetUvRect({nan, 0.25f, 0.5f, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(image.UvRect(), (Rect{0, 0.25f, 0.5f, 0}));
}

}  // namespace
}  // namespace tez::platform
