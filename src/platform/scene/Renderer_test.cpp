/*
 * Checks that renderer and gradient state reads back the same whichever accessor wrote it. The
 * tests that need scene objects start from a FreshEngine and add a component to a new object; the
 * gradient test works on a plain value. Steps within a test build on the state left by earlier
 * ones, so their order matters.
 */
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
    // No material was given yet, so there is nothing to copy.
    EXPECT_EQ(a->material(), nullptr);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    const auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    // The second read must return the first copy, not make another.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetFloat("_Alpha", 0.5f);
    // The change to 0.5 stays on the copy; the shared material keeps the registered default of 1.
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // A new shared material is taken as it is, until read through material() again.
    a->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    // Setting the shared material again marked the slot as not copied, so this read makes a new
    // instance.
    EXPECT_NE(a->material(), shared);
}

TEST(Renderer, LinePointsStayInsideTheirCount) {
    test::FreshEngine engine;
    auto* line = SceneObject::Create("LineRenderer")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 4});
    // With two points, 2 and -1 lie just beyond either end; both writes are dropped and point 0
    // stays at the origin.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(0), (Vector3{}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{3, 0, 4}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{}));
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

// The width curve's ends are the start and end widths, and the gradient's ends the start and end
// colours, whichever way they are set.
TEST(Renderer, LineWidthsAndColoursAreOneRecord) {
    test::FreshEngine engine;
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->startColor(), Color::White());
    EXPECT_TRUE(line->receiveShadows());
    line->SetWidthCurve(AnimationCurve{AnimatedProperty::Alpha, {{0, 2}, {0.5f, 3}, {1, 0.5f}}, {}});
    EXPECT_EQ(line->startWidth(), 2);
    EXPECT_EQ(line->endWidth(), 0.5f);
    // Only the stored end width changes here; widthCurve() then writes 4 over the last key's 0.5,
    // and the middle key keeps its 3.
    line->SetEndWidth(4);
    const AnimationCurve curve = line->widthCurve();
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_EQ(curve.keys[1].value, 3);
    EXPECT_EQ(curve.keys[2].value, 4);
    // A curve without keys leaves the widths.
    line->SetWidthCurve({});
    EXPECT_EQ(line->startWidth(), 2);

    Gradient gradient;
    gradient.SetKeys({{Color{1, 0, 0, 1}, 0}, {Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    line->SetColorGradient(gradient);
    EXPECT_EQ(line->startColor(), (Color{1, 0, 0, 1}));
    // The alpha of 0 comes from the alpha keys; the blue colour key's own alpha of 1 is not used.
    EXPECT_EQ(line->endColor(), (Color{0, 0, 1, 0}));
    EXPECT_EQ(line->colorGradient().Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    line->SetStartColor(Color{0, 1, 0, 0.5f});
    // The colour key stores the whole colour, but startColor() reads its 0.5 from the alpha key,
    // which is written as well.
    EXPECT_EQ(line->colorGradient().colorKeys[0].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(line->startColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(line->endColor(), (Color{0, 0, 1, 0}));

    line->SetNumCornerVertices(120);
    line->SetNumCapVertices(-1);
    EXPECT_EQ(line->numCornerVertices(), 90);
    EXPECT_EQ(line->numCapVertices(), 0);
}

// Keys are read in time order; a fixed gradient holds each key until the next one.
TEST(Renderer, GradientBlendsOrHoldsBetweenKeys) {
    Gradient g;
    // The later key is given first on purpose. The single alpha key holds 0.2 at all the times
    // read below.
    g.SetKeys({{Color{0, 0, 0, 1}, 1}, {Color{1, 1, 1, 1}, 0.5f}}, {{0.2f, 0}});
    EXPECT_EQ(g.Evaluate(0), (Color{1, 1, 1, 0.2f}));
    // 0.75 is halfway from white at 0.5 to black at 1. Times 0 and 2 lie outside the keys and take
    // the nearest one.
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f, 0.2f}));
    EXPECT_EQ(g.Evaluate(2), (Color{0, 0, 0, 0.2f}));
    g.mode = GradientMode::Fixed;
    // Between the keys at 0.5 and 1, fixed mode gives the one still ahead: black, not white.
    EXPECT_EQ(g.Evaluate(0.75f), (Color{0, 0, 0, 0.2f}));
    g.SetKeys({}, {});
    EXPECT_EQ(g.Evaluate(0.3f), Color::White());
}

}  // namespace
}  // namespace tez::platform
