/*
 * Tests the sorting orders UIClass gives to windows, canvases and particles, its position and
 * scale arithmetic, and the canvas rectangle left by a device cutout. The sorting tests build
 * windows as children of one game canvas, and the order in which objects are created decides their
 * numbers. The layout tests set the screen size they need by hand, since the expected points are
 * worked out from it. Moving or adding an object in a test therefore changes the numbers it has to
 * expect.
 */
#include "ui/framework/UIClass.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/BangsInfo.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Canvas;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

// Stage for the sorting tests: one game canvas whose children are the windows.
struct UIClassSort : UiTestFixture {
    SceneObject* game = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        game = SceneObject::Create("gameCanvas");
        game->AddComponent<Canvas>();
        // Sorting walks the children of the canvas handed over here, so this has to come before a
        // test calls SortMod.
        UIClass::SetGameCanvas(game);
    }
    SceneObject* Mod(int order) {
        SceneObject* m = SceneObject::Create("mod", game);
        m->AddComponent<Canvas>()->SetSortingOrder(order);
        return m;
    }
    // Reads the Canvas without a null check, so it is only for objects that were given one.
    static int Order(const SceneObject* o) { return o->GetComponent<Canvas>()->SortingOrder(); }
    // The designer order is the renderer's order before sorting; SortModUI adds it to the running
    // number rather than throwing it away.
    static SceneObject* Particle(SceneObject* parent, int designerOrder) {
        SceneObject* p = SceneObject::Create("fx", parent);
        p->AddComponent<ParticleSystem>();
        p->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(designerOrder);
        return p;
    }
};

TEST_F(UIClassSort, SortModKeepsHigherOrdersUnlessForced) {
    // Windows are 600 apart, starting at 1. Unforced, 5000 stays because it is above the 601 due
    // there, and the 300 after it becomes 5000 + 600 = 5600. Forced, the old orders count for
    // nothing and the row is 1, 601, 1201.
    struct Case {
        bool force;
        std::vector<int> before, after;
    } cases[] = {
        {false, {1, 5000, 300}, {1, 5000, 5600}},
        {true, {1, 5000, 300}, {1, 601, 1201}},
        {false, {0, 0}, {1, 601}},
        // 29000, 29600, 30200: the next order passes the transition order, one forced pass follows.
        {false, {1, 29000, 0, 0}, {1, 601, 1201, 1801}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.force ? "forced " : "") << c.before.size() << " windows");
        // Walks a copy of the child list, because destroying a child may change the list being
        // walked.
        for (const auto& child : std::vector(game->Children())) SceneObject::Destroy(child.get());
        std::vector<SceneObject*> mods;
        for (int order : c.before) mods.push_back(Mod(order));
        UIClass::SortMod(c.force);
        for (size_t i = 0; i < mods.size(); ++i) {
            EXPECT_EQ(Order(mods[i]), c.after[i]) << "window " << i;
            EXPECT_TRUE(mods[i]->GetComponent<Canvas>()->OverrideSorting());
        }
    }
}

TEST_F(UIClassSort, SortModSkipsTaggedAndCanvaslessChildren) {
    SceneObject* a = Mod(1);
    SceneObject* tagged = Mod(7);
    tagged->SetTag(UIClass::kSpecialSortingOrder);
    SceneObject::Create("plain", game);
    SceneObject* b = Mod(0);
    UIClass::SortMod(true);
    EXPECT_EQ(Order(a), 1);
    EXPECT_EQ(Order(tagged), 7);
    // The skipped children use up no step: the second sorted window gets 601, not 1201 or more.
    EXPECT_EQ(Order(b), 601);
}

TEST_F(UIClassSort, CrowdedGameCanvasStaysBelowTheTransitionOrder) {
    std::vector<SceneObject*> mods;
    // At the usual step of 600 the last of 60 windows would get 1 + 59 * 600 = 35401, far past the
    // transition order, so the step has to shrink.
    for (int i = 0; i < 60; ++i) mods.push_back(Mod(0));
    UIClass::SortMod(false);
    for (size_t i = 1; i < mods.size(); ++i) EXPECT_GT(Order(mods[i]), Order(mods[i - 1]));
    const int gap = Order(mods[1]) - Order(mods[0]);
    // Leaves room for one more window: the last order plus one gap may reach the transition order
    // but not pass it.
    EXPECT_LT(Order(mods.back()) + gap, UIClass::kTransitionOrder + 1);
}

TEST_F(UIClassSort, SortModUINumbersCanvasesAndParticlesInWalkOrder) {
    // A particle (designer order 3) between two canvases of a window at 601: the flush before the
    // next canvas puts it at 603 + 3 and moves the running order past it, to 607. A tagged canvas
    // keeps its own order but still takes a number, so the next canvas comes one later.
    struct Case {
        const char* name;
        bool taggedBetween;
        int nextOrder, innerOrder;
    } cases[] = {
        {"two canvases around the particle", false, 607, 608},
        {"a tagged canvas before the next one", true, 608, 609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* mod = Mod(601);
        SceneObject* first = SceneObject::Create("first", mod);
        first->AddComponent<Canvas>();
        SceneObject* fx = Particle(mod, 3);
        SceneObject* tagged = nullptr;
        if (c.taggedBetween) {
            tagged = SceneObject::Create("tagged", mod);
            tagged->AddComponent<Canvas>()->SetSortingOrder(42);
            tagged->SetTag(UIClass::kSpecialSortingOrder);
        }
        SceneObject* next = SceneObject::Create("next", mod);
        next->AddComponent<Canvas>();
        SceneObject* inner = SceneObject::Create("inner", next);
        inner->AddComponent<Canvas>();

        // From the window's 601 the first canvas takes 602 and the particle 603 + 3 = 606, which
        // leaves 607 as the next number. A tagged canvas uses up that 607 while showing 42, so the
        // two canvases after it move from 607 and 608 to 608 and 609.
        UIClass::SortModUI(mod);
        EXPECT_EQ(Order(first), 602);
        EXPECT_EQ(fx->GetComponent<ParticleSystemRenderer>()->sortingOrder(), 606);
        if (tagged != nullptr) EXPECT_EQ(Order(tagged), 42);
        EXPECT_EQ(Order(next), c.nextOrder);
        EXPECT_EQ(Order(inner), c.innerOrder);
        EXPECT_EQ(fx->GetTransform().LocalPosition().z, 3);

        // Sorting again keeps the designer order kept in the depth.
        UIClass::SortModUI(mod);
        // If the second pass read the renderer's order instead of the depth, it would add 606 to
        // 603 rather than 3.
        EXPECT_EQ(fx->GetComponent<ParticleSystemRenderer>()->sortingOrder(), 606);
        EXPECT_EQ(Order(next), c.nextOrder);

        // Undoes the sorting: the designer order goes from the depth back to the renderer, and the
        // depth returns to 0.
        UIClass::ClearSortUIParticles(mod);
        EXPECT_EQ(fx->GetComponent<ParticleSystemRenderer>()->sortingOrder(), 3);
        EXPECT_EQ(fx->GetTransform().LocalPosition().z, 0);
        SceneObject::Destroy(mod);
    }
}

TEST_F(UIClassSort, InactiveParticlesGetNoOrderUnlessAsked) {
    for (bool sortInactive : {false, true}) {
        SCOPED_TRACE(sortInactive);
        UIClass::sortDeactiveParticle = sortInactive;
        SceneObject* mod = Mod(1);
        SceneObject* fx = Particle(mod, 5);
        fx->SetActive(false);
        SceneObject* after = SceneObject::Create("after", mod);
        after->AddComponent<Canvas>();
        UIClass::SortModUI(mod);
        // Sorted, the particle gets 2 + 5 = 7 and the canvas after it 8. Left out, it keeps its
        // own 5, yet the canvas lands on 3 and not 2, so one number is still passed over.
        EXPECT_EQ(fx->GetComponent<ParticleSystemRenderer>()->sortingOrder(), sortInactive ? 7 : 5);
        EXPECT_EQ(Order(after), sortInactive ? 8 : 3);
        SceneObject::Destroy(mod);
    }
}

TEST_F(UiTestFixture, LeftTopPointAndRealScale) {
    SceneObject* game = Box("gameCanvas", nullptr, 1000, 600);
    SceneObject* mod = Box("mod", game, 1000, 600);
    SceneObject* mid = Box("mid", mod, 100, 100);
    mid->GetTransform().SetLocalScale({2, 3, 1});
    SceneObject* leaf = Box("leaf", mid, 50, 40);
    leaf->GetTransform().SetLocalScale({5, 5, 1});
    RectTransform& r = RectTransform::Of(*leaf);
    r.SetPivot({0.5f, 0.5f});
    r.SetAnchoredPosition({100, -50});
    // The pivot is in the middle of a 50 by 40 box, so the left edge is 100 - 25 = 75 and the top
    // is -50 + 20 = -30. The leaf's own scale of 5 does not enter into it.
    EXPECT_EQ(UIClass::GetGameObjectLeftTopPoint(r), (Vector2{75, -30}));
    // The window root and the leaf itself are left out.
    mod->GetTransform().SetLocalScale({7, 7, 1});
    // Only the middle object's scale counts, giving (1 * 2, 1 * 3). The walk up ends at the canvas
    // with the given name.
    EXPECT_EQ(UIClass::GetRealScale(leaf, {1, 1}, "gameCanvas"), (Vector2{2, 3}));
}

TEST_F(UiTestFixture, ScreenPointsOfAnOverlayCanvas) {
    platform::Screen::SetSize(1000, 600);
    TezSceneBase::screenWidth = 1000;
    TezSceneBase::screenHeight = 600;
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    SceneObject* box = Box("box", root, 200, 100);
    RectTransform& r = RectTransform::Of(*box);
    r.SetAnchoredPosition({100, -100});
    // Overlay: world units are pixels from the bottom-left; the box's top-left is at (100, 500).
    const Vector2 p = UIClass::GetGameObjectScreenPoint(r, 0.5f, 1);
    // Half the width to the right of 100 is 200. The second fraction counts downwards, so 1 means
    // the full height below 500, which is 400.
    EXPECT_FLOAT_EQ(p.x, 200);
    EXPECT_FLOAT_EQ(p.y, 400);

    SceneObject* tip = Box("tip", nullptr, 10, 10);
    SceneObject* top = SceneObject::Create("top");
    RectTransform::Of(*top);
    UIClass::SetTopCanvas(top);
    // The first pair of fractions picks the bottom centre of the box, and the second becomes the
    // tip's pivot, so the tip hangs centred below the box. With its anchors at the bottom-left
    // corner, its anchored position equals the screen point.
    UIClass::CreatTopTip(box, tip, 0.5f, 1, 0.5f, 1);
    const RectTransform& t = RectTransform::Of(*tip);
    EXPECT_EQ(tip->Parent(), top);
    EXPECT_EQ(t.AnchoredPosition(), (Vector2{200, 400}));
    EXPECT_EQ(t.Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(t.AnchorMin(), (Vector2{0, 0}));
}

TEST_F(UiTestFixture, CaseUIAreaCountsBordersInside) {
    TezSceneBase::screenWidth = 1000;
    TezSceneBase::screenHeight = 600;
    SceneObject* box = SceneObject::Create("box");
    RectTransform& r = RectTransform::Of(*box);
    r.SetSizeDelta({100, 50});
    // With the pivot in the bottom-left corner, the box reaches right and up from the centre
    // point.
    r.SetPivot({0, 0});
    // World (0, 0) is the screen's centre: the box spans x 500..600, y 300..350.
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{500, 300}, true}, {{600, 350}, true}, {{550, 320}, true}, {{499, 320}, false}, {{550, 351}, false}};
    // The first two points are opposite corners and count as inside; 499 and 351 lie one pixel
    // beyond an edge.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(UIClass::CaseUIArea(r, c.p), c.inside);
    }
}

TEST_F(UiTestFixture, ResetDeviceCutoutRunAppliesTheMeasuredInsets) {
    BangsInfo::SCREEN_WIDTH = 2000;
    BangsInfo::SCREEN_HEIGHT = 1000;
    BangsInfo::TOP = 60;
    BangsInfo::BOTTOM = 10;
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeRight);
    UIClass::ResetDeviceCutoutRun();
    EXPECT_EQ(AppDevice::TOP_, 60);
    // In this landscape orientation the top and bottom insets are taken from the width: the
    // rectangle starts at x = 60 and is 2000 - 60 - 10 = 1930 wide, with the full height kept.
    EXPECT_EQ(UiConfig::StandardCanvasRect, (platform::Rect{60, 0, 1930, 1000}));
}

TEST_F(UiTestFixture, CMScaleIsTheDensity) {
    EXPECT_FLOAT_EQ(UIClass::CMScale(), 120);
    EXPECT_FLOAT_EQ(UIClass::CMScaleDef, 96);
}

}  // namespace
}  // namespace tez::test
