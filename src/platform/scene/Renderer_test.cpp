#include "platform/scene/Renderer.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

TEST(Renderer, MaterialIsTheRenderersOwnInstanceOfTheSharedOne) {
    test::FreshEngine engine;
    Shader::Register("Test/Flag", {{"_Alpha", ShaderPropertyType::Float, 1.0f}});
    auto shared = Material::Create("Test/Flag");
    auto* a = SceneObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<MeshRenderer>();
    EXPECT_EQ(a->material(), nullptr);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    const auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetFloat("_Alpha", 0.5f);
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // A new shared material is taken as it is, until read through material() again.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_NE(a->material(), shared);
    Shader::ResetForTests();
}

TEST(Renderer, LinePointsStayInsideTheirCount) {
    test::FreshEngine engine;
    auto* line = SceneObject::Create("LineRenderer")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 4});
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(0), (Vector3{}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 0, 4}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{}));
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace tez::platform
