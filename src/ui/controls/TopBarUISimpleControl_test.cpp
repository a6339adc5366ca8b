/*
 * Builds a small bar template in the pool and shows it below a window named "BagMod", with help
 * entries supplied by the base fixture. One test follows how entry, requested style and screen
 * orientation decide what is visible; the other follows the two buttons. Calls to the resource bar
 * hook are recorded as text, so a case can check both the values and whether a call was made at
 * all.
 */
#include "ui/controls/TopBarUISimpleControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/HelpInfoTestFixture.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using platform::SceneObject;

class TopBarUISimpleControlTest : public HelpInfoTest {
  protected:
    TopBarUISimpleControlTest() {
        // One template with the three children that the control looks up by name.
        Stock(TopBarUISimpleControl::prefabUrl, 1, [](SceneObject& bar) {
            Box("BtnDetails", &bar, 20, 20);
            Box("PreTextPro_Title", &bar, 100, 20)->AddComponent<platform::RichText>();
            Box("MoneyFoodEtcUIContainer", &bar, 100, 20);
            bar.AddComponent<TopBarUISimpleControl>();
        });
        TopBarUISimpleControl::setMoneyFoodBar.Install([this](SceneObject&, int style, int styleH) {
            // Style 2 with the horizontal flag set is recorded as "2/1".
            bars.push_back(std::to_string(style) + "/" + std::to_string(styleH));
        });
        window = Box("BagMod", topCanvas, 1000, 600);
        window->AddComponent<TezModBase>("BagMod");
    }
    ~TopBarUISimpleControlTest() override {
        // The hook is static and its function captures this fixture, so it must not outlive the
        // test.
        TopBarUISimpleControl::setMoneyFoodBar.ResetForTests();
        ApplicationEvent::ResetForTests();
    }
    static float BarAlpha(TopBarUISimpleControl& bar) {
        return bar.Object()
            ->FindChild("MoneyFoodEtcUIContainer")
            ->GetComponent<platform::CanvasGroup>()
            ->Alpha();
    }
    static std::string Title(TopBarUISimpleControl& bar) {
        return bar.PreTextPro_Title->GetComponent<platform::RichText>()->text();
    }
    SceneObject* window = nullptr;
    std::vector<std::string> bars;
};

TEST_F(TopBarUISimpleControlTest, TheWindowsEntryGivesTitleDetailsAndResourceBar) {
    // The first argument is deliberately not the window's name; the id still resolves through the
    // TezModBase above the bar.
    TopBarUISimpleControl* bar =
        TopBarUISimpleControl::ShowUI("ignored", window, "autoFindHelpID", -1, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Object()->Parent(), window);
    EXPECT_EQ(bar->helpID, "topHelp_BagMod");
    EXPECT_EQ(Title(*bar), "Bag");
    EXPECT_TRUE(bar->BtnDetails->ActiveSelf());
    // Style -1 and an entry without a style: the resource bar is transparent.
    EXPECT_EQ(BarAlpha(*bar), 0);
    EXPECT_TRUE(bars.empty());

    struct Case {
        const char* helpID;
        int style;
        bool horizontal;
        bool details;
        bool title;
        float alpha;
        std::vector<std::string> bars;
    };
    // The "money" entry supplies style 2, and its horizontal flag counts only on a wide screen:
    // 2/0 upright, 2/1 wide. An explicit 4 overrides the entry and gives 4/0. The unknown id
    // "nope" hides title and button, yet its explicit style 3 still reaches the resource bar.
    const Case cases[] = {
        {"plain", -1, false, false, true, 0, {}},     {"nope", 3, false, false, false, 1, {"3/0"}},
        {"money", -1, false, true, true, 1, {"2/0"}}, {"money", -1, true, true, true, 1, {"2/1"}},
        {"money", 4, true, true, true, 1, {"4/0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.helpID) + " " + std::to_string(c.style) +
                     (c.horizontal ? " horizontal" : ""));
        // The same bar serves every case, so earlier recordings are dropped first.
        bars.clear();
        TezSceneBase::screenWidth = c.horizontal ? 1600 : 600;
        TezSceneBase::screenHeight = c.horizontal ? 600 : 1600;
        ASSERT_EQ(UiConfig::IsHorizontal(), c.horizontal);
        // The screen size is set before this call because the orientation is read during the
        // refresh.
        bar->ResetUICtrl(c.helpID, c.style, nullptr);
        EXPECT_EQ(bar->BtnDetails->ActiveSelf(), c.details);
        EXPECT_EQ(bar->PreTextPro_Title->ActiveSelf(), c.title);
        EXPECT_EQ(BarAlpha(*bar), c.alpha);
        EXPECT_EQ(bars, c.bars);
    }
}

TEST_F(TopBarUISimpleControlTest, BackAndDetailsButtons) {
    int escaped = 0;
    TopBarUISimpleControl* bar =
        TopBarUISimpleControl::ShowUI("BagMod", window, "topHelp_BagMod", -1, [&] { ++escaped; });
    bar->BtnEscape_ClickFun({}, "");
    EXPECT_EQ(escaped, 1);
    bar->DetailsCanvas_ClickFun({}, "");
    // The details button queues a help window, whose parameters carry the entry's title and
    // message.
    ASSERT_EQ(UIClass::GetPendingModCount(), 1);
    auto* par = dynamic_cast<ModPar_HelpMod*>(UIClass::pendingModList[0]->modPar.get());
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->title, "Bag");
    EXPECT_EQ(par->helpInfo, "Bag details");
    // A new id drops the escape action: the application's back action runs instead.
    bar->SetHelpID("");
    // The empty id was ignored, so the old id is still in place.
    EXPECT_EQ(bar->helpID, "topHelp_BagMod");
    bar->SetHelpID("plain");
    EXPECT_EQ(bar->helpID, "plain");
    EXPECT_FALSE(static_cast<bool>(bar->escapeFunc));
    int asked = 0;
    ApplicationEvent::topModEscape.Install([&](bool) {
        ++asked;
        return 1;
    });
    bar->BtnEscape_ClickFun({}, "");
    // The count stays at 1, which shows that the dropped action was not called again.
    EXPECT_EQ(escaped, 1);
    EXPECT_GE(asked, 1);
}

}  // namespace
}  // namespace tez::test
