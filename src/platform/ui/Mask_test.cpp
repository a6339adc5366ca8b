/*
 * Checks both kinds of mask: Mask through the stencil depth and the material a graphic renders
 * with, RectMask2D through the clip rectangle, culling and pointer hits. The tests build small
 * trees with AddGraphic and query them directly; no frame is stepped. The stencil and clipping
 * tables build a new tree for each case and reset the scene after it, so that no mask carries
 * over.
 */
#include "platform/ui/Mask.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

class MaskTest : public testing::UiGraphicsTest {
  protected:
    // A graphic of that size centred at `centre` of its parent's centre (of the world for none).
    static MaskableGraphic& AddGraphic(const char* name, SceneObject* parent, Vector2 centre, Vector2 size) {
        auto* graphic = SceneObject::Create(name, parent)->AddComponent<MaskableGraphic>();
        graphic->GetRectTransform().SetSizeDelta(size);
        graphic->GetRectTransform().SetAnchoredPosition(centre);
        return *graphic;
    }
};

// outer (a graphic) > middle (a graphic) > leaf (a graphic); masks go on outer and middle.
TEST_F(MaskTest, StencilDepthCountsTheEnabledMasksAbove) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& outer, SceneObject& middle, MaskableGraphic& leaf)> setUp;
        int depth;
        bool maskedMaterial;
    };
    // Depth and material are separate results. A mask on the leaf leaves its depth at 0, since
    // only masks above count, yet that mask's GetModifiedMaterial swaps in a copy, so the case
    // expects 0 and true.
    const Case cases[] = {
        {"no mask", [](SceneObject&, SceneObject&, MaskableGraphic&) {}, 0, false},
        {"one mask above", [](SceneObject& o, SceneObject&, MaskableGraphic&) { o.AddComponent<Mask>(); }, 1,
         true},
        {"two nested masks",
         [](SceneObject& o, SceneObject& m, MaskableGraphic&) {
             o.AddComponent<Mask>();
             m.AddComponent<Mask>();
         },
         2, true},
        {"a disabled mask",
         [](SceneObject& o, SceneObject&, MaskableGraphic&) { o.AddComponent<Mask>()->SetEnabled(false); }, 0,
         false},
        {"a mask on the leaf itself masks what is below it only",
         [](SceneObject&, SceneObject&, MaskableGraphic& l) { l.Object()->AddComponent<Mask>(); }, 0, true},
        {"not maskable",
         [](SceneObject& o, SceneObject&, MaskableGraphic& l) {
             o.AddComponent<Mask>();
             l.SetMaskable(false);
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskableGraphic& outer = AddGraphic("outer", nullptr, {100, 100}, {200, 200});
        MaskableGraphic& middle = AddGraphic("middle", outer.Object(), {}, {100, 100});
        MaskableGraphic& leaf = AddGraphic("leaf", middle.Object(), {}, {50, 50});
        c.setUp(*outer.Object(), *middle.Object(), leaf);
        EXPECT_EQ(leaf.StencilDepth(), c.depth);
        // An unmasked graphic renders with the very object GetMaterial returns, so comparing
        // pointers is enough to tell a copy.
        EXPECT_EQ(leaf.MaterialForRendering() != leaf.GetMaterial(), c.maskedMaterial);
        SceneObject::ResetForTests();
    }

    // A mask whose object has no graphic has no shape to mask with.
    SceneObject* bare = SceneObject::Create("bare");
    bare->AddComponent<Mask>();
    EXPECT_EQ(AddGraphic("leaf", bare, {}, {10, 10}).StencilDepth(), 0);
}

TEST_F(MaskTest, MaskedMaterialIsACopyThatLasts) {
    MaskableGraphic& outer = AddGraphic("outer", nullptr, {100, 100}, {200, 200});
    auto* mask = outer.Object()->AddComponent<Mask>();
    MaskableGraphic& leaf = AddGraphic("leaf", outer.Object(), {}, {50, 50});
    auto hue = Material::Create("UI/BasicColorAdjust");
    hue->SetFloat("_Hue", 0.25f);
    leaf.SetMaterial(hue);

    // Keeping this pointer holds the first copy alive, so a later copy can't get the same address
    // and upset the inequality checked after the base changes.
    auto rendered = leaf.MaterialForRendering();
    ASSERT_NE(rendered, hue);
    EXPECT_EQ(rendered->shader(), hue->shader());
    EXPECT_FLOAT_EQ(rendered->GetFloat("_Hue"), 0.25f) << "copied from the base";
    EXPECT_TRUE(rendered->dontSave());
    // What is set on the rendered material stays there and leaves the base alone.
    rendered->SetFloat("_Hue", 0.5f);
    // Asking again must not copy afresh from the base, or the 0.5 just set would fall back to the
    // base's 0.25.
    EXPECT_EQ(leaf.MaterialForRendering(), rendered);
    EXPECT_FLOAT_EQ(leaf.MaterialForRendering()->GetFloat("_Hue"), 0.5f);
    EXPECT_FLOAT_EQ(hue->GetFloat("_Hue"), 0.25f);

    // A new base makes a new copy; without the mask the base itself is drawn.
    leaf.SetMaterial(nullptr);
    EXPECT_NE(leaf.MaterialForRendering(), rendered);
    mask->SetEnabled(false);
    EXPECT_EQ(leaf.MaterialForRendering(), leaf.GetMaterial());

    // The mask's own graphic draws the shape with a copy of its own material.
    mask->SetEnabled(true);
    EXPECT_NE(outer.MaterialForRendering(), outer.GetMaterial());
    // Both calls see the same base material, so the second returns the copy kept by the first.
    EXPECT_EQ(outer.MaterialForRendering(), outer.MaterialForRendering());
    EXPECT_EQ(mask->GetGraphic(), &outer);
}

TEST_F(MaskTest, MasksComingAndGoingRedrawWhatIsBelow) {
    MaskableGraphic& outer = AddGraphic("outer", nullptr, {100, 100}, {200, 200});
    MaskableGraphic& leaf = AddGraphic("leaf", outer.Object(), {}, {50, 50});
    leaf.Object()->SetActive(false);
    // Rebuilding clears the dirty marks, so that those seen below can come only from the mask. The
    // leaf is rebuilt again before each later change for the same reason.
    outer.Rebuild();
    leaf.Rebuild();
    auto* mask = outer.Object()->AddComponent<Mask>();
    EXPECT_TRUE(outer.MaterialDirty());
    EXPECT_TRUE(leaf.MaterialDirty()) << "inactive ones too";
    leaf.Rebuild();
    mask->SetEnabled(false);
    EXPECT_TRUE(leaf.MaterialDirty());
    leaf.Rebuild();
    auto* rect = outer.Object()->AddComponent<RectMask2D>();
    EXPECT_TRUE(leaf.VerticesDirty());
    leaf.Rebuild();
    rect->SetPadding({1, 1, 1, 1});
    EXPECT_TRUE(leaf.VerticesDirty());
}

TEST_F(MaskTest, RectangleMasksClipAndCull) {
    // outer covers world 0..200 on both axes, inner 50..150; the leaf is placed per case.
    struct Case {
        const char* name;
        bool outerMask, innerMask;
        Vector4 innerPadding;
        Vector2 leafCentre;  // in the inner element
        bool clipped;
        Rect clip;
        bool culled;
    };
    // Padding counts as left, low y, right, high y: {10, 20, 30, 40} on 50..150 gives x 50 + 10 =
    // 60, y 50 + 20 = 70, width 100 - 10 - 30 = 60 and height 100 - 20 - 40 = 40. The leaf is 50
    // wide around 100 plus its offset: at 60 it covers 135..185 and overlaps, at 75 it covers
    // 150..200 and only touches, at 80 it starts at 155. Padding of 60 on both sides would leave
    // -20, and a width of 0 is expected.
    const Case cases[] = {
        {"no mask", false, false, {}, {0, 0}, false, {}, false},
        {"one mask", true, false, {}, {0, 0}, true, {0, 0, 200, 200}, false},
        {"two masks overlap", true, true, {}, {0, 0}, true, {50, 50, 100, 100}, false},
        {"padding narrows", false, true, {10, 20, 30, 40}, {0, 0}, true, {60, 70, 60, 40}, false},
        {"partly outside is not culled", false, true, {}, {60, 0}, true, {50, 50, 100, 100}, false},
        {"wholly outside is culled", false, true, {}, {80, 0}, true, {50, 50, 100, 100}, true},
        {"touching the edge is culled", false, true, {}, {75, 0}, true, {50, 50, 100, 100}, true},
        {"padding past the middle clips all",
         false,
         true,
         {60, 0, 60, 0},
         {0, 0},
         true,
         {110, 50, 0, 100},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskableGraphic& outer = AddGraphic("outer", nullptr, {100, 100}, {200, 200});
        MaskableGraphic& inner = AddGraphic("inner", outer.Object(), {}, {100, 100});
        MaskableGraphic& leaf = AddGraphic("leaf", inner.Object(), c.leafCentre, {50, 50});
        if (c.outerMask) outer.Object()->AddComponent<RectMask2D>();
        if (c.innerMask || c.innerPadding != Vector4{}) {
            inner.Object()->AddComponent<RectMask2D>()->SetPadding(c.innerPadding);
        }
        Rect clip;
        ASSERT_EQ(leaf.GetClipRect(clip), c.clipped);
        if (c.clipped) EXPECT_EQ(clip, c.clip);
        EXPECT_EQ(leaf.IsCulled(), c.culled);
        // With the masks still in place, a graphic that is not maskable reports no clip and isn't
        // culled, even where the case had it culled.
        leaf.SetMaskable(false);
        EXPECT_FALSE(leaf.GetClipRect(clip));
        EXPECT_FALSE(leaf.IsCulled());
        SceneObject::ResetForTests();
    }
}

TEST_F(MaskTest, RectangleMaskStopsPointerHitsOutsideIt) {
    // A wide leaf over world 0..400 under a rectangle mask over 50..150 with 10 of left padding.
    MaskableGraphic& outer = AddGraphic("outer", nullptr, {100, 100}, {100, 100});
    auto* mask = outer.Object()->AddComponent<RectMask2D>();
    mask->SetPadding({10, 0, 0, 0});
    MaskableGraphic& leaf = AddGraphic("leaf", outer.Object(), {150, 0}, {400, 50});
    // Hits pass from 50 + 10 = 60 to 150, so 61 hits and 59, in the padding, misses; the edge at
    // 150 still counts. The leaf is centred at 100 + 150 = 250 and covers 50..450, so every x here
    // lies on it and the misses come from the mask alone.
    struct Case {
        float x;
        bool hit;
    } cases[] = {{100, true}, {61, true}, {59, false}, {150, true}, {151, false}, {300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(leaf.Raycast({c.x, 100}, nullptr), c.hit);
    }
    mask->SetEnabled(false);
    // This point missed in the table above; a disabled mask no longer filters it.
    EXPECT_TRUE(leaf.Raycast({300, 100}, nullptr));
}

}  // namespace
}  // namespace tez::platform
