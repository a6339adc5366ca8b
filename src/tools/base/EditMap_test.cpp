/*
 * Checks the board sizing on a small scene with a real material, and the default limits of a new
 * component. The scene test needs a running engine and a registered shader before it builds its
 * objects.
 */
#include "tools/base/EditMap.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

using platform::SceneObject;

TEST(EditMapTest, SetMapSizesTheBoardPlaneAndTilesItsTexture) {
    test::FreshEngine engine;
    // Registered first because the material below is created by this shader name.
    platform::Shader::Register("Test/Board", {});
    auto* root = SceneObject::Create("Stage");
    auto* plane = SceneObject::Create("ChessPlane", root);
    auto material = platform::Material::Create("Test/Board");
    // The two offsets differ from each other and from zero, so a lost or swapped one would show.
    material->SetVector("_MainTex_ST", {1, 1, 0.25f, 0.5f});
    plane->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    EditMap::SetMap(root, 8, 6, 0.5f);
    // 8 × 0.5 = 4 and 6 × 0.5 = 3, while the tiling takes the bare counts 8 and 6.
    EXPECT_EQ(plane->GetTransform().LocalScale(), (platform::Vector3{4, 1, 3}));
    EXPECT_EQ(material->GetVector("_MainTex_ST"), (platform::Vector4{8, 6, 0.25f, 0.5f}));
    // No plane, no root: nothing happens.
    EditMap::SetMap(SceneObject::Create("Empty"), 8, 6, 0.5f);
    EditMap::SetMap(nullptr, 8, 6, 0.5f);
}

TEST(EditMapTest, DefaultsAreTheEditorsLimits) {
    EditMap map;
    EXPECT_EQ(map.minScale, 10);
    EXPECT_EQ(map.maxScale, 16);
    EXPECT_EQ(map.minCamDis, 36);
    EXPECT_EQ(map.maxCamDis, 56);
    EXPECT_EQ(map.maxDisT, 0);
    EXPECT_EQ(map.maxDisR, 0);
}

}  // namespace
}  // namespace tez
