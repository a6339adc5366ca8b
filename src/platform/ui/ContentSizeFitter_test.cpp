/*
 * Checks the fitter from both ends: what LayoutUtility reports for an object with several layout
 * components, and the rectangle that results once a rebuild has run the fitter. The first test
 * fits a lone element with fixed offers, the second reads the preferred size directly with no
 * fitter involved, and the third adds a layout group whose offer depends on its children.
 * Components are added and configured before the rebuild, since the rebuild is what applies them.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

using Axis = RectTransform::Axis;
using FitMode = ContentSizeFitter::FitMode;
using testing::AddChildren;
using testing::MakeBox;

// What an image or a text offers: fixed sizes, priority 0.
class FixedSize : public Component, public ILayoutElement {
  public:
    FixedSize(Vector2 min, Vector2 preferred) : min_(min), preferred_(preferred) {}
    float MinWidth() const override { return min_.x; }
    float PreferredWidth() const override { return preferred_.x; }
    // A negative size means no offer, so this component has no say in the flexible size.
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return min_.y; }
    float PreferredHeight() const override { return preferred_.y; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

  private:
    Vector2 min_, preferred_;
};

class ContentSizeFitterTest : public ::testing::Test {
  protected:
};

TEST_F(ContentSizeFitterTest, FitsFixedPreferredSizes) {
    struct Case {
        const char* name;
        FitMode horizontal, vertical;
        Vector2 anchorMin, anchorMax;
        Vector2 size;
    };
    // The element offers min 50 x 20 and preferred 150 x 40, in a 1000 x 500 parent.
    const Case cases[] = {
        {"preferred both ways", FitMode::PreferredSize, FitMode::PreferredSize, {0, 1}, {0, 1}, {150, 40}},
        {"minimum both ways", FitMode::MinSize, FitMode::MinSize, {0, 1}, {0, 1}, {50, 20}},
        {"width only", FitMode::PreferredSize, FitMode::Unconstrained, {0, 1}, {0, 1}, {150, 77}},
        {"stretched anchors keep the fitted size",
         FitMode::PreferredSize,
         FitMode::PreferredSize,
         {0, 0},
         {1, 1},
         {150, 40}},
    };
    // Every case builds its own objects and destroys them at the end, so no component carries over
    // into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& parent = MakeBox("parent", {1000, 500});
        // The starting size of 77 matches none of the offers, so an axis that the fitter left
        // alone is easy to tell: the width-only case expects 150 x 77.
        RectTransform& element = MakeBox("element", {77, 77}, parent.Object());
        element.SetAnchors(c.anchorMin, c.anchorMax);
        element.Object()->AddComponent<FixedSize>(Vector2{50, 20}, Vector2{150, 40});
        auto* fitter = element.Object()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        LayoutRebuilder::ForceRebuildLayoutImmediate(element);
        // In the stretched case the anchors span the whole 1000 x 500 parent, yet the resulting
        // rectangle must still be 150 x 40, not an offset added to the parent's size.
        EXPECT_EQ(element.GetRect().Size(), c.size);
        SceneObject::Destroy(parent.Object());
    }
}

TEST_F(ContentSizeFitterTest, TheHighestPriorityOfferDecides) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Offer {
        float preferredWidth;
        int priority;
        bool enabled = true;
    };
    struct Case {
        const char* name;
        std::vector<Offer> offers;  // LayoutElements beside a fixed 150-wide element of priority 0
        float width;
    };
    // The fixed element takes part in every case. With offers of 80 and 170 at priority 0 the
    // candidates are 150, 80 and 170, so 170 wins; with 80 at priority 1 the 150 is not
    // considered. An offer of -1 or NaN is passed over whatever its priority, and the choice falls
    // back to 150.
    const Case cases[] = {
        {"only the fixed element", {}, 150},
        {"a higher priority wins, smaller or not", {{80, 1}}, 80},
        {"equal priorities: the largest", {{80, 0}, {170, 0}}, 170},
        {"an element offering nothing leaves it", {{-1, 5}}, 150},
        {"a disabled element counts for nothing", {{80, 1, false}}, 150},
        {"not a number offers nothing", {{kNaN, 1}}, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& element = MakeBox("element", {10, 10});
        element.Object()->AddComponent<FixedSize>(Vector2{0, 0}, Vector2{150, 40});
        for (const Offer& o : c.offers) {
            auto* e = element.Object()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(o.preferredWidth);
            e->SetLayoutPriority(o.priority);
            e->SetEnabled(o.enabled);
        }
        // The size is asked for directly, so the element's own 10 x 10 rectangle plays no part and
        // no rebuild is needed.
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(element, Axis::Horizontal), c.width);
        SceneObject::Destroy(element.Object());
    }
    // With no element at all every size is 0; the preferred size never falls below the minimum.
    RectTransform& bare = MakeBox("bare", {10, 10});
    EXPECT_EQ(LayoutUtility::GetPreferredSize(bare, Axis::Vertical), 0);
    auto* e = bare.Object()->AddComponent<LayoutElement>();
    // The minimum of 30 exceeds the preferred 10, so the larger of the two is reported.
    e->SetMinHeight(30);
    e->SetPreferredHeight(10);
    EXPECT_EQ(LayoutUtility::GetPreferredSize(bare, Axis::Vertical), 30);
}

// A row that fits its three 200-pixel children: the group offers their sum with the spacing and
// padding, and the fitter takes it.
TEST_F(ContentSizeFitterTest, FitsARowToItsChildren) {
    RectTransform& row = MakeBox("row", {10, 10});
    auto* group = row.Object()->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(20);
    group->SetPadding({10, 10, 4, 6});
    auto* fitter = row.Object()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    const auto children = AddChildren(*row.Object(), 3, {5, 5}, {-1, -1}, {200, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Width: 3 x 200 for the children, 2 x 20 for the gaps and 10 + 10 padding make 660. Height:
    // the children's 60 and 4 + 6 padding make 70.
    EXPECT_EQ(row.GetRect().Size(), (Vector2{660, 70}));
    // The third child starts after the left padding and two children with their gaps: 10 + 2 x
    // (200 + 20) = 450. Its top is the 4 of padding.
    EXPECT_EQ(testing::PlacedIn(*children[2]), (testing::Placed{450, 4, 200, 60}));
}

}  // namespace
}  // namespace tez::platform
