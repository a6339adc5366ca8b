/*
 * Checks the placement of UI rectangles in two ways. The first tests compare rectangles, corners
 * and positions with numbers worked out by hand, mostly on a 1920 x 1080 canvas whose bottom-left
 * corner is the world origin. The last one builds a tree of rectangles and plain transforms, reads
 * everything so that placements are kept, makes one change, and compares each held object with a
 * newly built copy of its chain of parents. That comparison needs no expected numbers, but it
 * relies on the copy being made from settings, not from derived values.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

// The tables below fill this by position: both anchors, pivot, size, position, scale. An empty
// brace or a left-out tail takes the defaults, so changing the order of the fields would silently
// change the cases.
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
    // A root has no parent rectangle, so its anchor reference is (0, 0) and its anchored position
    // is its local one. The centre at (960, 540) less half the size puts the bottom-left corner at
    // (0, 0).
    RectTransform& canvas =
        MakeRect("canvas", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {1920, 1080}, {960, 540}});
    return canvas;
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

const auto ExpectPoint = [](Vector3 actual, Vector3 expected) { testing::ExpectNearPoint(actual, expected); };

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RectTransformTest : public ::testing::Test {
  protected:
};

// Each element hangs under the 1920 x 1080 canvas, through an optional parent of 400 x 300 at the
// canvas's top-left corner, (100, -50) in (world (100, 1030) at its top-left pivot).
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndCorners) {
    const RectSettings parent{{0, 1}, {0, 1}, {0, 1}, {400, 300}, {100, -50}};
    RectSettings scaledParent = parent;
    // Scale works from the pivot, here the top-left corner at world (100, 1030). The element's
    // bottom-left is (10, -290) from that corner, so at scale 2 it lands on (100 + 20, 1030 - 580)
    // = (120, 450).
    scaledParent.scale = {2, 2, 1};
    struct Case {
        const char* name;
        // Null hangs the element directly under the canvas.
        const RectSettings* parent;
        RectSettings element;
        Rect rect;
        Vector3 bottomLeft;  // world corners
        Vector3 topRight;
    };
    // The first case: the anchor (0, 1) is world (0, 1080), the offset (10, -20) puts the top-left
    // pivot at (10, 1060), and a height of 40 puts the bottom at 1020. With insets, the width is
    // 1920 - 40 = 1880 around a pivot at 960 + 10 = 970, which runs from 30 to 1910.
    const Case cases[] = {
        {"top-left anchor and pivot, 100 x 40 at (10, -20)",
         nullptr,
         {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}},
         {0, -40, 100, 40},
         {10, 1020, 0},
         {110, 1060, 0}},
        {"centred",
         nullptr,
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {}},
         {-100, -50, 200, 100},
         {860, 490, 0},
         {1060, 590, 0}},
        {"bottom-right anchor and pivot",
         nullptr,
         {{1, 0}, {1, 0}, {1, 0}, {50, 50}, {-10, 10}},
         {-50, 0, 50, 50},
         {1860, 10, 0},
         {1910, 60, 0}},
        {"stretched over the whole parent",
         nullptr,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}},
         {-960, -540, 1920, 1080},
         {0, 0, 0},
         {1920, 1080, 0}},
        {"stretched with insets, moved right",
         nullptr,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {10, 0}},
         {-940, -530, 1880, 1060},
         {30, 10, 0},
         {1910, 1070, 0}},
        {"top bar stretched across",
         nullptr,
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}},
         {-960, -80, 1920, 80},
         {0, 1000, 0},
         {1920, 1080, 0}},
        {"stretched inside a nested parent",
         &parent,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}},
         {-190, -140, 380, 280},
         {110, 740, 0},
         {490, 1020, 0}},
        {"stretched inside a parent scaled 2",
         &scaledParent,
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}},
         {-190, -140, 380, 280},
         {120, 450, 0},
         {880, 1010, 0}},
        {"top-left in a nested parent",
         &parent,
         {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}},
         {0, -40, 100, 40},
         {110, 970, 0},
         {210, 1010, 0}},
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
        // The parent and the element hang under the canvas and go with it, so each case starts
        // with its own tree.
        SceneObject::Destroy(canvas.Object());
    }
}

TEST_F(RectTransformTest, ElementsFollowTheirParentsRectangle) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& bar = MakeRect("bar", canvas.Object(), {{0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {}});
    RectTransform& corner = MakeRect("corner", canvas.Object(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {}});
    // A portrait screen: the canvas turns 1080 x 1920.
    canvas.SetSizeDelta({1080, 1920});
    // The centre moves with the new size, which keeps the bottom-left corner at the world origin.
    // Nothing is set on the bar or the corner from here on; their new places come from the canvas
    // alone.
    canvas.SetAnchoredPosition({540, 960});
    // The anchors span the full width, so the bar is 1080 + 0 wide, while its height stays the
    // size delta of 80 because both anchors have the same y.
    ExpectRect(bar.GetRect(), {-540, -80, 1080, 80});
    ExpectPoint(bar.GetWorldCorners()[2], {1080, 1920, 0});
    ExpectPoint(corner.GetWorldCorners()[0], {1030, 1870, 0});
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{0, 0})) << "the anchored position stays; the place moves";
}

TEST_F(RectTransformTest, PositionsConvertBetweenLocalWorldAndAnchored) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& element =
        MakeRect("element", canvas.Object(), {{0, 1}, {0, 1}, {0, 1}, {100, 40}, {10, -20}});
    // The canvas rectangle starts at -960 and ends at 540 at the top, so the anchor (0, 1) refers
    // to (-960, 540); adding (10, -20) gives (-950, 520).
    ExpectPoint(element.LocalPosition(), {-950, 520, 0});
    ExpectPoint(element.Position(), {10, 1060, 0});

    // World (500, 500) is (-460, -40) from the canvas centre. Taking off the reference (-960, 540)
    // leaves (500, -580); the depth is stored apart from it.
    element.SetPosition({500, 500, 3});
    EXPECT_EQ(element.AnchoredPosition(), (Vector2{500, -580}));
    EXPECT_EQ(element.AnchoredPosition3D(), (Vector3{500, -580, 3}));
    element.SetAnchoredPosition3D({1, 2, -4});
    ExpectPoint(element.LocalPosition(), {-959, 542, -4});

    // A plain object turned into an element: its local x and y become the anchored position.
    SceneObject* plain = SceneObject::Create("plain", element.Object());
    // Set while the object still has a plain transform, so that the call to Of below has values to
    // carry over.
    plain->GetTransform().SetLocalPosition({30, 40, 5});
    plain->GetTransform().SetLocalScale({2, 2, 2});
    RectTransform& made = RectTransform::Of(*plain);
    EXPECT_EQ(made.AnchoredPosition3D(), (Vector3{30, 40, 5}));
    // The parent rectangle is (0, -40, 100, 40) with its centre at (50, -20). The default centre
    // anchors add (30, 40) to that, which gives (80, 20).
    ExpectPoint(made.LocalPosition(), {80, 20, 5});  // from the centre of the element's rectangle
    EXPECT_EQ(made.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(&RectTransform::Of(*plain), &made) << "asked again, the same transform";
    // Find only looks: unlike Of, it leaves a plain transform as it is.
    EXPECT_EQ(RectTransform::Find(SceneObject::Create("other")), nullptr);

    // Moved under another parent, an element keeps its place in the world.
    RectTransform& box = MakeRect("box", canvas.Object(), {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {200, 100}});
    // Taken by value before the move, as the reference to the element reads its new place
    // afterwards.
    const Vector3 before = element.Position();
    element.Object()->SetParent(box.Object(), true);
    ExpectPoint(element.Position(), before);
    // The element's pivot is at world (1, 1082), which is (-199, 982) from the box's bottom-left
    // pivot. Its anchor (0, 1) refers to the top of the box at y = 300, so 982 - 300 = 682 is
    // stored.
    EXPECT_EQ(element.AnchoredPosition(), (Vector2{-199, 682}));
}

TEST_F(RectTransformTest, SizesSetAgainstTheAnchors) {
    RectTransform& canvas = MakeScreenCanvas();
    RectTransform& element =
        MakeRect("element", canvas.Object(), {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    // The anchors alone give 960 x 1080. A width of 1000 needs a delta of 40, and a height of 100
    // needs 100 - 1080 = -980.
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
    // Only the axis of the edge changes; on the other one the element stays 100 long and anchored
    // at the middle. From the right, 1920 - 30 - 200 = 1690 is the left side; with pivot y at 1
    // the top sits at 540 and the bottom at 440. From the top, 1080 - 20 - 60 = 1000.
    const Case cases[] = {
        {RectTransform::Edge::Left, 30, 200, {0.5f, 0.5f}, {30, 490, 0}, {200, 100}},
        {RectTransform::Edge::Right, 30, 200, {0, 1}, {1690, 440, 0}, {200, 100}},
        {RectTransform::Edge::Top, 20, 60, {0.5f, 0.5f}, {910, 1000, 0}, {100, 60}},
        {RectTransform::Edge::Bottom, 20, 60, {0.5f, 0}, {910, 20, 0}, {100, 60}},
    };
    for (const Case& c : cases) {
        // A scoped enum does not print by itself, so the trace shows its number, from 0 for left
        // to 3 for bottom.
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform& placed =
            MakeRect("placed", canvas.Object(), {{0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {100, 100}, {}});
        placed.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        EXPECT_EQ(placed.SizeDelta(), c.sizeDelta);
        ExpectPoint(placed.GetWorldCorners()[0], c.bottomLeft);
        SceneObject::Destroy(placed.Object());
    }
}

TEST_F(RectTransformTest, DegenerateRectanglesGiveDefinedValues) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Just below the largest float, about 3.4e38: one such size is finite, but the sum of two
    // overflows to infinity.
    constexpr float kHuge = 3e38f;
    struct Case {
        const char* name;
        RectSettings parent;
        RectSettings element;
        Rect rect;
    };
    // An empty parent is 100 x 100, so insets of 150 would leave -50, which becomes 0. In the case
    // with NaN, the anchors read (0, 0) and (1, 0) and the size reads (0, 0): the width is 100 * 1
    // + 0 = 100 and the height is 100 * 0 + 0 = 0.
    const Case cases[] = {
        {"size negative: 0", {}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300, 50}, {}}, {0, -25, 0, 50}},
        {"insets larger than the parent: 0",
         {},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-150, -150}, {}},
         {0, 0, 0, 0}},
        {"zero-size parent under stretch anchors",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {}},
         {-5, -5, 10, 10}},
        {"NaN and infinite settings read 0",
         {},
         {{kNaN, 0}, {1, kInf}, {kNaN, 1}, {kNaN, -kInf}, {kInf, kNaN}},
         {0, 0, 100, 0}},
        {"an overflowing size reads 0",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kHuge, kHuge}, {}},
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {kHuge, kHuge}, {}},
         {0, 0, 0, 0}},
        {"zero scale: corners at the pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {}, {0, 0, 0}},
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {7, 7}},
         {-20, -20, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = MakeRect("parent", nullptr, c.parent);
        RectTransform& element = MakeRect("element", parent.Object(), c.element);
        ExpectRect(element.GetRect(), c.rect);
        for (const Vector3& corner : element.GetWorldCorners()) EXPECT_TRUE(Finite(corner));
        EXPECT_TRUE(Finite(element.LocalPosition()));
        // A parent of scale 0 has no true inverse, so the check asks for a finite answer and not
        // for a particular one.
        EXPECT_TRUE(Finite(element.InverseTransformPoint({3, 4, 5})));
        SceneObject::Destroy(parent.Object());
    }
}

// ---- The kept placement against a fresh one

// A copy of the chain from the root down to `original`, in new objects that nothing has read yet;
// returns the copy of `original`. Its placement is worked out from scratch.
Transform& FreshChain(const Transform& original) {
    // Collected from the object up to the root, then built in reverse, because each copy needs its
    // parent to exist when it is created.
    std::vector<const Transform*> chain;
    for (const Transform* t = &original; t != nullptr; t = t->Parent()) chain.push_back(t);
    SceneObject* parent = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* copy = SceneObject::Create("fresh", parent);
        // For a rectangle the settings are copied and not LocalPosition, which is itself derived
        // from the kept state. Copying it would carry an outdated value into the copy and hide the
        // mistake.
        if (const RectTransform* rect = RectTransform::Find((*it)->Object())) {
            RectTransform& r = RectTransform::Of(*copy);
            r.SetAnchors(rect->AnchorMin(), rect->AnchorMax());
            r.SetPivot(rect->Pivot());
            r.SetSizeDelta(rect->SizeDelta());
            // The three-component form brings the depth along with the anchored position.
            r.SetAnchoredPosition3D(rect->AnchoredPosition3D());
        } else {
            copy->GetTransform().SetLocalPosition((*it)->LocalPosition());
        }
        copy->GetTransform().SetLocalRotation((*it)->LocalRotation());
        copy->GetTransform().SetLocalScale((*it)->LocalScale());
        parent = copy;
    }
    // Never null: the chain holds at least `original`, so the loop made at least one copy.
    return parent->GetTransform();
}

// The tolerance grows with the expected value but not below 1: 1920 allows a difference of 0.192,
// and 0.5 allows 0.0001.
void ExpectNearValue(float actual, float expected) {
    // Relative: the copy's rotation is normalised once more, which may move the last bit.
    EXPECT_NEAR(actual, expected, 1e-4f * std::max(1.0f, std::fabs(expected)));
}
void ExpectNearVector(Vector3 actual, Vector3 expected) {
    ExpectNearValue(actual.x, expected.x);
    ExpectNearValue(actual.y, expected.y);
    ExpectNearValue(actual.z, expected.z);
}

// Every value of the placement read from the kept state, the world corners first (they are kept
// apart from the rest).
void ExpectFreshPlacement(const Transform& kept) {
    SCOPED_TRACE(kept.Object()->Name());
    const Transform& fresh = FreshChain(kept);
    const auto* keptRect = dynamic_cast<const RectTransform*>(&kept);
    if (keptRect != nullptr) {
        // A reference cast throws if the copy did not become a rectangle as well, so a wrong kind
        // of copy cannot pass unnoticed.
        const auto& freshRect = dynamic_cast<const RectTransform&>(fresh);
        const auto keptCorners = keptRect->GetWorldCorners(), freshCorners = freshRect.GetWorldCorners();
        for (int i = 0; i < 4; ++i) ExpectNearVector(keptCorners[i], freshCorners[i]);
        const Rect a = keptRect->GetRect(), b = freshRect.GetRect();
        ExpectNearVector({a.x, a.y, a.width}, {b.x, b.y, b.width});
        ExpectNearValue(a.height, b.height);
    }
    ExpectNearVector(kept.LocalPosition(), fresh.LocalPosition());
    ExpectNearVector(kept.Position(), fresh.Position());
    // Compared component by component. A quaternion of opposite sign would fail here although it
    // describes the same rotation.
    const Quaternion r = kept.Rotation(), q = fresh.Rotation();
    ExpectNearVector({r.x, r.y, r.z}, {q.x, q.y, q.z});
    ExpectNearValue(r.w, q.w);
    ExpectNearVector(kept.LossyScale(), fresh.LossyScale());
    ExpectNearVector(kept.TransformPoint({3, -7, 2}), fresh.TransformPoint({3, -7, 2}));
    ExpectNearVector(kept.InverseTransformPoint({30, -70, 20}), fresh.InverseTransformPoint({30, -70, 20}));
    // Destroying only the last copy would leave its copied parents in the scene, so the whole
    // chain is taken down from its root.
    SceneObject* freshRoot = fresh.Object();
    while (freshRoot->Parent() != nullptr) freshRoot = freshRoot->Parent();
    SceneObject::Destroy(freshRoot);
}

// Runs a check from its OnDestroy: the objects destroyed before its own are detached by then.
class DestroyProbe : public Component {
  public:
    std::function<void()> check;

  protected:
    void OnDestroy() override {
        // Calling an empty std::function throws, so a probe without a check does nothing.
        if (check) check();
    }
};

// A turned and scaled plain root holding a canvas; under it a stretched panel, a box laid out as
// a column of three rows of different heights, and a plain model (a 3D object in the UI) holding
// a badge. Each object is held, so that a destroyed one can still be read.
struct PlacedTree {
    // Shared ownership keeps the objects readable after a case has destroyed them; the raw
    // pointers below rely on it.
    std::vector<std::shared_ptr<SceneObject>> held;
    SceneObject *world, *canvas, *panel, *box, *model, *badge;
    RectTransform *canvasRect, *panelRect, *boxRect;
    std::vector<SceneObject*> rows;

    SceneObject* Hold(SceneObject* object) {
        held.push_back(object->shared_from_this());
        return object;
    }

    PlacedTree() {
        world = Hold(SceneObject::Create("world"));
        world->GetTransform().SetLocalPosition({5, -3, 2});
        world->GetTransform().SetLocalEulerAngles({0, 0, 10});
        world->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        canvasRect = &MakeRect("canvas", world, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 600}, {}});
        canvas = Hold(canvasRect->Object());
        // The size is 800 * 0.8 - 20 = 620 by 600 * 0.8 - 20 = 460. The uneven scale under a
        // turned root makes errors in combining parents visible.
        panelRect = &MakeRect("panel", canvas,
                              {{0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {-20, -20}, {4, 6}, {0.5f, 2, 1}});
        panel = Hold(panelRect->Object());
        boxRect = &MakeRect("box", panel, {{0, 1}, {0, 1}, {0, 1}, {300, 500}, {10, -10}});
        box = Hold(boxRect->Object());
        box->AddComponent<VerticalLayoutGroup>()->SetSpacing(5);
        for (float height : {50.0f, 100.0f, 150.0f}) {
            RectTransform& row =
                MakeRect("row", box, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {280, height}, {}});
            rows.push_back(Hold(row.Object()));
            // Stretched over its row and 8 smaller on both axes, so its rectangle has to change
            // whenever the row is resized.
            MakeRect("icon", row.Object(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {}});
            Hold(row.Object()->GetChild(0));
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(*boxRect);
        // A plain transform in the middle of the chain: the badge below it sees a parent of size
        // 0, so its anchor (1, 1) refers to the model's origin.
        model = Hold(SceneObject::Create("model", panel));
        model->GetTransform().SetLocalPosition({10, 20, -5});
        model->GetTransform().SetLocalEulerAngles({0, 30, 0});
        badge = Hold(MakeRect("badge", model, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {40, 40}, {}}).Object());
        // The badge goes after the box and its rows when the panel is destroyed.
        badge->AddComponent<DestroyProbe>()->check = [this] { ExpectAllFresh(); };
    }
    // The badge's check has captured `this`; a copied tree would leave it pointing at the first
    // one.
    PlacedTree(const PlacedTree&) = delete;
    PlacedTree& operator=(const PlacedTree&) = delete;

    void ExpectAllFresh() const {
        for (const auto& object : held) ExpectFreshPlacement(object->GetTransform());
    }

    // Reads every value of every object, so that each keeps its placement.
    void ReadAll() const {
        for (const auto& object : held) {
            const Transform& t = object->GetTransform();
            (void)t.Position();
            (void)t.Rotation();
            (void)t.LossyScale();
            (void)t.LocalPosition();
            // The corners have their own flag and are not kept by the reads above, so they need a
            // read of their own.
            if (const RectTransform* r = RectTransform::Find(object.get())) (void)r->GetWorldCorners();
        }
    }
};

// Each change to a transform or to the tree above it, made after every placement was read and
// kept: every object then reads what a fresh copy of its chain works out (also while the tree is
// being destroyed).
TEST_F(RectTransformTest, KeptPlacementFollowsEveryChangeAbove) {
    struct Case {
        const char* name;
        std::function<void(PlacedTree&)> change;
    };
    const Case cases[] = {
        {"root moved",
         [](PlacedTree& t) {
             t.world->GetTransform().SetLocalPosition({-40, 12, 0});
         }},
        {"root turned",
         [](PlacedTree& t) {
             t.world->GetTransform().SetLocalEulerAngles({0, 0, -25});
         }},
        {"root scaled",
         [](PlacedTree& t) {
             t.world->GetTransform().SetLocalScale({2, 0.5f, 1});
         }},
        {"canvas resized",
         [](PlacedTree& t) {
             // This reaches the panel through its anchors: it becomes 1080 * 0.8 - 20 = 844 by
             // 1920 * 0.8 - 20 = 1516.
             t.canvasRect->SetSizeDelta({1080, 1920});
         }},
        {"panel anchors changed",
         [](PlacedTree& t) {
             t.panelRect->SetAnchors({0, 0}, {0.5f, 1});
         }},
        {"panel pivot changed",
         [](PlacedTree& t) {
             // The size stays 620 x 460, but the rectangle's corner goes from (-310, -230) to (0,
             // -460) and the anchor reference moves too.
             t.panelRect->SetPivot({0, 1});
         }},
        {"panel depth changed",
         [](PlacedTree& t) {
             // The x and y are those the panel already has, so the depth is the only difference.
             // It is stored through Transform::SetLocalPosition and not in a field of
             // RectTransform.
             t.panelRect->SetAnchoredPosition3D({4, 6, -30});
         }},
        {"panel placed in the world",
         [](PlacedTree& t) {
             t.panelRect->SetPosition({100, 200, 3});
         }},
        {"panel turned in the world",
         [](PlacedTree& t) { t.panelRect->SetRotation(Quaternion::Euler(0, 0, 45)); }},
        {"box inset from an edge",
         [](PlacedTree& t) {
             // The box has pivot x = 0, so its anchored x becomes -15 - 250 = -265 from the right
             // edge.
             t.boxRect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 15, 250);
         }},
        {"box sized with its anchors",
         [](PlacedTree& t) { t.boxRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 420); }},
        {"rows reordered and laid out again",
         [](PlacedTree& t) {
             t.rows[2]->SetAsFirstSibling();
             LayoutRebuilder::ForceRebuildLayoutImmediate(*t.boxRect);
         }},
        {"a row resized and laid out again",
         [](PlacedTree& t) {
             RectTransform::Of(*t.rows[0]).SetSizeDelta({280, 90});
             LayoutRebuilder::ForceRebuildLayoutImmediate(*t.boxRect);
         }},
        {"box moved to another parent, world kept", [](PlacedTree& t) { t.box->SetParent(t.canvas, true); }},
        {"box moved to another parent, local kept", [](PlacedTree& t) { t.box->SetParent(t.canvas, false); }},
        {"box made a root", [](PlacedTree& t) { t.box->SetParent(nullptr, false); }},
        {"model moved under a row", [](PlacedTree& t) { t.model->SetParent(t.rows[1], false); }},
        {"model given a rectangle",
         [](PlacedTree& t) {
             // The badge's parent now has a rectangle of (-30, -15, 60, 30), so its anchor (1, 1)
             // moves from the origin to (30, 15).
             RectTransform::Of(*t.model).SetSizeDelta({60, 30});
         }},
        {"panel destroyed", [](PlacedTree& t) { SceneObject::Destroy(t.panel); }},
        {"box destroyed", [](PlacedTree& t) { SceneObject::Destroy(t.box); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedTree tree;
        // Without this read the values would first be worked out after the change, and a kept
        // placement that was not renewed would go unnoticed.
        tree.ReadAll();
        c.change(tree);
        // In the case that destroys the panel, the badge's probe has already made this comparison
        // once, halfway through the destruction; this one sees the end state.
        tree.ExpectAllFresh();
        // Runs while `tree` is still in scope: the badge's probe reads through it if the badge is
        // destroyed here.
        SceneObject::ResetForTests();
    }
}

}  // namespace
}  // namespace tez::platform
