// The top bar on the battle window's sample template: the round counter's change test, the
// player's team always on TeamInfo0, the sides' totals, names and icons, and the support slots
// following the selected general's sub-team.
#include "battle/ui/VSInfoControl.h"

#include <gtest/gtest.h>

#include "battle/engine/EndJudgment.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/VSGenSignUIControl.h"
#include "battle/ui/VSRoundUIControl.h"
#include "battle/ui/VSTeamInfoUIControl.h"
#include "core/Notice.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/RawImageControl.h"

namespace tez::test {
namespace {

// GoogleTest constructs the fixture anew for each test, so no war data or sign state carries over
// between tests. Each test hands its own battle to Init; info stays null when the window part
// cannot be built.
class VSInfoControlTest : public HudTest {
  protected:
    VSInfoControlTest() {
        platform::SceneObject* top = BuildWindowPart("VSInfo");
        info = top != nullptr ? top->GetComponent<VSInfoControl>() : nullptr;
        platform::Engine::Step();
    }
    // Two sides: the player's with a living and a fallen general and both sub-teams' support
    // generals; the other with one general.
    WarDataPtr TwoSides(int userTeamIndex) {
        // The last two numbers are current life and maximum life. Together with the lifeBK values
        // below they give the totals checked later: 300 living, 450 with wounded, 900 maximum.
        GenDataPtr a = Gen("g_liu", 0, 300, 500), b = Gen("g_zhang", 1, 280, 400);
        a->lifeBK = 50;
        WarDataPtr war = Battle({a, b}, userTeamIndex);
        // The fallen general has life 0 and sits in dieGenList instead of genList, so it adds
        // nothing to the living total but 100 to the wounded and 400 to the maximum.
        GenDataPtr fallen = Gen("g_guan", 0, 0, 400);
        fallen->lifeBK = 100;
        war->teamList[0]->dieGenList.push_back(fallen);
        // The plain field belongs to the first sub-team, the one ending in 1 to the second. The
        // first sub-team's doctor is left unset on purpose: the tests of the empty sign and of its
        // tap rely on that gap.
        war->teamList[0]->kingSign = Gen("g_guan", 0, 0, 0);
        war->teamList[0]->kingSign1 = Gen("g_zhang", 0, 0, 0);
        war->teamList[0]->doctor1 = Gen("g_liu", 0, 0, 0);
        war->teamList[0]->teamName = "刘备军";
        war->teamList[1]->teamName = "黄巾军";
        war->endJudgmentInfo = std::make_shared<EndJudgmentInfo>();
        // With nowRound counted from 0, these two values make the counter read 5 of 20.
        war->endJudgmentInfo->maxRoundNum_Fail = 20;
        war->nowRound = 4;
        return war;
    }
    static std::string BarSprite(const VSTeamInfoUIControl* team) {
        // A frame is stepped before the read, so the sprite name is the one in place after that
        // frame.
        platform::Engine::Step();
        auto* bar = team->Object()->GetComponentInChildren<VSBloodBarControl>(true);
        return bar->Blood2->Object()->GetComponent<ImageControlBase>()->ImageName;
    }
    static std::string ShownName(const VSTeamInfoUIControl* team) { return TextOf(team->PreText_PlayerName); }

    VSInfoControl* info = nullptr;
};

TEST_F(VSInfoControlTest, ThePlayersTeamIsOnTheLeftInThePlayersColoursWhicheverItsIndex) {
    ASSERT_NE(info, nullptr);
    // Running both indexes shows that the left side follows the player's index and not team 0.
    // With user 1, TeamInfo0 must hold team 1 and TeamInfo1 team 1 - 1 = 0.
    for (int user : {0, 1}) {
        SCOPED_TRACE(user);
        WarDataPtr war = TwoSides(user);
        // The same control serves both passes, and names and icons are kept between redraws.
        // Without this call the second pass could still show the first pass's name.
        info->ReForstRun();
        info->Init(war);
        ASSERT_NE(info->TeamInfo0, nullptr);
        ASSERT_NE(info->TeamInfo1, nullptr);
        ASSERT_NE(info->roundCtrl, nullptr);
        EXPECT_EQ(info->TeamInfo0->teamIndex, user);
        EXPECT_EQ(info->TeamInfo0->teamData, war->teamList[user]);
        EXPECT_EQ(info->TeamInfo1->teamIndex, 1 - user);
        EXPECT_EQ(info->GetSortedIndexTeamData(0), war->teamList[user]);
        EXPECT_EQ(info->GetSortedIndexTeamData(1), war->teamList[1 - user]);
        const std::string atlas = VSBloodBarControl::kAtlas;
        EXPECT_EQ(BarSprite(info->TeamInfo0), atlas + "[bar_green2]");
        EXPECT_EQ(BarSprite(info->TeamInfo1), atlas + "[bar_red2]");
        EXPECT_EQ(ShownName(info->TeamInfo0), user == 0 ? "刘备军" : "黄巾军");
    }
}

TEST_F(VSInfoControlTest, TheRoundCounterIsRewrittenOnlyWhenItsNumbersChange) {
    WarDataPtr war = TwoSides(0);
    info->Init(war);
    VSRoundUIControl* round = info->roundCtrl;
    EXPECT_EQ(round->style, 1);
    // The left number is nowRound + 1, so 4 is shown as 5.
    EXPECT_EQ(round->indexLeft, 5);
    EXPECT_EQ(round->indexRight, 20);
    // Later counts are compared with this one, so the test does not depend on how many redraws
    // Init itself caused.
    const int drawn = round->redrawCount;
    info->RefData(false);
    EXPECT_EQ(round->redrawCount, drawn);
    // A maximum below 1 means none: the style falls from 1 to 0 and the right number to -1. Both
    // change in one call, which must cost exactly one redraw.
    war->endJudgmentInfo->maxRoundNum_Fail = -1;
    info->RefData(false);
    EXPECT_EQ(round->style, 0);
    EXPECT_EQ(round->indexRight, -1);
    EXPECT_EQ(round->redrawCount, drawn + 1);
}

TEST_F(VSInfoControlTest, ASidesBarSumsLivingAndFallenGenerals) {
    info->Init(TwoSides(0));
    int life = 0, withWounded = 0, max = 0;
    info->TeamInfo0->CalcBloodNum(life, withWounded, max);
    // 300 from g_liu plus 0 from the fallen general; the 450 adds their lifeBK values of 50 and
    // 100; the maximum is 500 + 400.
    EXPECT_EQ(life, 300);
    EXPECT_EQ(withWounded, 450);
    EXPECT_EQ(max, 900);
    auto* bar = info->TeamInfo0->Object()->GetComponentInChildren<VSBloodBarControl>(true);
    // The bar is given the living total, not the 450 that includes the wounded.
    EXPECT_EQ(bar->curNum, 300);
    EXPECT_EQ(bar->maxNum, 900);
    EXPECT_EQ(bar->changeNum, 0);
}

TEST_F(VSInfoControlTest, NamesAndIconsComeFromBattleDataOnlyInTheirSafeForms) {
    // The first case is the accepted form. The next two ids are refused and must end at the same
    // picture as an empty id, the head of g_liu, who is first in genList.
    struct Case {
        const char* name;
        const char* iconID;
        bool withGeneral;
        const char* icon;
    } cases[] = {
        {"a plain player icon id", "pi_07", true, "Image/PlayerIcon/pi_07.png"},
        {"an id that would leave the folder", "../../x", true, "Image/GenIcon/liubei.png"},
        {"an id with markup", "<b>", true, "Image/GenIcon/liubei.png"},
        {"no id: the first general's head", "", true, "Image/GenIcon/liubei.png"},
        {"no id and no generals: none", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarDataPtr war = TwoSides(0);
        war->teamList[0]->iconID = c.iconID;
        // Only genList is emptied. The fallen general is still in dieGenList, so this case also
        // shows that a fallen general's head does not stand in for the icon.
        if (!c.withGeneral) war->teamList[0]->genList.clear();
        war->teamList[0]->teamName = "<color=red>刘</color>";
        info->ReForstRun();
        info->Init(war);
        EXPECT_EQ(info->TeamInfo0->GetIconURL(), c.icon);
        // An empty path must hide the image object as well, so no blank or old picture stays on
        // screen.
        EXPECT_EQ(info->TeamInfo0->RawIconImage->Object()->ActiveSelf(), *c.icon != '\0');
        EXPECT_EQ(ShownName(info->TeamInfo0), LanguageCFG::EscapeMarkup("<color=red>刘</color>"));
        // This holds apart from the check above: even if EscapeMarkup changed its output, no raw
        // colour tag may reach the text control.
        EXPECT_EQ(ShownName(info->TeamInfo0).find("<color"), std::string::npos);
    }
    // Later redraws keep the name; a first run renews it.
    WarDataPtr war = TwoSides(0);
    // The last case left its markup name on the control, so a first run is needed before the plain
    // name can appear.
    info->ReForstRun();
    info->Init(war);
    // The name is changed in the battle object that the control already holds, so the next redraw
    // could see it; that the old name stays is the behaviour under test.
    war->teamList[0]->teamName = "新名";
    info->RefData(false);
    EXPECT_EQ(ShownName(info->TeamInfo0), "刘备军");
    info->ReForstRun();
    info->RefData(false);
    EXPECT_EQ(ShownName(info->TeamInfo0), "新名");
}

TEST_F(VSInfoControlTest, SelectingAGeneralOfTheSecondSubTeamShowsThatSubTeamsSupportGenerals) {
    WarDataPtr war = TwoSides(0);
    info->Init(war);
    VSTeamInfoUIControl* side = info->TeamInfo0;
    ASSERT_NE(side->KingSign, nullptr);
    ASSERT_NE(side->DoctorSign, nullptr);
    EXPECT_EQ(side->KingSign->genID, "g_guan");
    EXPECT_EQ(side->KingSign->type, 1);
    // A missing general still gives the sign its kind. It stays in place at half alpha with its
    // portrait hidden, as the next checks show.
    EXPECT_EQ(side->DoctorSign->genID, "") << "the first sub-team has no doctor";
    EXPECT_EQ(side->DoctorSign->type, 2);
    EXPECT_FLOAT_EQ(side->DoctorSign->canvasGroup->Alpha(), 0.5f);
    EXPECT_FALSE(side->DoctorSign->RawImagePlayerIcon->Object()->ActiveSelf());

    GenDataPtr second = Gen("g_guan", 0, 100, 100);
    // This general is not put into a team list here, so the choice of sub-team has to come from
    // its own flag and tid.
    second->tid = 1;
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, second);
    // No frame is stepped after the event, so the signs must have changed by the time
    // DispatchEvent returns.
    EXPECT_EQ(side->KingSign->genID, "g_zhang");
    EXPECT_EQ(side->DoctorSign->genID, "g_liu");
    EXPECT_FLOAT_EQ(side->DoctorSign->canvasGroup->Alpha(), 1);
    // The click target has to be the team's own object, not an equal copy, and it must follow the
    // sign to the second sub-team.
    EXPECT_EQ(side->clickDoctor, war->teamList[0]->doctor1);
    EXPECT_EQ(info->TeamInfo1->clickKing, nullptr) << "the other side keeps its own";

    // A general of the other side, or none, shows the first sub-team's again.
    second->flag = 1;
    // The tid is still 1, so the side alone makes TeamInfo0 fall back to its first sub-team.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, second);
    EXPECT_EQ(side->KingSign->genID, "g_guan");
    // An empty GenDataPtr is sent instead of a bare nullptr, so listeners receive the same payload
    // type as for a real general.
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_ShowNormalGenInfo, GenDataPtr());
    EXPECT_EQ(side->KingSign->genID, "g_guan");
}

TEST_F(VSInfoControlTest, ASignRedrawsOnlyWhenItsGeneralOrKindChangesOrIsForced) {
    info->Init(TwoSides(0));
    VSGenSignUIControl* sign = info->TeamInfo0->KingSign;
    // A mark of our own that only a redraw puts back.
    sign->canvasGroup->SetAlpha(0.25f);
    // Kind 1 and g_guan are what Init already set, so this call changes nothing and the marked
    // alpha must survive.
    sign->SetGen(1, "g_guan", false);
    EXPECT_FLOAT_EQ(sign->canvasGroup->Alpha(), 0.25f) << "unchanged: no redraw";
    sign->SetGen(1, "g_guan", true);
    EXPECT_FLOAT_EQ(sign->canvasGroup->Alpha(), 1);
    sign->canvasGroup->SetAlpha(0.25f);
    // The general is the same and force is off, so the kind alone has to cause this redraw.
    sign->SetGen(2, "g_guan", false);
    EXPECT_FLOAT_EQ(sign->canvasGroup->Alpha(), 1) << "another kind redraws";
    sign->DoClearUICtrl();
    // Clearing resets both compared values to ones that no real sign carries.
    EXPECT_EQ(sign->type, -1);
    EXPECT_EQ(sign->genID, "");
}

TEST_F(VSInfoControlTest, TheSignsClicksRaiseTheirGeneralsOnlyWhenThereIsOne) {
    // The HUD's canvas drawn over the screen, as the window's is, so that taps reach the signs.
    canvas->AddComponent<platform::Canvas>();
    platform::Canvas::ForceUpdateCanvases();
    info->Init(TwoSides(0));
    std::vector<std::string> raised;
    struct Recorder {
        // The recorder writes through a pointer to raised. Both are declared before the
        // subscriptions and are therefore destroyed after them.
        std::vector<std::string>* out;
        void On(const std::string& evt, const std::any&) { out->push_back(evt); }
    } recorder{&raised};
    const NoticeCallback cb = NoticeCallback::Of<&Recorder::On>(&recorder);
    NoticeSubscription kingSub = Notice::AddListener(VSGenInfoUIEvent::ShowGenInfo_King, cb, 0);
    NoticeSubscription doctorSub = Notice::AddListener(VSGenInfoUIEvent::ShowGenInfo_Doctor, cb, 0);
    // By taps on the signs, as the player's finger reaches them.
    const auto tap = [](VSGenSignUIControl* sign) {
        platform::Engine::Step();
        ClickAt(ScreenCentre(*sign->Object()));
    };
    tap(info->TeamInfo0->DoctorSign);
    EXPECT_TRUE(raised.empty()) << "no doctor in the first sub-team";
    tap(info->TeamInfo0->KingSign);
    tap(info->TeamInfo1->KingSign);
    // Two king signs were tapped but TeamInfo1 has no king, so exactly one event is expected.
    // Comparing the whole list also rules out a doctor event or a double one.
    EXPECT_EQ(raised, std::vector<std::string>{VSGenInfoUIEvent::ShowGenInfo_King});
}

}  // namespace
}  // namespace tez::test
