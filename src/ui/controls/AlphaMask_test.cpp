/*
 * Checks that the component gives an image its own copy of the mask material on the first frame,
 * and that a later call writes into that same copy.
 */
#include "ui/controls/AlphaMask.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageEffectsTestFixture.h"

namespace tez {
namespace {

using AlphaMaskTest = test::EffectMaterialsFixture;

// The values set before the step reach the material through Start; the one set after it needs an
// explicit SetMaterial.
TEST_F(AlphaMaskTest, PutsItsOwnMaskMaterialOnTheGraphicOnce) {
    platform::SceneObject* o = Box("Masked", nullptr, 50, 50);
    auto* image = o->AddComponent<platform::Image>();
    auto* mask = o->AddComponent<AlphaMask>();
    mask->texture = std::make_shared<platform::Texture2D>(4, 4);
    mask->xScale = 2;
    mask->alpha = 0.5f;
    platform::Engine::Step();  // the first frame sets it
    // Kept for the identity check at the end, which tells a reused material from a fresh copy with
    // equal values.
    const auto first = image->GetMaterial();
    EXPECT_EQ(first->name(), AlphaMask::materialName);
    EXPECT_EQ(first->GetTexture("_AlphaTex"), mask->texture);
    EXPECT_FLOAT_EQ(first->GetFloat("_XScale"), 2);
    EXPECT_FLOAT_EQ(first->GetFloat("_Alpha"), 0.5f);
    // A copy: the built-in material keeps its values.
    auto shared = platform::BuiltinResources::Load<platform::MaterialAsset>("Material/UI/UI_AlphaMask",
                                                                            platform::AssetType::Material);
    EXPECT_FLOAT_EQ(shared->material->GetFloat("_Alpha"), 1);
    // Again: the same material changes.
    mask->alpha = 0.25f;
    // The image now has its own material under the mask's name, so this call takes the reuse path.
    mask->SetMaterial();
    EXPECT_EQ(image->GetMaterial(), first);
    EXPECT_FLOAT_EQ(first->GetFloat("_Alpha"), 0.25f);
}

}  // namespace
}  // namespace tez
