/*
 * Tests what a graphic reports about itself: its dirty marks and rebuild counts, the material it
 * renders with, where pointer hits land and which canvas it belongs to. MakeGraphic builds a
 * canvas with one graphic below it, and the small helper components stand in for masks and raycast
 * filters. The table tests build a new scene for each row and reset it at the end of the row, so
 * no row sees the components or marks of an earlier one.
 */
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

class GraphicTest : public testing::UiGraphicsTest {
  protected:
    // A 100 x 100 graphic centred at (200, 100) of a screen-overlay canvas.
    MaskableGraphic& MakeGraphic() {
        // The canvas sits on the parent and not on the graphic's object, so tests can put groups
        // and filters above the graphic through Parent().
        SceneObject* root = SceneObject::Create("canvas");
        root->AddComponent<Canvas>();
        SceneObject* object = SceneObject::Create("graphic", root);
        auto* graphic = object->AddComponent<MaskableGraphic>();
        RectTransform& rect = graphic->GetRectTransform();
        // With the anchors at (0, 0) the position counts from the parent's corner, so the canvas
        // size does not matter. The size of 100 around x 200 then covers 150 to 250, which the
        // raycast points rely on.
        rect.SetAnchors({0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({200, 100});
        return *graphic;
    }
};

// Renames the material it is given, so the order of modifiers shows in the name.
class RenamingModifier : public Component, public IMaterialModifier {
  public:
    explicit RenamingModifier(std::string suffix) : suffix_(std::move(suffix)) {}
    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base) override {
        // Works on a copy because the base may be the material set on the graphic, or the default
        // that other graphics share; renaming it in place would show there too.
        auto copy = Material::Copy(*base);
        copy->SetName(base->name() + suffix_);
        return copy;
    }

  private:
    std::string suffix_;
};

// Lets hits through only left of a screen x.
class LeftOfFilter : public Component, public ICanvasRaycastFilter {
  public:
    explicit LeftOfFilter(float x) : x_(x) {}
    // The limit itself is outside. The camera is ignored, since the tests here raycast with a null
    // one.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) const override {
        return screenPoint.x < x_;
    }

  private:
    float x_;
};

// Hit only on the right half of its own rectangle.
class RightHalfGraphic : public MaskableGraphic {
  public:
    // The pivot is the origin of the local point, so x 0 is the middle of a rectangle with a
    // centred pivot.
    bool IsRaycastLocationValid(Vector2 local) const override { return local.x >= 0; }
};

TEST_F(GraphicTest, ChangesMarkWhatARedrawRebuilds) {
    // A row holds one change to a clean graphic and the two marks expected right after it. The
    // layout mark has no column: it is only checked on a new graphic and through IsDirty().
    struct Case {
        const char* name;
        std::function<void(MaskableGraphic&)> change;
        bool vertices, material;
    };
    // The rows that expect no marks set a value the graphic already has: white is the initial
    // colour, and null is the initial own material.
    const Case cases[] = {
        {"nothing", [](MaskableGraphic&) {}, false, false},
        {"the same colour again", [](MaskableGraphic& g) { g.SetColor(Color::White()); }, false, false},
        {"a new colour",
         [](MaskableGraphic& g) {
             g.SetColor({1, 0, 0, 0.5f});
         },
         true, false},
        {"a material", [](MaskableGraphic& g) { g.SetMaterial(Material::Create("UI/Gray")); }, false, true},
        {"the default material again", [](MaskableGraphic& g) { g.SetMaterial(nullptr); }, false, false},
        {"maskable off", [](MaskableGraphic& g) { g.SetMaskable(false); }, false, true},
        {"disabled", [](MaskableGraphic& g) { g.SetEnabled(false); }, true, true},
        {"its object deactivated", [](MaskableGraphic& g) { g.Object()->SetActive(false); }, true, true},
        {"every mark", [](MaskableGraphic& g) { g.SetAllDirty(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskableGraphic& graphic = MakeGraphic();
        EXPECT_TRUE(graphic.VerticesDirty() && graphic.MaterialDirty() && graphic.LayoutDirty()) << "new";
        // This first update brings both counts to 1 and clears the marks, so whatever is seen
        // later comes from the row's change alone.
        Canvas::ForceUpdateCanvases();
        EXPECT_FALSE(graphic.IsDirty());
        EXPECT_EQ(graphic.VertexRebuildCount(), 1);
        EXPECT_EQ(graphic.MaterialRebuildCount(), 1);

        c.change(graphic);
        // The marks have to be read before the next update, which clears them.
        EXPECT_EQ(graphic.VerticesDirty(), c.vertices);
        EXPECT_EQ(graphic.MaterialDirty(), c.material);
        // A graphic that is not drawn keeps its marks until it is drawn again.
        Canvas::ForceUpdateCanvases();
        // A rebuilt graphic counts one more for each mark it had: a new colour gives 2 vertex
        // rebuilds and leaves the material at 1. Rows that disable or deactivate the graphic take
        // the other branch, since the update passes over them.
        if (graphic.IsActiveAndEnabled()) {
            EXPECT_FALSE(graphic.IsDirty());
            EXPECT_EQ(graphic.VertexRebuildCount(), c.vertices ? 2 : 1);
            EXPECT_EQ(graphic.MaterialRebuildCount(), c.material ? 2 : 1);
        } else {
            EXPECT_TRUE(graphic.IsDirty());
        }
        // The graphic of this row is not used past this point; the next row makes its own.
        SceneObject::ResetForTests();
    }
}

TEST_F(GraphicTest, MaterialDefaultOwnAndRendered) {
    // Each call makes its own canvas, so the default material is seen to be shared across
    // canvases.
    MaskableGraphic& a = MakeGraphic();
    MaskableGraphic& b = MakeGraphic();
    EXPECT_EQ(a.GetMaterial(), b.GetMaterial()) << "one shared default";
    EXPECT_EQ(a.GetMaterial()->shader()->name(), "UI/Default");
    EXPECT_FALSE(a.HasOwnMaterial());
    // A maskable graphic is itself a material modifier, so this also shows that it hands back the
    // very same material when no mask is above it.
    EXPECT_EQ(a.MaterialForRendering(), a.GetMaterial()) << "nothing modifies it";

    auto gray = Material::Create("UI/Gray");
    gray->SetName("gray");
    a.SetMaterial(gray);
    EXPECT_EQ(a.GetMaterial(), gray);
    EXPECT_NE(b.GetMaterial(), gray);

    // Modifiers act in component order, a disabled one not at all; the set material is untouched.
    a.Object()->AddComponent<RenamingModifier>(" first");
    // Placed between the two enabled modifiers, so that running it by mistake would give "gray
    // first off second".
    a.Object()->AddComponent<RenamingModifier>(" off")->SetEnabled(false);
    a.Object()->AddComponent<RenamingModifier>(" second");
    EXPECT_EQ(a.MaterialForRendering()->name(), "gray first second");
    EXPECT_EQ(gray->name(), "gray");

    // The modifiers are still on the object, but GetMaterial() reads the material before they act,
    // so it equals the default again.
    a.SetMaterial(nullptr);
    EXPECT_EQ(a.GetMaterial(), b.GetMaterial());
}

TEST_F(GraphicTest, RaycastHitsOnlyWhereEverythingLetsItThrough) {
    // The graphic covers screen x 150 to 250, y 50 to 150.
    struct Case {
        const char* name;
        std::function<void(MaskableGraphic&)> setUp;
        Vector2 point;
        bool hit;
    };
    // The filter rows keep the point at x 200 and move the limit: 210 lets it through and 190
    // stops it. The last row uses 190 again but disables the filter, so a hit there can only mean
    // that the filter was skipped.
    const Case cases[] = {
        {"inside", [](MaskableGraphic&) {}, {200, 100}, true},
        {"on the border", [](MaskableGraphic&) {}, {150, 50}, true},
        {"outside", [](MaskableGraphic&) {}, {260, 100}, false},
        {"not a raycast target", [](MaskableGraphic& g) { g.SetRaycastTarget(false); }, {200, 100}, false},
        {"disabled", [](MaskableGraphic& g) { g.SetEnabled(false); }, {200, 100}, false},
        {"inactive", [](MaskableGraphic& g) { g.Object()->SetActive(false); }, {200, 100}, false},
        {"a group above that stops raycasts",
         [](MaskableGraphic& g) {
             // The group goes on the canvas object, so the block has to be found by looking above
             // the graphic.
             g.Object()->Parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {200, 100},
         false},
        {"left of a filter above",
         [](MaskableGraphic& g) { g.Object()->Parent()->AddComponent<LeftOfFilter>(210.0f); },
         {200, 100},
         true},
        {"right of a filter above",
         [](MaskableGraphic& g) { g.Object()->Parent()->AddComponent<LeftOfFilter>(190.0f); },
         {200, 100},
         false},
        {"right of a disabled filter",
         [](MaskableGraphic& g) { g.Object()->AddComponent<LeftOfFilter>(190.0f)->SetEnabled(false); },
         {200, 100},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskableGraphic& graphic = MakeGraphic();
        c.setUp(graphic);
        EXPECT_EQ(graphic.Raycast(c.point, nullptr), c.hit);
        SceneObject::ResetForTests();
    }

    // The graphic's own test gets the point in its rectangle's space.
    SceneObject* object = SceneObject::Create("half");
    // No size is set, so the default rectangle must reach 10 to each side of its pivot for these
    // points to test the override. Screen x 210 becomes local 10 and hits; 190 becomes -10 and
    // misses.
    auto* half = object->AddComponent<RightHalfGraphic>();
    half->GetRectTransform().SetAnchoredPosition({200, 100});
    EXPECT_TRUE(half->Raycast({210, 100}, nullptr));
    EXPECT_FALSE(half->Raycast({190, 100}, nullptr));
}

TEST_F(GraphicTest, CanvasIsTheNearestEnabledOne) {
    MaskableGraphic& graphic = MakeGraphic();
    Canvas* outer = graphic.Object()->Parent()->GetComponent<Canvas>();
    EXPECT_EQ(graphic.GetCanvas(), outer);
    auto* own = graphic.Object()->AddComponent<Canvas>();
    EXPECT_EQ(graphic.GetCanvas(), own);
    // A disabled canvas is passed over and the search goes on upwards, instead of ending with
    // null.
    own->SetEnabled(false);
    EXPECT_EQ(graphic.GetCanvas(), outer);
    SceneObject* loose = SceneObject::Create("loose");
    EXPECT_EQ(loose->AddComponent<MaskableGraphic>()->GetCanvas(), nullptr);
}

}  // namespace
}  // namespace tez::platform
