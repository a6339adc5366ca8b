#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

struct RectSettings {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    Vector2 position{};
    Vector3 scale{1, 1, 1};
};

RectTransform& MakeRect(const char* name, SceneObject* parent, const RectSettings& s) {
    RectTransform& r = RectTransform::Of(*SceneObject::Create(name, parent));
    r.SetAnchors(s.anchorMin, s.anchorMax);
    r.SetPivot(s.pivot);
    r.SetSizeDelta(s.size);
    r.SetAnchoredPosition(s.position);
    r.SetLocalScale(s.scale);
    return r;
}

// A 1920 x 1080 screen canvas as the overlay mode places it: centred pivot at the screen's centre,
// world units screen pixels from the bottom-left corner.
RectTransform& MakeScreenCanvas() {
    RectTransform& canvas = MakeRect("canvas", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {1920, 1080}, {960, 540}});
    return canvas;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

const auto ExpectPoint = [](Vector3 actual, Vector3 expected) { testing::ExpectNearPoint(actual, expected); };

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class RectTransformTest : public ::testing::Test {
  protected:
    void TearDown() override { SceneObject::ResetForTests(); }
};

// Each element hangs under the 1920 x 1080 canvas, through an optional parent of 400 x 300 at the
// canvas's top-left corner, (100, -50) in (world (100, 1030) at its top-left pivot).
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndCorners) {
    const RectSettings parent{{0, 1}, {0, 1}, {0, 1}, {400, 300}, {100, -50}};
    RectSettings scaledParent = parent;
    scaledParent.scale = {2, 2, 1};
    struct Case {
        const char* name;
        const RectSettings* parent;
        RectSettings element;
        Rect rect;
        Vector3 bottomLeft;  // world corners
        Vector3 topRight;
    };
    const Case cases[] = {
        {"top-left anchor and pivot, 100 x 40 at (10, -20)", nullptr, {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}},
         {0, -40, 100, 40}, {10, 1020, 0}, {110, 1060, 0}},
        {"centred", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}}, {-100, -50, 200, 100},
         {860, 490, 0}, {1060, 590, 0}},
        {"bottom-right anchor and pivot", nullptr, {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}}, {-50, 0, 50, 50},
         {1860, 10, 0}, {1910, 60, 0}},
        {"stretched over the whole parent", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}},
         {-960, -540, 1920, 1080}, {0, 0, 0}, {1920, 1080, 0}},
        {"stretched with insets, moved right", nullptr, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {10, 0}},
         {-940, -530, 1880, 1060}, {30, 10, 0}, {1910, 1070, 0}},
        {"top bar stretched across", nullptr, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}}, {-960, -80, 1920, 80},
         {0, 1000, 0}, {1920, 1080, 0}},
        {"stretched inside a nested parent", &parent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}},
         {-190, -140, 380, 280}, {110, 740, 0}, {490, 1020, 0}},
        {"stretched inside a parent scaled 2", &scaledParent, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}},
         {-190, -140, 380, 280}, {120, 450, 0}, {880, 1010, 0}},
        {"top-left in a nested parent", &parent, {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}}, {0, -40, 100, 40},
         {110, 970, 0}, {210, 1010, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& canvas = MakeScreenCanvas();
        SceneObject* above = canvas.Object();
        if (c.parent != nullptr) above = MakeRect("parent", above, *c.parent).Object();
        RectTransform& element = MakeRect("element", above, c.element);
        ExpectRect(element.GetRect(), c.rect);
        const auto corners = element.GetWorldCorners();
        ExpectPoint(corners[0], c.bottomLeft);
        ExpectPoint(corners[2], c.topRight);
        // The other two corners share their coordinates.
        ExpectPoint(corners[1], {c.bottomLeft.x, c.topRight.y, 0});
        ExpectPoint(corners[3], {c.topRight.x, c.bottomLeft.y, 0});
        SceneObject::Destroy(canvas.Object());
    }
}

TEST_F(RectTransformTest, ElementsFollowTheirParentsRectangle) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& bar = MakeRect("bar", canvas.Object(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}});
    RectTransform& corner = MakeRect("corner", canvas.Object(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {}});
    // A portrait screen: the canvas turns 1080 x 1920.
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetAnchoredPosition({540, 960});
    ExpectRect(bar.GetRect(), {-540, -80, 1080, 80});
    ExpectPoint(bar.GetWorldCorners()[2], {1080, 1920, 0});
    ExpectPoint(corner.GetWorldCorners()[0], {1030, 1870, 0});
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{0, 0})) << "the anchored position stays; the place moves";
}

TEST_F(RectTransformTest, PositionsConvertBetweenLocalWorldAndAnchored) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& element = MakeRect("element", canvas.Object(), {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}});
    ExpectPoint(element.LocalPosition(), {-950, 520, 0});
    ExpectPoint(element.Position(), {10, 1060, 0});

    element.SetPosition({500, 500, 3});
    EXPECT_EQ(element.AnchoredPosition(), (Vector2{500, -580}));
    EXPECT_EQ(element.AnchoredPosition3D(), (Vector3{500, -580, 3}));
    element.SetAnchoredPosition3D({1, 2, -4});
    ExpectPoint(element.LocalPosition(), {-959, 542, -4});

    // A plain object turned into an element: its local x and y become the anchored position.
    SceneObject* plain = SceneObject::Create("plain", element.Object());
    plain->GetTransform().SetLocalPosition({30, 40, 5});
    plain->GetTransform().SetLocalScale({2, 2, 2});
    RectTransform& made = RectTransform::Of(*plain);
    EXPECT_EQ(made.AnchoredPosition3D(), (Vector3{30, 40, 5}));
    ExpectPoint(made.LocalPosition(), {80, 20, 5});  // from the centre of the element's rectangle
    EXPECT_EQ(made.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(&RectTransform::Of(*plain), &made) << "asked again, the same transform";
    EXPECT_EQ(RectTransform::Find(SceneObject::Create("other")), nullptr);

    // Moved under another parent, an element keeps its place in the world.
    RectTransform& box = MakeRect("box", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {200, 100}});
    const Vector3 before = element.Position();
    element.Object()->SetParent(box.Object(), true);
    ExpectPoint(element.Position(), before);
    EXPECT_EQ(element.AnchoredPosition(), (Vector2{-199, 682}));
}

TEST_F(RectTransformTest, SizesSetAgainstTheAnchors) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& element = MakeRect("element", canvas.Object(), {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    element.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    element.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(element.SizeDelta(), (Vector2{40, -980}));
    ExpectRect(element.GetRect(), {-500, -50, 1000, 100});

    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        Vector2 pivot;
        Vector3 bottomLeft;  // world corner of the element
        Vector2 sizeDelta;
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, 30, 200, {0.5f, 0.5f}, {30, 490, 0}, {200, 100}},
        {RectTransform::Edge::Right, 30, 200, {0, 1}, {1690, 440, 0}, {200, 100}},
        {RectTransform::Edge::Top, 20, 60, {0.5f, 0.5f}, {910, 1000, 0}, {100, 60}},
        {RectTransform::Edge::Bottom, 20, 60, {0.5f, 0}, {910, 20, 0}, {100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform& placed = MakeRect("placed", canvas.Object(), {{0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {100, 100}, {}});
        placed.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        EXPECT_EQ(placed.SizeDelta(), c.sizeDelta);
        ExpectPoint(placed.GetWorldCorners()[0], c.bottomLeft);
        SceneObject::Destroy(placed.Object());
    }
}

TEST_F(RectTransformTest, DegenerateRectanglesGiveDefinedValues) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kHuge = 3e38f;
    struct Case {
        const char* name;
        RectSettings parent;
        RectSettings element;
        Rect rect;
    };
    const Case cases[] = {
        {"size negative: 0", {}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 50}, {}}, {0, -25, 0, 50}},
        {"insets larger than the parent: 0", {}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-150, -150}, {}}, {0, 0, 0, 0}},
        {"zero-size parent under stretch anchors", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {}}, {-5, -5, 10, 10}},
        {"NaN and infinite settings read 0", {}, {{kNaN, 0}, {1, kInf}, {kNaN, 1}, {kNaN, -kInf}, {kInf, kNaN}},
         {0, 0, 100, 0}},
        {"an overflowing size reads 0", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kHuge, kHuge}, {}},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kHuge, kHuge}, {}}, {0, 0, 0, 0}},
        {"zero scale: corners at the pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {}, {0, 0, 0}},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {7, 7}}, {-20, -20, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = MakeRect("parent", nullptr, c.parent);
        RectTransform& element = MakeRect("element", parent.Object(), c.element);
        ExpectRect(element.GetRect(), c.rect);
        for (const Vector3& corner : element.GetWorldCorners()) EXPECT_TRUE(Finite(corner));
        EXPECT_TRUE(Finite(element.LocalPosition()));
        EXPECT_TRUE(Finite(element.InverseTransformPoint({3, 4, 5})));
        SceneObject::Destroy(parent.Object());
    }
}

}  // namespace
}  // namespace tez::platform
