// The life bar on the battle window's sample template: widths, sprites by side, the previewed
// change's segment (anchor, grey tint three frames later, pulse) and the bar's text.
#include "battle/ui/VSBloodBarControl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSGenInfoUIControl.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {
namespace {

// GoogleTest builds a new fixture for each test, so panel and bar are looked up afresh and a test
// may change the bar's fields without putting them back.
class VSBloodBarControlTest : public HudTest {
  protected:
    VSBloodBarControlTest() {
        platform::SceneObject* hud = BuildWindowPart("VSGenMain");
        panel = hud->FindChild("GenInfo1")->GetComponent<VSGenInfoUIControl>();
        // The panels' owner hides both when it starts.
        platform::Engine::Step();
        // Has to follow the step above: switched on earlier, the panel would be hidden again when
        // its owner starts.
        panel->Object()->SetActive(true);
        bar = VSGenInfoUIControl::FirstBloodBar(panel->Object());
    }
    // The image name last given to the element. An element without an image control yields a
    // marker text, so the comparison fails with a readable value instead of a crash.
    static std::string Sprite(const TezUIBase* e) {
        const auto* image = e->Object()->GetComponent<ImageControlBase>();
        return image != nullptr ? image->ImageName : "<none>";
    }
    platform::Color SegmentColour() const {
        return bar->Blood2PreView->Object()->GetComponent<platform::Image>()->GetColor();
    }

    VSGenInfoUIControl* panel = nullptr;
    VSBloodBarControl* bar = nullptr;
};

TEST_F(VSBloodBarControlTest, ALossOfThirtyOfAHundredIsARightAnchoredSegmentGreyedAndPulsing) {
    ASSERT_NE(bar, nullptr);
    // With a maximum of 100 the widths read as percentages: life 80 gives Blood2 80, the second
    // number 90 gives Blood1 90, and the change of -30 gives a segment 30 wide, without its sign.
    bar->SetBlood(false, 80, 90, 100, -30, true, 0, 0);
    ASSERT_NE(bar->Blood2PreView, nullptr);
    EXPECT_FLOAT_EQ(bar->Blood2->Width.val, 80);
    EXPECT_FLOAT_EQ(bar->Blood1->Width.val, 90);
    EXPECT_FLOAT_EQ(bar->Blood2PreView->Width.val, 30);
    EXPECT_EQ(bar->Blood2PreView->GetRectTransform().Pivot(), (platform::Vector2{1, 0.5f}));
    ASSERT_NE(bar->PreViewCanvasGroup, nullptr);

    // The two checks lie on either side of the wait: after two frames the segment is still white,
    // after four it is tinted.
    platform::Engine::Step(2);
    EXPECT_EQ(SegmentColour().r, 1) << "the tint waits three frames";
    platform::Engine::Step(2);
    EXPECT_NEAR(SegmentColour().r, 55 / 255.0f, 1e-4f);
    EXPECT_EQ(SegmentColour().a, 1);

    // Both start outside the alpha range of 0 to 1, so the first sample replaces them.
    float low = 2, high = -1;
    for (int i = 0; i < 90; ++i) {
        FixedStep();
        low = std::min(low, bar->PreViewCanvasGroup->Alpha());
        high = std::max(high, bar->PreViewCanvasGroup->Alpha());
    }
    // The bounds alone would also pass for a pulse that stands still at 0.7; the two checks after
    // them demand a real swing.
    EXPECT_GE(low, VSBloodBarControl::ALPHA_START - 1e-4f);
    EXPECT_LE(high, VSBloodBarControl::ALPHA_END + 1e-4f);
    EXPECT_LT(low, 0.6f) << "the pulse reaches down near half";
    EXPECT_GT(high, 0.9f) << "and up near full";

    // A gain is anchored at its left edge and stays white.
    bar->SetBlood(false, 50, 50, 100, 30, true, 0, 0);
    EXPECT_EQ(bar->Blood2PreView->GetRectTransform().Pivot(), (platform::Vector2{0, 0.5f}));
    // Four frames is the point at which the loss above had already turned grey.
    platform::Engine::Step(4);
    EXPECT_EQ(SegmentColour().r, 1);
    // No change: the segment is clear and still.
    bar->SetBlood(false, 50, 50, 100, 0, false, 0, 0);
    EXPECT_FLOAT_EQ(bar->Blood2PreView->Width.val, 0);
    EXPECT_EQ(bar->PreViewCanvasGroup->Alpha(), 0);
    // A pulse still running would lift the alpha from 0 in this step.
    FixedStep();
    EXPECT_EQ(bar->PreViewCanvasGroup->Alpha(), 0);
}

TEST_F(VSBloodBarControlTest, WidthsAndSpritesFollowLifeWoundedAndSide) {
    // front and back are the widths expected of Blood2 and Blood1, sprite the colour part of the
    // image names. Life 150 of 100 is held at 100, and a maximum of 0 gives width 0 rather than a
    // division by zero.
    struct Case {
        const char* name;
        bool myTeam;
        int cur, curBK, max, aiType, tid;
        float front, back;
        const char* sprite;
    } cases[] = {
        {"an enemy", false, 40, 60, 100, 0, 0, 40, 60, "red"},
        {"the player's own", true, 40, 60, 100, 0, 0, 40, 60, "green"},
        {"the player's side under machine control", true, 40, 40, 100, 1, 0, 40, 40, "blue"},
        {"the second sub-team", true, 40, 40, 100, 0, 1, 40, 40, "lightgreen"},
        {"life 0 with wounded left: both empty", true, 0, 30, 100, 0, 0, 0, 0, "green"},
        {"over the maximum is a full bar", false, 150, 150, 100, 0, 0, 100, 100, "red"},
        {"no maximum: empty bars", false, 10, 10, 0, 0, 0, 0, 0, "red"},
    };
    // The cases share one bar, so a sprite left over from the case before shows up wherever the
    // two colours differ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetBlood(c.myTeam, c.cur, c.curBK, c.max, 0, false, c.aiType, c.tid);
        platform::Engine::Step();  // sprites change at the next frame
        EXPECT_FLOAT_EQ(bar->Blood2->Width.val, c.front);
        EXPECT_FLOAT_EQ(bar->Blood1->Width.val, c.back);
        const std::string atlas = VSBloodBarControl::kAtlas;
        // The digit tells the bars apart: 1 for the back, 2 for the front, and the segment shares
        // the front bar's sprite. The first case expects bar_red1, bar_red2 and bar_red2.
        EXPECT_EQ(Sprite(bar->Blood1), atlas + "[bar_" + c.sprite + "1]");
        EXPECT_EQ(Sprite(bar->Blood2), atlas + "[bar_" + c.sprite + "2]");
        EXPECT_EQ(Sprite(bar->Blood2PreView), atlas + "[bar_" + c.sprite + "2]");
    }
}

TEST_F(VSBloodBarControlTest, AGeneralsBarTakesItsNumbersSideAndPreview) {
    // Life 0 of 500 with 120 wounded, to show that wounded are not drawn for a general without
    // life.
    GenDataPtr g = Gen("g_liu", 1, 0, 500);
    g->lifeBK = 120;
    g->aiType = 1;
    Battle({g}, 1);
    bar->SetBlood(g, false);
    EXPECT_EQ(bar->curNum, 0);
    EXPECT_EQ(bar->curNumBK, 0) << "no life, no wounded shown";
    EXPECT_TRUE(bar->myTeam) << "team 1 is the player's here";
    EXPECT_TRUE(bar->isFriend);
    platform::Engine::Step();
    EXPECT_EQ(Sprite(bar->Blood2), std::string(VSBloodBarControl::kAtlas) + "[bar_blue2]");

    // With a preview, the change is the previewed life minus the life now.
    g->life = 300;
    auto after = std::make_shared<WarData>();
    after->teamList = {std::make_shared<TeamData>(), std::make_shared<TeamData>()};
    // A copy of the general that differs only in its life, so the change comes out as 210 - 300 =
    // -90.
    GenDataPtr hit = std::make_shared<GenData>(*g);
    hit->life = 210;
    after->teamList[1]->genList.push_back(hit);
    MapLogic::tryRunWarData = after;
    int cur = 0, curBK = 0, max = 0, change = 0;
    VSBloodBarControl::CalcBloodNum(g, cur, curBK, max, change, true);
    EXPECT_EQ(change, -90);
    // Life plus wounded as they are now, 300 + 120; the previewed life would have given 330.
    EXPECT_EQ(curBK, 420);
    // The previewed battle is still set here, so the 0 comes from the last argument alone.
    VSBloodBarControl::CalcBloodNum(g, cur, curBK, max, change, false);
    EXPECT_EQ(change, 0);
    // This is static state and outlives the test.
    MapLogic::tryRunWarData = nullptr;
}

TEST_F(VSBloodBarControlTest, TheTextShowsTheMaximumSmallerOnlyInStyleZero) {
    EXPECT_EQ(bar->GetBloodText(280, 400), "280<size=-1.2>/400</size>");
    bar->numStyle = 1;
    EXPECT_EQ(bar->GetBloodText(280, 400), "280");
}

}  // namespace
}  // namespace tez::test
