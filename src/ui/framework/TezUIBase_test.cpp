/*
 * The layout pass of an element is checked by setting its geometry in various units, running
 * AdjustInfo and reading back the pixels in its rectangle. The fixture nests a 600 x 400 parent in
 * a 1200 x 800 root, so a result shows which reference a percentage was taken from. Further tests
 * cover following a sibling, passes that are delayed or folded together, and how a pass spreads to
 * children and to a linked element. The last ones cover a parent without a rectangle and the reset
 * by ClearUI.
 */
#include "ui/framework/TezUIBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

// Counts its passes through a hook of the pass.
class CountingUI : public TezUIBase {
  public:
    // Creating an element may already run passes, so tests note a starting value and compare
    // differences.
    int passes = 0;
    void AdjustOtherInfoLast() override { ++passes; }
};

struct TezUIBaseTest : UiTestFixture {
    SceneObject* parent = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        SceneObject* root = Box("root", nullptr, 1200, 800);
        // Half the size of root on both axes, so a percentage of the grandparent comes out at
        // twice the value.
        parent = Box("parent", root, 600, 400);
    }
    template <class T = TezUIBase>
    T* Element(const char* name, SceneObject* under = nullptr) {
        SceneObject* o = Box(name, under != nullptr ? under : parent, 10, 10);
        T* ui = o->AddComponent<T>();
        ui->InitEdit();
        return ui;
    }
    // Sets values together with their units but not the remembered units such as _xUnit. Where the
    // two differ, the next pass converts the number, so callers that want it taken as written set
    // both.
    static void Geometry(TezUIBase* ui, ValType x, ValType y, ValType w, ValType h) {
        ui->X = x;
        ui->Y = y;
        ui->Width = w;
        ui->Height = h;
    }
    static Vector2 Pos(TezUIBase* ui) { return ui->GetRectTransform().AnchoredPosition(); }
    static Vector2 Size(TezUIBase* ui) { return ui->GetRectTransform().SizeDelta(); }
};

TEST_F(TezUIBaseTest, UnitsBecomePixels) {
    const ValType px0(0, SetType::Pixel);
    struct Case {
        const char* name;
        // In the first case x is 50 % of 600 = 300, y is -25 % of 400 = -100, the width 10 % of
        // 600 = 60 and the height 50 % of 400 = 200.
        ValType x, y, w, h;
        TezUIBase::KeepType keep;
        // The ratio applied to the leading side. By height the width is 100 * 1.5 = 150, and by
        // width the height is 100 * 0.5 = 50; the 999 on the other side is ignored.
        float keepValue;
        Vector2 pos, size;
    } cases[] = {
        {"percent of the parent",
         {50, SetType::Percent},
         {-25, SetType::Percent},
         {10, SetType::Percent},
         {50, SetType::Percent},
         TezUIBase::KeepType::free,
         1,
         {300, -100},
         {60, 200}},
        {"centimetres at 120 per cm",
         {1, SetType::CM},
         px0,
         {2, SetType::CM},
         {0.5f, SetType::CM},
         TezUIBase::KeepType::free,
         1,
         {120, 0},
         {240, 60}},
        {"by height",
         px0,
         px0,
         {999, SetType::Pixel},
         {100, SetType::Pixel},
         TezUIBase::KeepType::byHeight,
         1.5f,
         {0, 0},
         {150, 100}},
        {"by width",
         px0,
         px0,
         {100, SetType::Pixel},
         {999, SetType::Pixel},
         TezUIBase::KeepType::byWidth,
         0.5f,
         {0, 0},
         {100, 50}},
        {"rounded to four places",
         {10.00004f, SetType::Pixel},
         px0,
         {33.33333f, SetType::Pixel},
         {1, SetType::Pixel},
         TezUIBase::KeepType::free,
         1,
         {10, 0},
         {33.3333f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezUIBase* ui = Element("e");
        // Matching the remembered units to the given ones makes this a plain conversion to pixels,
        // with no change of unit involved.
        ui->_xUnit = c.x.unit;
        ui->_yUnit = c.y.unit;
        ui->_widthUnit = c.w.unit;
        ui->_heightUnit = c.h.unit;
        Geometry(ui, c.x, c.y, c.w, c.h);
        ui->KeepScale = c.keep;
        ui->KeepValue = c.keepValue;
        ui->AdjustInfo(true);
        EXPECT_FLOAT_EQ(Pos(ui).x, c.pos.x);
        EXPECT_FLOAT_EQ(Pos(ui).y, c.pos.y);
        EXPECT_FLOAT_EQ(Size(ui).x, c.size.x);
        EXPECT_FLOAT_EQ(Size(ui).y, c.size.y);
    }
}

TEST_F(TezUIBaseTest, AUnitChangeKeepsThePlace) {
    TezUIBase* ui = Element("e");
    ui->X = {50, SetType::Percent};
    ui->_xUnit = SetType::Percent;
    ui->AdjustInfo(true);
    EXPECT_FLOAT_EQ(Pos(ui).x, 300);

    // Only the unit changes, so X reads 50 px for a moment. The pass sees that _xUnit is still
    // Percent and rewrites the value to the 300 px the element already has.
    ui->X.unit = SetType::Pixel;
    ui->AdjustInfo(true);
    EXPECT_FLOAT_EQ(ui->X.val, 300);
    EXPECT_EQ(ui->_xUnit, SetType::Pixel);
    EXPECT_FLOAT_EQ(Pos(ui).x, 300);

    ui->X.unit = SetType::CM;
    ui->AdjustInfo(true);
    // 300 px at 120 px per centimetre is 2.5.
    EXPECT_FLOAT_EQ(ui->X.val, 2.5f);
    EXPECT_FLOAT_EQ(Pos(ui).x, 300);

    // SameScale is undone: the unit returns, the value stays.
    ui->X.unit = SetType::SameScale;
    ui->AdjustInfo(true);
    EXPECT_EQ(ui->X.unit, SetType::CM);
    EXPECT_FLOAT_EQ(ui->X.val, 2.5f);
    EXPECT_FLOAT_EQ(Pos(ui).x, 300);
}

TEST_F(TezUIBaseTest, ConversionEdges) {
    // The height is zero on purpose, to reach the division by an empty parent.
    const Vector2 parentSize{600, 0};
    // Both this and the next result equal 30 / 0.01: a factor of zero yields a large finite value
    // rather than infinity.
    EXPECT_FLOAT_EQ(TezUIBase::Pix2Val(30, SetType::SameScale, 0, parentSize, 0), 3000);
    EXPECT_FLOAT_EQ(TezUIBase::Pix2Val(30, SetType::Percent, 1, parentSize, 1), 3000);
    EXPECT_FLOAT_EQ(TezUIBase::Val2Pix(2, SetType::SameScale, 0, parentSize, 7), 14);
    // Axis 2 does not exist. Percent has to read the parent's size on that axis and throws, while
    // Pixel below never looks at the axis.
    EXPECT_THROW(TezUIBase::Val2Pix(1, SetType::Percent, 2, parentSize, 1), std::out_of_range);
    EXPECT_FLOAT_EQ(TezUIBase::Val2Pix(1, SetType::Pixel, 2, parentSize, 1), 1);
    EXPECT_TRUE(TezUIBase::ValueChange(0, 0.011f));
    // The difference must exceed 0.01, so exactly 0.01 still counts as unchanged.
    EXPECT_FALSE(TezUIBase::ValueChange(0, 0.01f));
}

TEST_F(TezUIBaseTest, PercentReferences) {
    // These are static and shared by all elements. Their values differ, so each expected number
    // shows which of them went into it.
    TezSceneBase::screenWidth = 2000;
    TezSceneBase::screenHeight = 1000;
    TezSceneBase::gameCanvasX = 100;
    TezSceneBase::gameCanvasWidth = 1500;
    TezSceneBase::screenLeft = 30;
    TezSceneBase::screenRight = 20;
    TezSceneBase::topVal = 40;
    SceneObject* game = Box("gameCanvas", nullptr, 1800, 900);
    UIClass::SetGameCanvas(game);
    struct Case {
        const char* name;
        // byGameCanvas adds a component to the element, and its case sets nextParent as well. The
        // references are then 600 x 400 for the parent, 1200 x 800 for the grandparent and 1800 x
        // 900 for the game canvas.
        bool byScreen, nextParent, byGameCanvas;
        void (*setup)(ByScreen&);
        Vector2 pos, size;
    } cases[] = {
        {"parent", false, false, false, nullptr, {60, -40}, {300, 200}},
        {"grandparent", false, true, false, nullptr, {120, -80}, {600, 400}},
        {"game canvas", false, true, true, nullptr, {180, -90}, {900, 450}},
        {"screen width, game canvas margin off x", true, false, false, nullptr, {100, -40}, {1000, 200}},
        {"screen height and insets",
         true,
         false,
         false,
         [](ByScreen& b) {
             // The width reference is 2000 - 30 - 20 = 1950, so the width is 975 and x is 195 + 30
             // = 225. The height reference is 1000, so the height is 500 and y is -100 + 40 = -60.
             b.byHeight = true;
             b.decScreenLR = true;
             b.decGameCanvasX = false;
             b.addScreenLeft = true;
             b.decGameCanvasY = true;
         },
         {225, -60},
         {975, 500}},
        {"vertical width",
         true,
         false,
         false,
         [](ByScreen& b) {
             // The reference is the game canvas width times the ratio, 1500 * 0.8 = 1200. The
             // width is then 600 and x is 120 - 100 = 20, as the canvas margin is still taken off.
             b.byWidth = false;
             b.byVerticalWidth = true;
             b.byVerticalWidthRatio = 0.8f;
         },
         {20, -40},
         {600, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TezUIBase* ui = Element("e");
        if (c.byScreen) {
            // Added with its defaults, it takes the width from the screen and leaves the height to
            // the parent: x is 10 % of 2000 less the margin of 100, and y is still -10 % of 400.
            ByScreen* b = ui->Object()->AddComponent<ByScreen>();
            if (c.setup != nullptr) c.setup(*b);
        }
        if (c.byGameCanvas) ui->Object()->AddComponent<TezUIBase_ByGameCanvas>();
        ui->nextParent = c.nextParent;
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Percent;
        Geometry(ui, {10, SetType::Percent}, {-10, SetType::Percent}, {50, SetType::Percent},
                 {50, SetType::Percent});
        ui->AdjustInfo(true);
        EXPECT_FLOAT_EQ(Pos(ui).x, c.pos.x);
        EXPECT_FLOAT_EQ(Pos(ui).y, c.pos.y);
        EXPECT_FLOAT_EQ(Size(ui).x, c.size.x);
        EXPECT_FLOAT_EQ(Size(ui).y, c.size.y);
        SceneObject::Destroy(ui->Object());
    }
}

TEST_F(TezUIBaseTest, Follows) {
    // Sets the remembered units too, so the numbers are used as given.
    auto pixels = [](TezUIBase* ui, float x, float y, float w, float h) {
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
        Geometry(ui, {x, SetType::Pixel}, {y, SetType::Pixel}, {w, SetType::Pixel}, {h, SetType::Pixel});
    };
    TezUIBase* a = Element("a");
    TezUIBase* b = Element("b");
    a->UIID = "A";
    b->UIID = "B";
    pixels(a, 10, -20, 100, 50);
    pixels(b, 0, -5, 80, 30);
    b->followID = "A";
    b->followAddH = true;
    // A goes first because B's place is derived from A's rectangle.
    a->AdjustInfo(true);
    b->AdjustInfo(true);
    // Under A's bottom edge, at its own Y offset.
    EXPECT_EQ(Pos(b), (Vector2{10, -75}));
    // 20 px more height moves B down by the same amount: -20 - 70 - 5 = -95, against -20 - 50 - 5
    // = -75 before.
    a->Height = {70, SetType::Pixel};
    a->AdjustInfo(true);
    b->AdjustInfo(true);
    EXPECT_EQ(Pos(b), (Vector2{10, -95}));

    // A hidden sibling's place is taken only when asked.
    a->Object()->SetActive(false);
    b->AdjustInfo(true);
    EXPECT_EQ(Pos(b), (Vector2{10, -95}));
    b->SetIgnoreHideFollowObj(true);
    b->AdjustInfo(true);
    // B now stands exactly where A was: neither A's height nor B's own offset of -5 is added.
    EXPECT_EQ(Pos(b), (Vector2{10, -20}));
    a->Object()->SetActive(true);

    // Lookups that fail give no offset (a lookup that succeeded is kept while followID stays).
    struct Case {
        // A failure passes along the chain. In the last case B does find A, but A's own look-up
        // fails and B gets no offset either. In the first, the circle has to end instead of
        // recursing for ever.
        const char* name;
        const char* aFollows;
        const char* bFollows;
        const char* otherId;
    } cases[] = {
        {"A to B to A", "B", "A", ""},
        {"two siblings carry the id", "", "A", "A"},
        {"no sibling carries the id", "", "none", ""},
        {"the followed sibling's lookup fails", "none", "A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh group for each case keeps the ids of earlier siblings, and look-ups already
        // kept, out of the result.
        SceneObject* group = Box("group", parent, 100, 100);
        TezUIBase* first = Element("a", group);
        TezUIBase* second = Element("b", group);
        TezUIBase* other = Element("c", group);
        first->UIID = "A";
        second->UIID = "B";
        other->UIID = c.otherId;
        first->followID = c.aFollows;
        second->followID = c.bFollows;
        EXPECT_EQ(second->GetFollowPos(), Vector2{});
        EXPECT_EQ(first->GetFollowPos(), Vector2{});
        SceneObject::Destroy(group);
    }
}

TEST_F(TezUIBaseTest, DelayedRequestsFoldIntoOnePass) {
    CountingUI* ui = Element<CountingUI>("e");
    const int start = ui->passes;
    ui->DelayAdjustInfo(true);
    ui->DelayAdjustInfo(true);
    EXPECT_EQ(ui->passes, start);
    Engine::Step();
    // Two requests, one pass: the second joined the one already waiting for the next frame.
    EXPECT_EQ(ui->passes, start + 1);
    EXPECT_FALSE(ui->delayCor.IsRunning());

    // A direct pass in between cancels the pending one.
    ui->DelayAdjustInfo(true);
    ui->AdjustInfo(false);
    Engine::Step();
    // One more than before, from the direct call. Had the pending pass survived, the step would
    // have made it start + 3.
    EXPECT_EQ(ui->passes, start + 2);

    // Inactive elements take no request; frame-delayed passes run after their frames.
    ui->Object()->SetActive(false);
    ui->DelayAdjustInfo(true);
    EXPECT_FALSE(ui->delayCor.IsRunning());
    ui->Object()->SetActive(true);
    // The 2 is a number of frames: nothing happens after the first step, and the pass runs with
    // the second.
    ui->AdjustInfoDelay(2, true, true);
    Engine::Step();
    EXPECT_EQ(ui->passes, start + 2);
    Engine::Step();
    EXPECT_EQ(ui->passes, start + 3);
}

TEST_F(TezUIBaseTest, PassReachesChildrenAndTheElementToFollowUp) {
    CountingUI* outer = Element<CountingUI>("outer");
    SceneObject* plain = Box("plain", outer->Object(), 10, 10);
    // Its parent is a plain object without an element, and the pass does not look beneath such an
    // object.
    CountingUI* hidden = Element<CountingUI>("hidden", plain);
    CountingUI* child = Element<CountingUI>("child", outer->Object());
    CountingUI* container = Element<CountingUI>("container");
    outer->SetPreUIBase(container);
    const int h = hidden->passes, c = child->passes, k = container->passes;
    // With false as the second argument the linked container is laid out within the same call.
    // With the default, used below, its pass waits for the next frame.
    outer->AdjustInfo(true, false);
    EXPECT_EQ(hidden->passes, h);
    EXPECT_EQ(child->passes, c + 1);
    EXPECT_EQ(container->passes, k + 1);
    outer->AdjustInfo(true);
    EXPECT_EQ(container->passes, k + 1);
    Engine::Step();
    EXPECT_EQ(container->passes, k + 2);

    outer->RefChildren();
    EXPECT_EQ(child->passes, c + 4);

    // A destroyed element ignores the pass.
    const auto keep = child->Object()->Handle().lock();
    SceneObject::Destroy(child->Object());
    EXPECT_TRUE(child->isDestroy);
    child->AdjustInfo(true);
    EXPECT_EQ(child->passes, c + 4);
}

TEST_F(TezUIBaseTest, UnderAParentWithoutRectangleNothingIsLaidOut) {
    LogCapture log;
    SceneObject* plain = SceneObject::Create("plain");
    SceneObject* o = Box("e", plain, 10, 10);
    // Adding the component is enough to bring both warnings, as no pass is asked for here. The
    // rectangle keeps the 10 x 10 that Box gave it.
    TezUIBase* ui = o->AddComponent<TezUIBase>();
    EXPECT_TRUE(
        log.Contains("神奇警告，这个东西哪儿来的，为什么此时执行awake，难道是才创建就立刻还给缓存了：e"));
    EXPECT_TRUE(log.Contains("缓存中的物品为什么要 AdjustInfo e, plain"));
    EXPECT_EQ(ui->GetRectTransform().SizeDelta(), (Vector2{10, 10}));
}

TEST_F(TezUIBaseTest, ClearUIForgetsNamesAndFollows) {
    TezUIBase* ui = Element("e");
    ui->UIID = "me";
    ui->followID = "other";
    ui->SetObjName("btnOk", false);
    EXPECT_EQ(ui->RegisteredObjName(), "btnOk");
    // The registered name is kept apart from objName, so both must be emptied. Otherwise an
    // element used again could still be found, or follow a sibling, under its old names.
    ui->ClearUI();
    EXPECT_TRUE(ui->UIID.empty());
    EXPECT_TRUE(ui->followID.empty());
    EXPECT_TRUE(ui->objName.empty());
    EXPECT_TRUE(ui->RegisteredObjName().empty());
}

}  // namespace
}  // namespace tez::test
