/*
 * Drives a strip 250 wide with three tabs of 100 through layout, clicks, easing and label styles.
 * The fixture installs a hook that builds the tabs in memory in place of the template pool, and
 * sets the timing so that one engine step is one fixed step. Tests change the strip's fields and
 * run its pass again, or call TabSelect and the tabs' pointer methods, then read the outcome from
 * the scene objects. The test of the lock mark builds a tab of its own.
 */
#include "ui/controls/TabListBase.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/text/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using platform::Vector2;

// A label that records the styles it is given.
struct StyleLabel : TextControl {
    std::vector<std::string> styles;
    // Overrides the styling with a plain record, so a test can read which style a state asked for
    // last.
    void SetTextStyleID(const std::string& styleId, int /*fontType*/) override { styles.push_back(styleId); }
};

// A window that accepts its strip's tab changes while `agree` holds.
class TabMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    bool agree = false;
    std::vector<int> asked;
    // The name is the strip's objName before the bar plus _TabClickFun, and par is what follows
    // the bar: Strip|s gives "s".
    bool Strip_TabClickFun(const std::any&, const std::string& par, int index) {
        EXPECT_EQ(par, "s");
        asked.push_back(index);
        return agree;
    }
    static void BindClickFuns(ClickFunBinder<TabMod>& t) {
        t.Class("TabMod").Inherit<TezModBase>().Fun("Strip_TabClickFun", &TabMod::Strip_TabClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<TabMod>(); }
};

struct TabListBaseTest : test::UiTestFixture {
    void SetUp() override {
        test::UiTestFixture::SetUp();
        platform::GameShaders::Register();
        // 0.02 s per fixed step and 50 frames per second make one fixed step per frame, which the
        // easing test counts on.
        platform::Engine::SetFixedDeltaTime(0.02);
        platform::Engine::SetTargetFrameRate(50);
        // The pool's tab template: a text tab with a label and an image group.
        TezModBase::getUIComp_Buff.Install([](const std::string& path, SceneObject* parent) {
            SceneObject* o = Box(path.c_str(), parent, 10, 10);
            auto* tab = o->AddComponent<TabTextGroup1>();
            Pixels(*tab, {0, 0, 10, 10});
            SceneObject* label = Box("Label", o, 10, 10);
            label->AddComponent<platform::Text>();
            label->AddComponent<StyleLabel>();
            SceneObject* pic = Box("Pic", o, 10, 10);
            pic->AddComponent<platform::Image>();
            pic->AddComponent<ImageGroupControl>();
            Box("ObjSelected", o, 10, 10);
            return o;
        });
        SceneObject* root = Box("Win", nullptr, 800, 600);
        SceneObject* s = Box("Strip", root, 250, 40);
        // Inactive while it is put together, and switched on only when the scroll area has its
        // content and the fields are set.
        s->SetActive(false);
        strip = s->AddComponent<TabListBase>();
        SceneObject* view = Box("Scroll", s, 250, 40);
        Pixels(*view->AddComponent<TezUIBase>(), {0, 0, 250, 40});
        SceneObject* content = Box("Content", view, 1, 40);
        Pixels(*content->AddComponent<TezUIBase>(), {0, 0, 1, 40});
        view->AddComponent<platform::ScrollRect>()->SetContent(&platform::RectTransform::Of(*content));
        Pixels(*strip, {0, 0, 250, 40});
        strip->TabWidth = {100, SetType::Pixel};
        strip->TabHeight = {40, SetType::Pixel};
        strip->TabLength = 3;
        strip->TabLableList = "tab_key";
        strip->TabImageDir = "Image/UI/Tabs";
        strip->TabImageList = "war,bag";
        s->SetActive(true);
        strip->AdjustInfo(true);
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        TezModBase::getUIComp_Buff.ResetForTests();
        test::UiTestFixture::TearDown();
    }
    struct Geometry {
        float x, y, w, h;
    };
    static void Pixels(TezUIBase& e, Geometry g) {
        e.X = {g.x, SetType::Pixel};
        e.Y = {g.y, SetType::Pixel};
        e.Width = {g.w, SetType::Pixel};
        e.Height = {g.h, SetType::Pixel};
        e._xUnit = e._yUnit = e._widthUnit = e._heightUnit = SetType::Pixel;
        e.AdjustInfo(true);
    }
    // For tabs that exist only: the result of GetTabGameObject is used without a null check.
    TabTextGroup1* Tab(int i) const { return strip->GetTabGameObject(i)->GetComponent<TabTextGroup1>(); }
    platform::RectTransform& Content() const {
        return platform::RectTransform::Of(*strip->Object()->FindChild("Scroll/Content"));
    }

    test::LogCapture log;
    TabListBase* strip = nullptr;
};

TEST_F(TabListBaseTest, TabsInARowWithTheirGapLabelsAndPictures) {
    // 100 wide and a gap of 0.05 x 100 = 5, so each tab starts 105 after the one before.
    const float xs[] = {0, 105, 210};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Tab(i)->GetRectTransform().AnchoredPosition().x, xs[i]);
        EXPECT_FLOAT_EQ(Tab(i)->GetRectTransform().GetRect().width, 100);
        EXPECT_EQ(Tab(i)->tabIndex, i);
        // One label for all three; the last picture for tabs beyond the list.
        EXPECT_EQ(Tab(i)->GroupTextID, "tab_key");
        const std::string image = i == 0 ? "war" : "bag";
        EXPECT_EQ(Tab(i)->GroupInfo, "Image/UI/Tabs[" + image + "_a],Image/UI/Tabs[" + image + "_b]");
    }
    // 3 x 100 and two gaps of 5: nothing follows the last tab.
    EXPECT_FLOAT_EQ(Content().GetRect().width, 310);
    EXPECT_EQ(strip->GetTabGameObject(3), nullptr);
    // The strip's first pass, at its creation, had no tabs yet: the new tabs still show the
    // selection.
    EXPECT_EQ(strip->nowSelTabIndex, 0);
    EXPECT_EQ(Tab(0)->GroupIndex, 1);
    EXPECT_TRUE(Tab(0)->Object()->FindChild("ObjSelected")->ActiveSelf());
    EXPECT_FALSE(Tab(1)->Object()->FindChild("ObjSelected")->ActiveSelf());

    // The same template keeps the tab objects; another rebuilds them all.
    SceneObject* first = strip->GetTabGameObject(0);
    const std::weak_ptr<SceneObject> firstHandle = first->Handle();
    strip->AdjustInfo(true);
    EXPECT_EQ(strip->GetTabGameObject(0), first);
    // The hook builds the same kind of tab for any path, so the changed name alone causes the
    // rebuild.
    strip->PrefabName = "TabTextGroup1";
    strip->AdjustInfo(true);
    // Lets the destruction of the old tabs take effect before the handle is looked at.
    platform::Engine::Step();
    // By handle: a new tab may take the address the old one left.
    const std::shared_ptr<SceneObject> old = firstHandle.lock();
    EXPECT_TRUE(old == nullptr || old->IsDestroyed()) << "the first template's tabs go";
    EXPECT_EQ(strip->Object()->FindChild("Scroll/Content")->ChildCount(), 3);
    EXPECT_EQ(Tab(0)->GroupIndex, 1);
}

TEST_F(TabListBaseTest, AColumnStacksByTheTabsHeights) {
    strip->HVType = 1;
    strip->AlwaysScroll = false;
    strip->AdjustInfo(true);
    // Heights of 40 and a gap of 2, going down: the first pass gives the tabs their height, the
    // second stacks by it.
    const float ys[] = {0, -42, -84};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Tab(i)->GetRectTransform().AnchoredPosition().y, ys[i]);
    }
    EXPECT_FLOAT_EQ(Content().GetRect().height, 124);
    EXPECT_FLOAT_EQ(Content().GetRect().width, 250);
    const auto* scroll = strip->Object()->FindChild("Scroll")->GetComponent<platform::ScrollRect>();
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(scroll->Vertical()) << "the column is taller than the strip";
}

TEST_F(TabListBaseTest, OnlyTheHandlerOrAForcedSelectChangesTheTab) {
    platform::PointerEventData e;
    Tab(2)->OnPointerClick(e);
    EXPECT_EQ(strip->SelTabIndex, 0) << "no handler: the click changes nothing";
    EXPECT_FALSE(strip->NeedAutoMove());

    // The strip's window answers through the click router.
    RegisterUiControls();
    auto* mod = strip->Object()->Parent()->AddComponent<TabMod>("TabMod");
    mod->Activation();
    strip->objName = "Strip|s";
    // References, so that they show what later clicks add and let the test change the answer.
    const std::vector<int>& asked = mod->asked;
    bool& agree = mod->agree;
    // agree is still false: the handler is asked, and its refusal keeps tab 0.
    Tab(1)->OnPointerClick(e);
    EXPECT_EQ(strip->SelTabIndex, 0);
    agree = true;
    // noVoice makes GetClickSoundID empty, so the accepted click does not go to AudioManager.
    strip->clickSouID = "noVoice";
    Tab(1)->OnPointerClick(e);
    EXPECT_EQ(strip->SelTabIndex, 1);
    EXPECT_EQ(asked, (std::vector<int>{1, 1}));
    strip->TabSelect(nullptr, 0, true);
    EXPECT_EQ(asked.size(), 2u) << "a forced select does not ask";
    EXPECT_EQ(Tab(0)->GroupIndex, 1);
    EXPECT_EQ(Tab(1)->GroupIndex, 0);
}

TEST_F(TabListBaseTest, ATabsDownAndUpOnlyMoveThePressFlag) {
    platform::PointerEventData e;
    int effects = 0;
    TezUIBase::showLongPressEffect.Install([&](float) { ++effects; });
    // isDown is one flag shared by all elements, so it gets a known start value here.
    TezUIBase::isDown = false;
    Tab(1)->SetLongPress(0.5f);
    Tab(1)->OnPointerDown(e);
    EXPECT_TRUE(TezUIBase::isDown);
    // One second is past the 0.5 set above, so an armed long press would have fired by now.
    platform::Engine::StepSeconds(1);
    EXPECT_EQ(effects, 0) << "no long press on a tab";
    // The hook refers to the local counter, so it must be gone before the test returns.
    TezUIBase::showLongPressEffect.ResetForTests();
    Tab(1)->OnPointerUp(e);
    EXPECT_FALSE(TezUIBase::isDown);
    EXPECT_EQ(strip->SelTabIndex, 0);
}

TEST_F(TabListBaseTest, TheLockMarkOfATabShowsHidesAndIsFoundAgainWhenReplaced) {
    SceneObject* o = Box("Tab5", nullptr, 10, 10);
    auto* tab = o->AddComponent<TabTextGroup5>();
    // The mark sits one level down, inside Frame; its replacement later hangs directly on the tab,
    // so both depths are covered.
    SceneObject* lock = Box("Lock", Box("Frame", o, 10, 10), 4, 4);
    tab->SetLockVis(false);
    EXPECT_FALSE(lock->ActiveSelf());
    tab->SetLockVis(true);
    EXPECT_TRUE(lock->ActiveSelf());

    // The mark replaced: the new one is found, the old one never touched.
    SceneObject::Destroy(lock);
    // After this step the old mark is really destroyed, and the tab has to search again.
    platform::Engine::Step();
    SceneObject* again = Box("Lock", o, 4, 4);
    tab->SetLockVis(false);
    EXPECT_FALSE(again->ActiveSelf());

    SceneObject::Destroy(again);
    platform::Engine::Step();
    EXPECT_NO_THROW(tab->SetLockVis(true)) << "a tab without a mark";
}

TEST_F(TabListBaseTest, TheChosenTabEasesIntoView) {
    strip->TabSelect(nullptr, 2, true);
    ASSERT_TRUE(strip->NeedAutoMove());
    // Tab 2 spans 210 to 310 in a view of 250, so 60 have to move out on the left.
    EXPECT_EQ(strip->DestPoint(), (Vector2{-60, 0}));
    float expected = 0;
    int steps = 0;
    // The same recurrence as in FixedUpdate: 60 x 0.618^n falls below 1 at n = 9, so nine eased
    // steps are checked.
    while (std::abs(expected + 60) >= 1) {
        expected += (-60 - expected) * 0.382f;
        platform::Engine::Step();
        ++steps;
        SCOPED_TRACE(steps);
        ASSERT_FLOAT_EQ(Content().AnchoredPosition().x, expected);
    }
    // Less than 1 is left, so this step jumps to the target instead of easing.
    platform::Engine::Step();
    EXPECT_EQ(Content().AnchoredPosition(), (Vector2{-60, 0})) << "ends exactly";
    EXPECT_FALSE(strip->NeedAutoMove());

    // Back to the first: cut on the left, so the content returns to 0; a new select stops the motion.
    strip->TabSelect(nullptr, 0, true);
    EXPECT_EQ(strip->DestPoint(), (Vector2{0, 0}));
    // No step has run since the last select, so the content is still at -60 and tab 1 shows at 45
    // to 145 of 250.
    strip->TabSelect(nullptr, 1, true);
    EXPECT_FALSE(strip->NeedAutoMove()) << "the middle tab is in view";
}

TEST_F(TabListBaseTest, LabelStylesFollowTheState) {
    // Entry 0 is the style of an unselected tab, entry 1 that of the selected one.
    for (int i = 0; i < 3; ++i) Tab(i)->GroupTextStyleID = "plain,chosen";
    auto* label = Tab(2)->Object()->FindChild("Label")->GetComponent<StyleLabel>();
    strip->TabSelect(nullptr, 2, true);
    ASSERT_FALSE(label->styles.empty());
    EXPECT_EQ(label->styles.back(), "chosen");
    strip->TabSelect(nullptr, 0, true);
    EXPECT_EQ(label->styles.back(), "plain");
    EXPECT_EQ(strip->GetTabText(5), "");

    // Type ids per state, the last one for larger indexes.
    Tab(1)->GroupTextTypeID = "3";
    // Called on the tab itself, so the strip's own selection stays at tab 0.
    Tab(1)->SetIndex(1);
    EXPECT_EQ(Tab(1)->Object()->FindChild("Label")->GetComponent<StyleLabel>()->textTypeID, 3);
    strip->SetTabGray(1, true);
    EXPECT_TRUE(Tab(1)->GetGrayTmp());
}

}  // namespace
}  // namespace tez
