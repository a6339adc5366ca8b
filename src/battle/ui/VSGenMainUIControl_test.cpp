// The general panels driven by the general-information events: what each event marks, the single
// redraw per fixed step once the window's start is done, which panel a general lands on, the
// king sign clicked on a team panel, and the unit tips refreshed through the board's hook.
#include "battle/ui/VSGenMainUIControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/board/SkillShowGridFunction.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenInfoUIControl.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/VSInfoControl.h"
#include "battle/ui/VSTeamInfoUIControl.h"
#include "core/Notice.h"
#include "platform/ui/Canvas.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Loads the panels' window part and listens to the event RefreshUi raises for board generals, so
// the size of normals counts those redraws.
class VSGenMainUIControlTest : public HudTest {
  protected:
    VSGenMainUIControlTest() {
        hud = BuildWindowPart("VSGenMain");
        main = hud != nullptr ? hud->GetComponent<VSGenMainUIControl>() : nullptr;
        normalSub = Notice::AddListener(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, onNormal, 0);
        // The widget subscribes to its events in Start, so a step runs before any test dispatches
        // one.
        platform::Engine::Step();
    }

    void OnNormal(const std::string&, const std::any& o) {
        const auto* g = std::any_cast<GenDataPtr>(&o);
        // A redraw without a general is recorded as a null entry, which keeps it distinct from no
        // redraw at all.
        normals.push_back(g != nullptr ? *g : nullptr);
    }
    bool Shown(VSGenInfoUIControl* panel) const { return panel->Object()->ActiveSelf(); }

    SceneObject* hud = nullptr;
    VSGenMainUIControl* main = nullptr;
    std::vector<GenDataPtr> normals;
    // Declared before normalSub, so members being destroyed in reverse order, the subscription
    // ends before the callback and the vector it fills are gone.
    NoticeCallback onNormal = NoticeCallback::Of<&VSGenMainUIControlTest::OnNormal>(this);
    NoticeSubscription normalSub;
};

TEST_F(VSGenMainUIControlTest, EventsOnlyMarkAndTheNextFixedStepAfterTheStartRedrawsOnce) {
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->GenInfo0, nullptr);
    ASSERT_NE(main->GenInfo1, nullptr);
    EXPECT_FALSE(Shown(main->GenInfo0));
    EXPECT_FALSE(Shown(main->GenInfo1));

    GenDataPtr a = Gen("g_liu", 0, 380, 500), b = Gen("g_guan", 0, 300, 400), t = Gen("g_zhang", 1, 280, 400);
    Battle({a, b, t});
    // Holds FixedUpdate back: the two steps below must leave the mark set and draw nothing.
    window.startDone = false;
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, a);
    FixedStep();
    FixedStep();
    EXPECT_TRUE(normals.empty()) << "nothing is drawn while the battle is being built";
    EXPECT_TRUE(main->rfNextFrame);

    window.startDone = true;
    // b differs from the stored a, so it replaces it; sending a again would have toggled the panel
    // off.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, b);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, t);
    FixedStep();
    ASSERT_EQ(normals.size(), 1u) << "three events, one redraw";
    EXPECT_EQ(normals[0], b) << "a second different general replaces the first";
    EXPECT_TRUE(Shown(main->GenInfo0));
    EXPECT_EQ(main->GenInfo0->genData, b);
    EXPECT_TRUE(Shown(main->GenInfo1));
    EXPECT_EQ(main->GenInfo1->genData, t);
    // The preview flag belongs to the whole redraw, so both panels receive it; it is checked here
    // on the target's panel.
    EXPECT_TRUE(main->GenInfo1->afterAct);
    EXPECT_EQ(main->GenInfo0->style, 0);
    // The mark was cleared by the first redraw, so this step finds nothing to do.
    FixedStep();
    EXPECT_EQ(normals.size(), 1u) << "no event, no redraw";
}

TEST_F(VSGenMainUIControlTest, TheShownGeneralAskedAgainHidesItsPanelAndEndsThePreview) {
    GenDataPtr g = Gen("g_liu", 0, 380, 500), t = Gen("g_zhang", 1, 280, 400);
    Battle({g, t});
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, t);
    FixedStep();
    ASSERT_TRUE(Shown(main->GenInfo1));

    // The second request for g empties showGenDatas[0], and that also drops the target t;
    // otherwise GenInfo1 would still show t.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
    FixedStep();
    EXPECT_EQ(VSGenMainUIControl::showGenDatas[0], nullptr);
    EXPECT_EQ(VSGenMainUIControl::showGenDataSkillTarget, nullptr);
    EXPECT_FALSE(main->showDataAfterAction);
    EXPECT_FALSE(Shown(main->GenInfo0));
    EXPECT_FALSE(Shown(main->GenInfo1));
    // One entry for the first drawing and one null entry for the redraw that hid the general.
    ASSERT_EQ(normals.size(), 2u);
    EXPECT_EQ(normals[1], nullptr);

    // A payload of another type counts as none.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
    FixedStep();
    // The text equals the general's id, yet it is not a GenDataPtr, so it is read as no general
    // and the panel just shown is hidden.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, std::string("g_liu"));
    FixedStep();
    EXPECT_FALSE(Shown(main->GenInfo0));
}

TEST_F(VSGenMainUIControlTest, TheSkillTargetThatIsTheGeneralDrawsOnePanelAndFalseOnlyEndsThePreview) {
    GenDataPtr g = Gen("g_zhang", 1, 280, 400), t = Gen("g_liu", 0, 380, 500);
    Battle({g, t});
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, g);
    FixedStep();
    // Target and general are the same, so the second place stays null. The general has flag 1 and
    // lands on GenInfo1, leaving GenInfo0 without anyone.
    EXPECT_EQ(VSGenMainUIControl::cacheGenArr[1], nullptr);
    EXPECT_TRUE(Shown(main->GenInfo1));
    EXPECT_FALSE(Shown(main->GenInfo0));
    EXPECT_TRUE(main->GenInfo1->afterAct);

    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, t);
    // Sent in the same step as t and after it: t is stored first, then the preview is switched
    // off. The redraw sees both results, so t appears on GenInfo0 with afterAct false.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, false);
    FixedStep();
    EXPECT_EQ(VSGenMainUIControl::showGenDataSkillTarget, t) << "a boxed false keeps the target";
    EXPECT_FALSE(main->showDataAfterAction);
    EXPECT_TRUE(Shown(main->GenInfo0));
    EXPECT_FALSE(main->GenInfo0->afterAct);

    // A null target clears it and still turns the preview on.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, std::any());
    FixedStep();
    EXPECT_EQ(VSGenMainUIControl::showGenDataSkillTarget, nullptr);
    EXPECT_TRUE(main->showDataAfterAction);
    // With the target gone, only the flag 1 general remains in cacheGenArr, so the left panel is
    // hidden.
    EXPECT_FALSE(Shown(main->GenInfo0));
}

TEST_F(VSGenMainUIControlTest, TeamZeroGoesLeftAnyOtherRightAndATargetOnTheSameSideReplacesTheGeneral) {
    // Each row gives the team flags of the general and the target, which panels must be visible,
    // and whether GenInfo0 must hold the target instead of the general.
    struct Case {
        const char* name;
        int genFlag, targetFlag;
        bool left, right;
        bool targetDrawnLeft;
    } cases[] = {
        {"team 0 and an enemy", 0, 1, true, true, false},
        {"team 1 and team 0", 1, 0, true, true, true},
        {"team 2 goes right too", 2, 0, true, true, true},
        {"two of team 0: the target overwrites", 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GenDataPtr g = Gen("g_liu", c.genFlag, 380, 500), t = Gen("g_zhang", c.targetFlag, 280, 400);
        Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
        Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, t);
        FixedStep();
        EXPECT_EQ(Shown(main->GenInfo0), c.left);
        EXPECT_EQ(Shown(main->GenInfo1), c.right);
        // In the second row the general has flag 1 and goes right, while the target has flag 0 and
        // goes left, so GenInfo0 holds t. In the last row both go left and t, drawn second,
        // remains.
        EXPECT_EQ(main->GenInfo0->genData, c.targetDrawnLeft ? t : g);
        // Asking for g again toggles it off and clears the target, so the next row starts with
        // both panels hidden.
        Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
        FixedStep();
    }
}

TEST_F(VSGenMainUIControlTest, TheDeploymentsPickIsDrawnItsSecondGeneralKeptButNot) {
    GenDataPtr a = Gen("g_liu", 0, 380, 500), b = Gen("g_zhang", 1, 280, 400);
    // b has flag 1 and would land on GenInfo1 if it were drawn, so that panel staying hidden shows
    // that b was left out.
    Notice::DispatchEvent(VSGenInfoUIEvent::ShowGenInfo_NoStart, std::vector<GenDataPtr>{a, b});
    FixedStep();
    EXPECT_EQ(VSGenMainUIControl::showGenDatas[1], b);
    EXPECT_TRUE(Shown(main->GenInfo0));
    EXPECT_FALSE(Shown(main->GenInfo1));
    // Asking again is no toggle here.
    Notice::DispatchEvent(VSGenInfoUIEvent::ShowGenInfo_NoStart, std::vector<GenDataPtr>{a, b});
    FixedStep();
    // Through VSShowGenInfo the same repeat would have hidden the panel; this handler stores the
    // pair again as it is.
    EXPECT_TRUE(Shown(main->GenInfo0));
}

TEST_F(VSGenMainUIControlTest, AKingSignClickedOnATeamPanelShowsTheKingExpandedWithItsSignAndNoLifeBar) {
    SceneObject* top = BuildWindowPart("VSInfo");
    ASSERT_NE(top, nullptr);
    auto* info = top->GetComponent<VSInfoControl>();
    GenDataPtr g = Gen("g_liu", 0, 380, 500);
    WarDataPtr war = Battle({g, Gen("g_zhang", 1, 280, 400)});
    GenDataPtr king = Gen("g_guan", 0, 0, 0);
    // The king is set as the team's sign and is not in its list of generals, so the panel can get
    // it only through the sign.
    war->teamList[0]->kingSign = king;
    info->Init(war);
    ASSERT_NE(info->TeamInfo0, nullptr);

    // The click must end in a ShowGenInfo_King event, because that event alone sets the type to 1,
    // and a type above 0 is what opens the panel expanded.
    ClickByName(*info->TeamInfo0, "KingSign_ClickFun");
    FixedStep();
    VSGenInfoUIControl* panel = main->GenInfo0;
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->genData, king);
    EXPECT_EQ(panel->genType, 1);
    EXPECT_EQ(panel->style, 1);
    EXPECT_TRUE(panel->NormalInfoUI->ActiveSelf());
    ASSERT_NE(panel->KingDoctorSign, nullptr);
    EXPECT_TRUE(panel->KingDoctorSign->Object()->ActiveSelf());
    EXPECT_EQ(panel->KingDoctorSign->imageIndex, 0);
    EXPECT_FALSE(panel->AdaptStateSign->Object()->ActiveSelf());
    EXPECT_FALSE(VSGenInfoUIControl::FirstBloodBar(panel->Object())->Object()->ActiveSelf());
    // RefreshUi raises the normal-general event for type 0 alone, so a redraw with type 1 leaves
    // the list empty.
    EXPECT_TRUE(normals.empty()) << "a king sign is no board general";

    // A tap on the switch collapses it until the next redraw; a tap on the collapsed panel
    // expands it again. (The HUD's canvas drawn over the screen, as the window's is.)
    canvas->AddComponent<platform::Canvas>();
    // The clicks below go by screen position, so the canvases are brought up to date before any
    // position is read.
    platform::Canvas::ForceUpdateCanvases();
    platform::Engine::Step();
    ClickAt(ScreenCentre(*panel->SwitchBtn));
    // SwitchUI turned style 1 into 0 and redrew the panel itself, with no fixed step of the main
    // control in between.
    EXPECT_EQ(panel->style, 0);
    EXPECT_FALSE(panel->NormalInfoUI->ActiveSelf());
    ClickAt(ScreenCentre(*panel->Object()->FindChild("ClickSimpleUI")));
    EXPECT_EQ(panel->style, 1);
    EXPECT_TRUE(panel->NormalInfoUI->ActiveSelf());
}

TEST_F(VSGenMainUIControlTest, EveryRedrawRefreshesTheUnitTipsOfTheBoardsGenerals) {
    GenDataPtr a = Gen("g_liu", 0, 380, 500), b = Gen("g_zhang", 1, 280, 400), off = Gen("g_guan", 0, 10, 10);
    // The redraw merely tests this pointer for null, so any object will do. The general named off
    // is left without one and must be skipped.
    a->itemDicObj = std::make_shared<int>(1);
    b->itemDicObj = std::make_shared<int>(2);
    Battle({a, off, b});
    std::vector<std::pair<const GenData*, bool>> tips;
    // Stands for the world map's unit tips.
    SkillShowGridFunction::refFightTeamTip.Install(
        [&](const GenData& gen, bool afterAct) { tips.emplace_back(&gen, afterAct); });
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, a);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, b);
    FixedStep();
    // The installed function captures the local tips by reference, so it is removed before that
    // vector goes out of scope.
    SkillShowGridFunction::refFightTeamTip.ResetForTests();
    // Both entries carry true because the target event switched the preview on, and one entry per
    // general confirms that the two events gave a single redraw.
    const std::vector<std::pair<const GenData*, bool>> expected{{a.get(), true}, {b.get(), true}};
    EXPECT_EQ(tips, expected) << "in team and list order, only generals with a board object";
}

TEST_F(VSGenMainUIControlTest, TheTeardownForgetsTheGenerals) {
    GenDataPtr g = Gen("g_liu", 0, 380, 500);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, g);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, g);
    // No fixed step has run, so the teardown has to clear what the handlers stored even though it
    // was never drawn.
    main->DoClearUICtrl();
    EXPECT_EQ(VSGenMainUIControl::showGenDatas[0], nullptr);
    EXPECT_EQ(VSGenMainUIControl::showGenDataSkillTarget, nullptr);
    EXPECT_FALSE(main->showDataAfterAction);
    // Also checks that the teardown unsubscribed: the same callback is no longer found under the
    // battle window's name.
    EXPECT_FALSE(Notice::HasListener(WarChessMod::kModName, VSGenInfoUIEvent::VSShowGenInfo,
                                     NoticeCallback::Of<&VSGenMainUIControl::ShowGenInfoEvt>(main)));
}

}  // namespace
}  // namespace tez::test
