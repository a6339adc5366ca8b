/*
 * Runs one layout with known numbers and checks the six material properties and the logged text.
 */
#include "ui/controls/SkeletonAlphaTransition.h"

#include <gtest/gtest.h>

#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

struct SkeletonAlphaTransitionTest : test::UiTestFixture {};

TEST_F(SkeletonAlphaTransitionTest, EdgesInScreenCoordinates) {
    // Registers the shaders only when the one needed here cannot be found yet.
    if (platform::Shader::Find("Spine/SkeletonGraphic") == nullptr) platform::GameShaders::Register();
    // These sizes are static and enter the result directly, so the test sets them before the call.
    TezSceneBase::screenWidth = 1000;
    TezSceneBase::screenHeight = 800;
    platform::SceneObject* o = platform::SceneObject::Create("Hero");
    platform::RectTransform& rect = platform::RectTransform::Of(*o);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({200, 100});
    // Unequal scales show that each axis uses its own: the height doubles to 200 while the width
    // stays 200.
    o->GetTransform().SetLocalScale({1, 2, 1});
    auto* t = o->AddComponent<SkeletonAlphaTransition>();
    t->bottomAlphaPercent = {0, 20};
    t->leftAlphaPercent = {0, 10};
    t->rightAlphaPercent = {90, 100};
    auto material = platform::Material::Create("Spine/SkeletonGraphic");
    material->SetName("HeroMat");
    // Has to exist before the call to catch its warnings.
    test::LogCapture log;
    t->SetAlphaTransition(*material, rect);
    // Height 100 x 2 = 200; top = 0 - 400 + 0.5 x 200 = -300. Width 200; left = 500 - 100 = 400.
    struct Case {
        const char* property;
        float value;
    };
    // Bottom end is 300 + 20 percent of 200 = 340; left end is 400 + 10 percent of 200 = 420;
    // right end is 400 + the full 200 = 600.
    const Case cases[] = {
        {"_BottomAlphaStart", 300}, {"_BottomAlphaEnd", 340},  {"_LeftAlphaStart", 400},
        {"_LeftAlphaEnd", 420},     {"_RightAlphaStart", 580}, {"_RightAlphaEnd", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_FLOAT_EQ(material->GetFloat(c.property), c.value);
    }
    EXPECT_TRUE(log.Contains("SetAlphaTransition material.name: HeroMat"));
    EXPECT_TRUE(log.Contains("TezSceneBase.screen: 1000, 800"));
    // Whole values are expected in the log without decimals.
    EXPECT_TRUE(log.Contains("_BottomAlphaStart 300"));
    EXPECT_TRUE(log.Contains("_BottomAlphaEnd 340"));
}

}  // namespace
}  // namespace tez
