/*
 * Checks the positions ArrangeChildren gives to real elements in a container of 350 x 300. The
 * table test calls ArrangeAdjust directly; the last test goes through the frame step, the
 * resolution notice and the delay instead. Results are read from the rectangles, so the
 * container's layout pass is covered as well as the stored X and Y.
 */
#include "ui/controls/ArrangeChildren.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::Vector2;

// Builds a root, a container element and, on request, its children. The arranger is added late, so
// a test can set up the children first.
struct ArrangeChildrenTest : UiTestFixture {
    SceneObject* root = nullptr;
    TezUIBase* container = nullptr;
    ArrangeChildren* arrange = nullptr;
    std::vector<TezUIBase*> children;

    void SetUp() override {
        UiTestFixture::SetUp();
        root = Box("root", nullptr, 1200, 800);
        container = Element("container", root, 350, 300);
    }
    // The hook is static, so an answer installed by one test would otherwise reach the next.
    void TearDown() override {
        ArrangeChildren::containerAutoSize.ResetForTests();
        UiTestFixture::TearDown();
    }
    // Sets the size both as a value with a unit and in the separate unit fields, then runs a
    // layout pass so that the rectangle has it before anything is arranged.
    static TezUIBase* Element(const char* name, SceneObject* parent, float w, float h) {
        SceneObject* o = Box(name, parent, w, h);
        TezUIBase* ui = o->AddComponent<TezUIBase>();
        ui->Width = {w, SetType::Pixel};
        ui->Height = {h, SetType::Pixel};
        ui->_widthUnit = SetType::Pixel;
        ui->_heightUnit = SetType::Pixel;
        ui->AdjustInfo(true);
        return ui;
    }
    void AddChildren(int n, float w = 100, float h = 40) {
        for (int i = 0; i < n; ++i) children.push_back(Element("child", container->Object(), w, h));
    }
    // Adds the component on the first call and returns the same one later. Its Start has not run
    // yet at that point; the tests that call ArrangeAdjust themselves do not depend on it.
    ArrangeChildren* Arranger() {
        if (arrange == nullptr) arrange = container->Object()->AddComponent<ArrangeChildren>();
        return arrange;
    }
    static Vector2 Pos(TezUIBase* ui) { return ui->GetRectTransform().AnchoredPosition(); }
};

// Children are 100 x 40, so the gaps are 10 and 4. In the start case the first child sits at 35
// and the second at 145; the third would run from 255 to 355, past 350, and opens a row at -30 -
// 44 = -74.
TEST_F(ArrangeChildrenTest, LaysChildrenOutInRowsAndWraps) {
    struct Case {
        const char* name;
        int sortType;
        Vector2 direction;
        Vector2 startPos;
        bool autoWidth;
        std::vector<Vector2> expected;
    } cases[] = {
        {"rows wrap at the edge", 0, {1, -1}, {0, 0}, false, {{0, 0}, {110, 0}, {220, 0}, {0, -44}}},
        {"directions are normalised", 0, {3, -0.5f}, {0, 0}, false, {{0, 0}, {110, 0}, {220, 0}, {0, -44}}},
        // Anchored at the right: the far edge is negative, so every later child starts a row at
        // the primary start without its pivot offset.
        {"leftwards every child a row",
         0,
         {-1, -1},
         {0, 0},
         false,
         {{-100, 0}, {0, -44}, {0, -88}, {0, -132}}},
        {"an auto-width container never wraps",
         0,
         {1, -1},
         {0, 0},
         true,
         {{0, 0}, {110, 0}, {220, 0}, {330, 0}}},
        {"start in percent of the container",
         0,
         {1, -1},
         {10, -10},
         false,
         {{35, -30}, {145, -30}, {35, -74}, {145, -74}}},
        // Columns run along y: downwards the far edge is negative, so each child starts a column
        // 110 (width and 10 %) to the right; upwards they stack by the pivot offset (40) and 4.
        {"columns downwards each a column",
         1,
         {1, -1},
         {0, 0},
         false,
         {{0, 0}, {110, 0}, {220, 0}, {330, 0}}},
        {"columns upwards", 1, {1, 1}, {0, 0}, false, {{0, 40}, {0, 84}, {0, 128}, {0, 172}}},
    };
    // The same four children serve all cases, since the placing reads their sizes and pivots and
    // not their earlier positions.
    AddChildren(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the default answer, so that the auto-width case does not affect those after
        // it.
        ArrangeChildren::containerAutoSize.ResetForTests();
        if (c.autoWidth) {
            ArrangeChildren::containerAutoSize.Install([](const TezUIBase&) {
                return std::pair{true, false};
            });
        }
        ArrangeChildren* a = Arranger();
        a->sortType = c.sortType;
        a->arrangeDirection = c.direction;
        a->startPos = c.startPos;
        a->ArrangeAdjust(false);
        // Read after the call, when the directions are normalised: (3, -0.5) has become (1, -1),
        // which gives the corner (0, 1). The raw 3 would give -1.
        const Vector2 corner{(1 - a->arrangeDirection.x) / 2, (1 - a->arrangeDirection.y) / 2};
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(Pos(children[i]).x, c.expected[i].x);
            EXPECT_FLOAT_EQ(Pos(children[i]).y, c.expected[i].y);
            EXPECT_EQ(children[i]->X.unit, SetType::Pixel);
            EXPECT_EQ(children[i]->_yUnit, SetType::Pixel);
            EXPECT_EQ(children[i]->GetRectTransform().AnchorMin(), corner);
        }
    }
}

// The inactive element and the object without a TezUIBase stand between the two counted children.
// If the hidden one took a place, the second child would be at 160 instead of 55.
TEST_F(ArrangeChildrenTest, SkipsInactiveAndPlainChildrenAndSpacesByTheFirst) {
    AddChildren(1, 50, 20);
    SceneObject* hidden = Element("hidden", container->Object(), 100, 40)->Object();
    hidden->SetActive(false);
    Box("plain", container->Object(), 100, 40);
    AddChildren(1, 100, 40);
    Arranger()->ArrangeAdjust(true);
    // The gap is 10 % of the first child's width (5), not of the second's.
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 55);
    EXPECT_FLOAT_EQ(Pos(children[1]).y, 0);
}

// X is changed without a layout pass, so the rectangle would show 2 if the arranger ran one.
TEST_F(ArrangeChildrenTest, EmptyContainerIsLeftUntouched) {
    container->X = {2, SetType::Pixel};
    container->_xUnit = SetType::Pixel;
    Arranger()->ArrangeAdjust(false);
    // No pass ran: the changed X never reached the rectangle.
    EXPECT_FLOAT_EQ(Pos(container).x, 0);
}

TEST_F(ArrangeChildrenTest, ArrangesOnStartOnResolutionChangeAndAfterFrames) {
    AddChildren(2);
    ArrangeChildren* a = Arranger();
    // The step runs Start, which arranges and then subscribes; without it the notice below would
    // have no listener.
    Engine::Step();
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 110);

    // Each new spacing gives its own position, 100 plus the percentage, which tells the passes
    // apart.
    a->spacingPercent = {20, 10};
    // The handler runs within the dispatch, so no step is needed before the check.
    Notice::DispatchEvent("ResolutionChangeEvent");
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 120);

    a->spacingPercent = {30, 10};
    // Two frame ends must pass: the first step still shows 120, the second applies the 30 percent.
    a->AdjustInfoDelay(2);
    Engine::Step();
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 120);
    Engine::Step();
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 130);

    // A destroyed arranger no longer listens.
    a->spacingPercent = {40, 10};
    container->Object()->RemoveComponent(a);
    Engine::Step();
    Notice::DispatchEvent("ResolutionChangeEvent");
    // A handler that still ran would have moved the child to 140.
    EXPECT_FLOAT_EQ(Pos(children[1]).x, 130);
}

}  // namespace
}  // namespace tez::test
