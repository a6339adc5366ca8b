/*
 * Checks the tile scale and length of repeated images, with the image element's size kept in step,
 * and the hue variant's material. Objects are set up inactive where the authored fields matter,
 * because activation runs Init, which reads them. Elsewhere the component is added to an active
 * object and initialises at once with its defaults. The expected numbers follow from a 20 x 10
 * sprite.
 */
#include "ui/controls/RepeatImage.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageEffectsTestFixture.h"
#include "ui/controls/RepeatImage_HUE.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::RectTransform;
using platform::SceneObject;

struct RepeatImageTest : test::EffectMaterialsFixture {
    // The sides differ, so a mix-up of the two axes changes the expected numbers.
    static std::shared_ptr<platform::Sprite> Sprite20x10() {
        return platform::Sprite::Whole(std::make_shared<platform::Texture2D>(20, 10));
    }
};

TEST_F(RepeatImageTest, LengthFollowsTheCountAcrossTheOtherAxis) {
    struct Case {
        const char* name;
        int repeatType;
        int number;
        float rectW, rectH;
        float multiplier;
        float width, height;
        int clampedType;
    };
    // Along the height the roles swap: the 20 pixel sprite width fills 40, so the multiplier is
    // 0.5 and two tiles of 10 take 10 * 2 / 0.5 = 40. Type 7 is clamped to 1 and one tile takes
    // 20. Type -2 is clamped to 0, and 10 / 10 = 1 leaves one tile at its own width of 20.
    const Case cases[] = {
        {"along the width", 0, 3, 50, 30, 1.0f / 3, 180, 30, 0},
        {"along the height", 1, 2, 40, 30, 0.5f, 40, 40, 1},
        {"type 7 is the height", 7, 1, 40, 30, 0.5f, 40, 20, 1},
        {"negative type is the width", -2, 1, 50, 10, 1, 20, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = Box("Window", nullptr, 500, 500);
        SceneObject* o = Box("Stars", parent, c.rectW, c.rectH);
        // Inactive while set up, so that Init sees the authored fields, as on a template.
        o->SetActive(false);
        auto* element = o->AddComponent<ImageControl>();
        element->Width = {c.rectW, SetType::Pixel};
        element->Height = {c.rectH, SetType::Pixel};
        element->_widthUnit = element->_heightUnit = SetType::Pixel;
        auto* image = o->AddComponent<platform::Image>();
        image->SetSprite(Sprite20x10());
        auto* repeat = o->AddComponent<RepeatImage>();
        repeat->repeatType = c.repeatType;
        repeat->showNumber = c.number;
        // Activation triggers Awake and with it Init, so no explicit SetShowNumber call is needed
        // for the checks below.
        o->SetActive(true);
        EXPECT_EQ(repeat->repeatType, c.clampedType);
        EXPECT_EQ(image->GetType(), platform::Image::Type::Tiled);
        EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), c.multiplier);
        const platform::Rect r = RectTransform::Of(*o).GetRect();
        EXPECT_FLOAT_EQ(r.width, c.width);
        EXPECT_FLOAT_EQ(r.height, c.height);
        // The element's own size must carry the computed length in pixels; otherwise its next
        // layout pass would bring back the authored size.
        const ValType& along = c.clampedType == 0 ? element->Width : element->Height;
        EXPECT_EQ(along.unit, SetType::Pixel);
        EXPECT_FLOAT_EQ(along.val, c.clampedType == 0 ? c.width : c.height);
        SceneObject::Destroy(parent);
    }
}

TEST_F(RepeatImageTest, EveryLayoutPassOfTheImageElementRepeatsAgain) {
    SceneObject* parent = Box("Window", nullptr, 500, 500);
    SceneObject* o = Box("Stars", parent, 50, 30);
    o->SetActive(false);
    auto* element = o->AddComponent<ImageControl>();
    element->Width = {50, SetType::Pixel};
    element->Height = {30, SetType::Pixel};
    element->_widthUnit = element->_heightUnit = SetType::Pixel;
    auto* image = o->AddComponent<platform::Image>();
    image->SetSprite(Sprite20x10());
    auto* repeat = o->AddComponent<RepeatImage>();
    repeat->showNumber = 3;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().width, 180);
    // The height across the repeat changes: the tiles grow and the length follows.
    element->Height = {60, SetType::Pixel};
    // The pass ends in SetShowNumber with the stored count of 3: the multiplier becomes 10 / 60 =
    // 1/6 and the length 20 * 3 * 6 = 360, up from 180 at a height of 30.
    element->AdjustInfo(true);
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1.0f / 6);
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().height, 60);
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().width, 360);
    EXPECT_FLOAT_EQ(element->Width.val, 360);
    SceneObject::Destroy(parent);
}

TEST_F(RepeatImageTest, MissingImageSpriteOrSizeLeavesItUntouched) {
    SceneObject* o = Box("Empty", nullptr, 50, 0);
    auto* repeat = o->AddComponent<RepeatImage>();  // no image
    // Init has already run on the active object and found no image. The call changes no layout,
    // but it still stores the count.
    repeat->SetShowNumber(4);
    EXPECT_EQ(repeat->showNumber, 4);
    auto* image = o->AddComponent<platform::Image>();
    // An image added after Awake is not noticed until Init looks for it again. With no sprite the
    // width stays at 50.
    repeat->Init();  // no sprite
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().width, 50);
    image->SetSprite(Sprite20x10());
    // The zero height ends the call before the multiplier is written, so it keeps its value of 1
    // and the width its 50.
    repeat->SetShowNumber(2);  // the rectangle has no height: no tile scale
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().width, 50);
}

TEST_F(RepeatImageTest, HueVariantDrawsWithItsOwnColourAdjustCopy) {
    SceneObject* o = Box("Stars", nullptr, 50, 30);
    auto* image = o->AddComponent<platform::Image>();
    image->SetSprite(Sprite20x10());
    // The object is active, so adding the component runs the overriding Init at once; both
    // material pointers are set without a call to SetHUE here.
    auto* repeat = o->AddComponent<RepeatImage_HUE>();
    ASSERT_NE(repeat->materialBCA, nullptr);
    EXPECT_EQ(image->GetMaterial(), repeat->materialBCA);
    // The first setting also resets what the file set.
    EXPECT_FLOAT_EQ(repeat->material->GetFloat("_Alpha"), 1);
    EXPECT_FLOAT_EQ(repeat->material->GetFloat("_Hue"), 0);
    // The second call changes the hue on the material in use, and the field keeps the value for a
    // later Init.
    repeat->SetHUE(0.3f);
    EXPECT_FLOAT_EQ(repeat->material->GetFloat("_Hue"), 0.3f);
    EXPECT_FLOAT_EQ(repeat->hue, 0.3f);
    // One tile at a height of 30 is 20 * 1 / (10 / 30) = 60 wide; setting the hue does not touch
    // the length.
    EXPECT_FLOAT_EQ(RectTransform::Of(*o).GetRect().width, 60);  // Init repeated once
}

}  // namespace
}  // namespace tez
