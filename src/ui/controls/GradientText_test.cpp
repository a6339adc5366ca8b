/*
 * Starts the component once with the glow and once without, and checks the gradient's corners, the
 * glow values and that the text has moved to a material of its own.
 */
#include "ui/controls/GradientText.h"

#include <gtest/gtest.h>

#include "ui/controls/ControlsTestFixture.h"

namespace tez {
namespace {

using platform::Color;

class GradientTextTest : public test::ControlsTest {};

TEST_F(GradientTextTest, StartSetsTheGradientAndTheGlowOnAPrivateMaterial) {
    for (const bool glow : {true, false}) {
        SCOPED_TRACE(glow ? "glow" : "no glow");
        platform::SceneObject* o = Box("T", nullptr, 100, 20);
        auto* text = o->AddComponent<platform::RichText>();
        // Read before the component starts, because Refresh replaces the text's material; the
        // pointer is then compared with the new one.
        const auto shared = text->MaterialForRendering();
        auto* gradient = o->AddComponent<GradientText>();
        // Has to be set before the step below, in which Start runs Refresh and reads the flag
        // once.
        gradient->IsGlowColor = glow;
        platform::Engine::Step();
        ASSERT_NE(gradient->material, nullptr);
        EXPECT_NE(gradient->material, shared);
        EXPECT_EQ(text->fontSharedMaterial(), gradient->material);
        EXPECT_TRUE(text->enableVertexGradient());
        EXPECT_EQ(text->colorGradient().topLeft, (Color{1, 1, 0, 1}));
        EXPECT_EQ(text->colorGradient().topRight, (Color{1, 1, 0, 1}));
        EXPECT_EQ(text->colorGradient().bottomLeft, (Color{0, 1, 1, 1}));
        EXPECT_EQ(text->colorGradient().bottomRight, (Color{0, 1, 1, 1}));
        // Checked in both cases, while the glow values matter only with the keyword on, as Refresh
        // returns before setting them otherwise.
        EXPECT_EQ(gradient->material->IsKeywordEnabled("GLOW_ON"), glow);
        if (glow) {
            EXPECT_EQ(gradient->material->GetColor("_GlowColor"), (Color{1, 0, 0, 0.5f}));
            EXPECT_FLOAT_EQ(gradient->material->GetFloat("_GlowOffset"), 0.22f);
            EXPECT_FLOAT_EQ(gradient->material->GetFloat("_GlowPower"), 0.12f);
        }
    }
}

}  // namespace
}  // namespace tez
