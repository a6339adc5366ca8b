/*
 * Checks the index lookup of ImageHUE against a real Image on the same object, reading the results
 * back from the material. One test walks through creation with empty lists, filled lists, an index
 * past their end and a negative index, and each stage builds on the state the one before it left.
 */
#include "ui/controls/ImageHUE.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ImageEffectsTestFixture.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using ImageHUETest = test::EffectMaterialsFixture;

TEST_F(ImageHUETest, SetIndexReadsTheListsWithFallbacks) {
    platform::SceneObject* o = Box("Icon", nullptr, 50, 50);
    auto* image = o->AddComponent<platform::Image>();
    auto* hue = o->AddComponent<ImageHUE>();  // Init at creation: index 0 of empty lists
    ASSERT_NE(hue->material, nullptr);
    EXPECT_EQ(image->GetMaterial()->name(), hue->material->name());
    EXPECT_FLOAT_EQ(hue->material->GetFloat("_Alpha"), 1);

    hue->alphaArr = {0.5f, 0.6f, 0.7f};
    hue->saturationArr = {0.1f, 0.2f, 0.3f};
    hue->brightnessArr = {0.8f, 0.9f, 1.1f};
    hue->hueArr = {0.2f, 0.4f, 0.6f};
    struct Case {
        int index;
        float alpha, saturation, brightness, hueValue;
    };
    // The index past the end sits between two valid ones, so the last case also shows that the
    // fallbacks do not stick.
    const Case cases[] = {
        {2, 0.7f, 0.3f, 1.1f, 0.6f},
        {5, 1, 1, 1, 0},  // past the lists
        {0, 0.5f, 0.1f, 0.8f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        hue->SetIndex(c.index);
        EXPECT_FLOAT_EQ(hue->material->GetFloat("_Alpha"), c.alpha);
        EXPECT_FLOAT_EQ(hue->material->GetFloat("_Saturation"), c.saturation);
        EXPECT_FLOAT_EQ(hue->material->GetFloat("_Brightness"), c.brightness);
        EXPECT_FLOAT_EQ(hue->material->GetFloat("_Hue"), c.hueValue);
    }
    // The element's own copy: the built-in material keeps its values.
    auto shared = platform::BuiltinResources::Load<platform::MaterialAsset>(ImageHUE::kColorAdjustMaterial,
                                                                            platform::AssetType::Material);
    // The element's hue is 0.2 at this point, so 0.5 here shows that its writes did not reach the
    // loaded asset.
    EXPECT_FLOAT_EQ(shared->material->GetFloat("_Hue"), 0.5f);

    test::LogCapture log;
    // The refused index leaves the values of the last case, index 0, whose hue is 0.2.
    hue->SetIndex(-1);
    EXPECT_EQ(log.Count(platform::LogType::Error, "index < 0"), 1);
    EXPECT_FLOAT_EQ(hue->material->GetFloat("_Hue"), 0.2f);
}

}  // namespace
}  // namespace tez
