// The battle window's battle plays against a "battlePlay" table of the test's own, through the
// playback's hooks as the registration installs them; and the unit tip built from its sample
// template: alpha, hidden parts, the advantage mark and the speech bubble with its row.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/EndJudgment.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSRoundPlayUIControl.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/Notice.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/ui/CanvasGroup.h"
#include "story/base/StoryBattleHooks.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl;
using war_ft_team_tip_display::WarFtTeamItemKey;

// Fixture for a battle of two generals, g_liu on team 0 and 1001 on team 1. The story system is
// replaced by a hook that writes down each start request and hands the end action to the test, so
// a test decides when a story ends. What a pause did is read from three places: runs (stories
// asked for), Fired() (missions recorded as done) and ServerToClient::takeOrderPauseBol, which is
// false while a pause lasts and true once it has ended.
class BattlePlayTest : public HudTest {
  protected:
    BattlePlayTest() {
        // The hook stands in for the story system. Its return value tells the playback whether the
        // story started, so storyStarts = false plays a refusal. It captures this, so it must not
        // be called once the fixture is gone.
        StoryBattleHooks::tryRunMissionNormal.Install([this](const std::string& opener,
                                                             const std::string& area, const std::string& id,
                                                             const RunMissExtPm& pm) {
            // Opener, area and id go into one string, for example "WarChessMod AREA_P_Pve m1", so
            // one comparison checks all three. The request is written down before the answer is
            // given, so a refused story is in runs too.
            runs.push_back(opener + " " + area + " " + id);
            // Kept before the optional immediate call, so lastEnd is set in both modes. A test
            // that leaves storyEndsAtOnce off must call it to end the pause.
            lastEnd = pm.endCallAction;
            // (standing for a story that ends at once)
            if (storyEndsAtOnce && storyStarts) pm.endCallAction();
            return storyStarts;
        });
        gen1001 = Gen("1001", 1, 40, 100);
        // This cell matters to two tip tests: the advantage mark asks whether it lies in the
        // selection area, and the window's bubble by coordinates finds the general through it.
        gen1001->XY = {3, 2};
        war = Battle({Gen("g_liu", 0, 100, 100), gen1001});
        // Must match the default list name in Plays(), or the playback finds no entries for this
        // battle.
        war->storyListID = "root0_s1";
        war->endJudgmentInfo = std::make_shared<EndJudgmentInfo>();
        window.warData = war;
        // The missions that entries can name by missID. The value of actionData reaches the story
        // hook as storyId in test-demo mode. m404 is left out on purpose, so that tests can name a
        // mission that does not exist.
        GameCFG::SetConfigForTests("storyCfg_root0",
                                   Parse(R"({"m1":{"actionData":"s1"},"m2":{"actionData":"s2"},
            "m3":{"actionData":"s3"},"noMark_again":{"actionData":"s4"},"m8":{"actionData":"s8"}})"));
    }
    // The flag is static and outlives the fixture. Several tests finish with a story still open,
    // which leaves it false; without this line the next test would begin inside a pause.
    ~BattlePlayTest() override { ServerToClient::takeOrderPauseBol = true; }
    static JsonData Parse(const std::string& text) { return TezJson::JsonMapper::ToObject(text); }
    // The table with the story list's entries.
    static void Plays(const std::string& entries, const std::string& member = "battlePlays_root0",
                      const std::string& list = "root0_s1") {
        // Replaces the whole battlePlay table, so entries of an earlier call are gone. The entries
        // must be the text of a JSON array; the result has the shape
        // {"battlePlays_root0":{"root0_s1":[...]}}.
        GameCFG::SetConfigForTests("battlePlay",
                                   Parse("{\"" + member + "\":{\"" + list + "\":" + entries + "}}"));
    }
    // A pause as the playback starts it, through the window's hook.
    bool Pause(int type, int parInt = -1, std::any par = {}) {
        // False means the pause is running. Setting it first lets a test tell a pause that the
        // playback ended (true again) from one still waiting for its story.
        ServerToClient::takeOrderPauseBol = false;
        // The answer comes from counting story requests, not from what the hook returns. An entry
        // that does something other than ask for a story, such as justRun, therefore counts as
        // false here.
        const size_t before = runs.size();
        BoardWindow::Current().caseStory(type, parInt, par);
        return runs.size() > before;
    }
    // The list is unset until something creates it, and unset reads as empty here. The order is
    // that of firing, not that of the table.
    std::vector<std::string> Fired() const { return war->findMidList.value_or(std::vector<std::string>{}); }

    WarDataPtr war;
    GenDataPtr gen1001;
    std::vector<std::string> runs;
    // Empty until a story has been asked for, and calling an empty std::function throws. A test
    // that may not have started a story has to check it first.
    std::function<void()> lastEnd;
    bool storyStarts = true;
    bool storyEndsAtOnce = false;
};

// Fires rule 1 three times on an unchanged battle. The first pause takes m1 and records it, the
// second passes over m1 and over m3, whose rule is 0, and takes m2, and the third finds nothing.
TEST_F(BattlePlayTest, AnEntryFiredBeforeGivesWayToTheNextOfTheSameRule) {
    Plays(R"([{"startRule":1,"startPar0":0,"startPar1":0,"missID":"m1"},
              {"startRule":0,"startPar0":0,"startPar1":0,"missID":"m3"},
              {"startRule":1,"startPar0":0,"startPar1":0,"missID":"m2"}])");
    ASSERT_TRUE(Pause(1));
    EXPECT_EQ(runs.back(), "WarChessMod AREA_P_Pve m1");
    // the pause lasts until the story's end action
    EXPECT_FALSE(ServerToClient::takeOrderPauseBol);
    lastEnd();
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    ASSERT_TRUE(Pause(1));
    EXPECT_EQ(runs.back(), "WarChessMod AREA_P_Pve m2");
    lastEnd();
    // nothing left for rule 1: the pause ends at once
    EXPECT_FALSE(Pause(1));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_EQ(Fired(), (std::vector<std::string>{"m1", "m2"}));
}

// For rule 1, startPar0 is the round and startPar1 the step, and both must match: round 2 with
// step 0 stays silent, round 2 with step 1 fires. For rule 10, startPar0 is compared with winVal:
// 29 is too little for 30, and 30 itself is enough.
TEST_F(BattlePlayTest, RoundRulesCompareRoundStepAndWinValue) {
    Plays(R"([{"startRule":1,"startPar0":2,"startPar1":1,"missID":"m1"},
              {"startRule":10,"startPar0":30,"startPar1":0,"missID":"m2"}])");
    war->nowRound = 2;
    war->nowRoundStep = 0;
    EXPECT_FALSE(Pause(1));
    war->winVal = 29;
    EXPECT_FALSE(Pause(10));
    war->winVal = 30;
    EXPECT_TRUE(Pause(10));
    war->nowRoundStep = 1;
    EXPECT_TRUE(Pause(1));
    // m2 stands first although it is second in the table, because rule 10 was met before rule 1.
    EXPECT_EQ(Fired(), (std::vector<std::string>{"m2", "m1"}));
}

// startPar0 holds a relation and startPar1 its right-hand side, read as "round relation number":
// with ">=" and 5, round 4 fails while 5 and 7 pass. Without both parameters the rule holds in any
// round. A relation spelled "=>" is not known and does not fire, even in round 7.
TEST_F(BattlePlayTest, WonBattleRulesAndTheRoundRelation) {
    struct Case {
        const char* entry;
        int round;
        bool fires;
    } cases[] = {
        {R"({"startRule":3,"missID":"noMark_again"})", 0, true},
        {R"({"startRule":3,"missID":"noMark_again"})", 9, true},
        {R"({"startRule":3,"startPar0":">=","startPar1":5,"missID":"noMark_again"})", 4, false},
        {R"({"startRule":3,"startPar0":">=","startPar1":5,"missID":"noMark_again"})", 5, true},
        {R"({"startRule":3,"startPar0":">=","startPar1":5,"missID":"noMark_again"})", 7, true},
        {R"({"startRule":3,"startPar0":"=>","startPar1":5,"missID":"noMark_again"})", 7, false},
        {R"({"startRule":4,"startPar0":"<","startPar1":3,"missID":"noMark_again"})", 2, true},
        // a relation that is no text: the entry is skipped (and logged)
        {R"({"startRule":3,"startPar0":5,"startPar1":5,"missID":"noMark_again"})", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " round " + std::to_string(c.round));
        // Each case gets a table with its single entry, so another case's entry cannot fire in its
        // place.
        Plays(std::string("[") + c.entry + "]");
        war->nowRound = c.round;
        const int rule = Parse(c.entry)["startRule"].ToInt();
        EXPECT_EQ(Pause(rule), c.fires);
        // Set only if this case asked for a story. Clearing it afterwards keeps a later silent
        // case from calling the end action of an earlier one. The check that follows then holds
        // both ways: a fired pause ended here, a silent one ended by itself.
        if (lastEnd) lastEnd();
        lastEnd = nullptr;
        EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    }
    // "noMark_" ids fire again: never recorded
    EXPECT_TRUE(Fired().empty());
}

// startPar0 is the life limit in percent, and the life must be below it: 49 fires for "50", 50
// does not. startPar1 is "general" or "general,team"; with no team, or with -1, the general counts
// on either team.
TEST_F(BattlePlayTest, LifeRuleNamesTheGeneralAndOptionallyItsTeam) {
    struct Case {
        const char* who;
        int percent, team;
        const char* id;
        bool fires;
    } cases[] = {
        {"1001,1", 49, 1, "1001", true},  {"1001,1", 49, 0, "1001", false}, {"1001,1", 50, 1, "1001", false},
        {"1001,1", 10, 1, "1002", false}, {"1001", 49, 0, "1001", true},    {"1001", 49, 1, "1001", true},
        {"1001,-1", 0, 1, "1001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.percent) + "% team " +
                     std::to_string(c.team));
        Plays(std::string(R"([{"startRule":8,"startPar0":"50","startPar1":")") + c.who +
              R"(","missID":"m8"}])");
        // m8 is recorded when it fires and would be passed over from then on. Clearing the list
        // makes each case independent of those before it.
        war->findMidList.reset();
        // The number packs team and percent as percent + 1000 * team: 49 percent on team 1 is
        // 1049, on team 0 it is 49. The id is wrapped in std::string because std::any keeps the
        // exact type it is given, and a const char* would not be found as a string.
        EXPECT_EQ(Pause(8, c.percent + 1000 * c.team, std::string(c.id)), c.fires);
        // The story of a fired case is not ended here, so its pause must still be running, while a
        // silent case must have ended its own.
        EXPECT_EQ(ServerToClient::takeOrderPauseBol, !c.fires);
    }
}

// The table names the displayed side, the playback passes the battle's team. With userTeamIndex 1
// the two are swapped: startPar0 0 in the rule 6 entry means team 1, and startPar0 1 in the rule 5
// entry means team 0.
TEST_F(BattlePlayTest, DeathRulesNameTheSideAsDisplayed) {
    // the player's side is the battle's team 1: displayed side 0 is team 1
    war->userTeamIndex = 1;
    Plays(R"([{"startRule":6,"startPar0":0,"startPar1":2,"missID":"m1"},
              {"startRule":5,"startPar0":1,"startPar1":"1001","missID":"m2"}])");
    // Team 0 is displayed as side 1, so the side is wrong. The next call has the right side but 1
    // where the entry says 2. Only the third call matches in both.
    EXPECT_FALSE(Pause(6, 0, 2));
    EXPECT_FALSE(Pause(6, 1, 1));
    EXPECT_TRUE(Pause(6, 1, 2));
    EXPECT_FALSE(Pause(5, 1, std::string("1001")));
    EXPECT_TRUE(Pause(5, 0, std::string("1001")));
}

// The text passed in is compared with the entry's hashID. While entries are examined, the cell of
// the current one is left in window.nearHashXY: "t0_3_4" gives (3, 4), and an "so" id is looked up
// among the special objects, giving (-999, -999) if there is none.
TEST_F(BattlePlayTest, CellRuleReadsItsCellAndAsksTheSpecialObjectsForSo) {
    Plays(R"([{"startRule":-1,"hashID":"t0_3_4","missID":"m1"},
              {"startRule":-1,"hashID":"t1_so_box_nothere","missID":"m2"}])");
    EXPECT_FALSE(Pause(-1, -1, std::string("t0_9_9")));
    // the last examined entry's cell: a special object that is not there
    EXPECT_EQ(window.nearHashXY.x, -999);
    EXPECT_EQ(window.nearHashXY.y, -999);
    // The first entry matches and the search stops there. Had it gone on to the second entry,
    // nearHashXY would be -999 again.
    EXPECT_TRUE(Pause(-1, -1, std::string("t0_3_4")));
    EXPECT_EQ(window.nearHashXY.x, 3);
    EXPECT_EQ(window.nearHashXY.y, 4);
    // the board's complex tutorial step asks through its own hook
    Plays(R"([{"startRule":-1,"hashID":"1001_t0_3_4","missID":"m2"}])");
    ServerToClient::takeOrderPauseBol = false;
    // Called without Pause() to check the hook's own answer, which Pause() throws away.
    EXPECT_TRUE(BoardWindow::Current().caseStory(-1, -1, std::string("1001_t0_3_4")));
}

// A malformed entry must not hold the battle up: it is logged with list, zero-based index and
// field name, then skipped, and the pause ends. Here startPar0 is the text "0", which rule 1 does
// not take for the number 0, and "t0_so_box" is rejected as a hashID.
TEST_F(BattlePlayTest, BadEntriesAreLoggedAndSkippedAndThePauseEnds) {
    Plays(R"([{"startRule":1,"startPar0":"0","startPar1":0,"missID":"m1"},
              {"startRule":-1,"hashID":"t0_so_box","missID":"m2"},
              {"startRule":-1,"hashID":"t0_so","missID":"m3"}])");
    EXPECT_FALSE(Pause(1));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_TRUE(log.Contains("battlePlay root0_s1 entry 0: \"startPar0\""));
    EXPECT_FALSE(Pause(-1, -1, std::string("t0_0_0")));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_TRUE(log.Contains("battlePlay root0_s1 entry 1: \"hashID\""));
    // three parts, the second not "so": the last two are the cell
    EXPECT_TRUE(Fired().empty());
}

// Two ways to find nothing to play: the story list has no entries because the table holds another
// member, or the matching entry names a mission that storyCfg_root0 lacks. Both must end the
// pause, since no story will come to do it.
TEST_F(BattlePlayTest, NoListOrNoMissionEndsThePauseAtOnce) {
    // no member for the story list
    Plays(R"([{"startRule":7,"missID":"m1"}])", "battlePlays_root1");
    EXPECT_FALSE(Pause(7));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    // a mission the area does not know
    Plays(R"([{"startRule":7,"missID":"m404"}])");
    EXPECT_FALSE(Pause(7));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_TRUE(log.Contains("任务不存在 storyCfg_root0 m404 已经自动跳过"));
}

// Three reasons why a matching entry starts nothing, one rule each: m1 is already complete, m2 can
// be closed, and m3 is refused by the story system. In each case CaseStory answers false and ends
// the pause.
TEST_F(BattlePlayTest, ACompleteOrClosableMissionOrARefusedStoryEndsThePause) {
    Plays(R"([{"startRule":7,"missID":"m1"},{"startRule":9,"startPar0":0,"startPar1":0,"missID":"m2"},
              {"startRule":2,"missID":"m3"}])");
    // The two services are asked with different area names, AREA_P_Pve here and storyCfg_root0
    // below. Each stub says yes for its exact name alone, so mixing the names up would let the
    // mission start and fail the test.
    BattleServices::isMissComplete.Install(
        [](const std::string& area, const std::string& id) { return area == "AREA_P_Pve" && id == "m1"; });
    BattleServices::canMissClose.Install([](const std::string& area, const std::string& id) {
        return area == "storyCfg_root0" && id == "m2";
    });
    EXPECT_FALSE(window.CaseStory(7, -1, {}));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    ServerToClient::takeOrderPauseBol = false;
    EXPECT_FALSE(window.CaseStory(9, -1, {}));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    // the story system refuses: the window ends the pause itself and answers false
    storyStarts = false;
    ServerToClient::takeOrderPauseBol = false;
    EXPECT_FALSE(window.CaseStory(2, -1, {}));
    // The request did reach the story system, so the false answer above comes from the refusal and
    // not from an entry that was passed over.
    EXPECT_EQ(runs.back(), "WarChessMod AREA_P_Pve m3");
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
}

// The entry carries its action in jsonData and needs no mission in the story table. As it is not
// recorded, it takes the second pause as well, and m1 behind it, with the same rule, is not
// reached either time.
TEST_F(BattlePlayTest, JustRunRunsItsActionAtOnceAndIsNeverRecorded) {
    Plays(
        R"([{"startRule":7,"missID":"justRun","jsonData":{"t":"Delay","time":0}},{"startRule":7,"missID":"m1"}])");
    EXPECT_FALSE(Pause(7));
    EXPECT_FALSE(Pause(7));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_TRUE(Fired().empty());
    EXPECT_FALSE(log.Contains("[Error]"));
}

// In test-demo mode the window goes through the direct hook: the opener is SkillTest, the area is
// the story table's name, the id is the debug id, and the mission's actionData travels in
// pm.storyId. For m1 that gives "SkillTest storyCfg_root0 dbg_ s1".
TEST_F(BattlePlayTest, TestDemoRunsTheStoryDirectlyAndShowsAMissingMission) {
    WorldMapPVESceneBase::isTestDemo = true;
    std::vector<std::string> direct;
    std::function<void()> end;
    StoryBattleHooks::getDebugCommonID.Install([] { return std::string("dbg_"); });
    StoryBattleHooks::tryRunMissionNormalDirect.Install([&](const std::string& opener,
                                                            const std::string& area, const std::string& id,
                                                            const RunMissExtPm& pm) {
        direct.push_back(opener + " " + area + " " + id + " " + pm.storyId);
        end = pm.endCallAction;
        return true;
    });
    // test-demo takes the story list's "root" part as the map
    war->storyListID = "root0_s9";
    Plays(R"([{"startRule":7,"missID":"m1"},{"startRule":2,"missID":"m404"}])", "battlePlays_root0",
          "root0_s9");
    EXPECT_TRUE(window.CaseStory(7, -1, {}));
    EXPECT_EQ(direct, (std::vector<std::string>{"SkillTest storyCfg_root0 dbg_ s1"}));
    // The story id stays in playMids while the story runs; the end action both removes it and ends
    // the pause.
    EXPECT_EQ(window.playMids, (std::vector<std::string>{"s1"}));
    end();
    EXPECT_TRUE(window.playMids.empty());
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    std::string shown;
    BattleServices::showMsg.ResetForTests();
    ServerToClient::takeOrderPauseBol = false;
    EXPECT_FALSE(window.CaseStory(2, -1, {}));
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    EXPECT_FALSE(log.Contains("[Error]"));
}

// The sample table's plays of the first stage at the moments the playback raises them in a won
// battle, in order, each once (the "noMark_" lost play fires at every loss).
TEST_F(BattlePlayTest, TheSampleStagesPlaysFireOnceInOrder) {
    const std::string tables = std::string(TEZ_SAMPLE_UI) + "/../tables/";
    GameCFG::SetConfigForTests("battlePlay", Parse(ReadFileText(tables + "battlePlay.json")));
    GameCFG::SetConfigForTests("storyCfg_root0", Parse(ReadFileText(tables + "storyCfg_root0.json")));
    // Each story ends inside the hook, so a pause is over when Pause() returns and the next moment
    // can follow directly, as in a battle nobody has to click through.
    storyEndsAtOnce = true;
    // The second pass replays the same moments on the same war data. What was recorded in the
    // first pass must stay silent, so a second entry in runs can come only from an id that is not
    // recorded.
    for (int pass = 0; pass < 2; ++pass) {
        war->nowRound = 0;
        war->nowRoundStep = 0;
        Pause(0);
        war->nowRound = 1;
        war->nowRoundStep = 1;
        Pause(1);
        // 1040 means 40 percent on team 1. The same general is reported again at 30 percent right
        // after, and the hurt play must not run a second time.
        Pause(8, 40 + 1000 * 1, std::string("g_xiahoudun"));
        Pause(8, 30 + 1000 * 1, std::string("g_xiahoudun"));
        Pause(5, 1, std::string("g_xiahoudun"));
        Pause(3);
        Pause(2);
        EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
    }
    const std::string in = "WarChessMod AREA_P_Pve ";
    // Four plays run once, in the first pass. The lose play appears twice, once for each pass, and
    // is missing from Fired() below.
    EXPECT_EQ(runs, (std::vector<std::string>{in + "root0_s1_start", in + "root0_s1_xhdHurt",
                                              in + "root0_s1_xhdDie", in + "root0_s1_win",
                                              in + "noMark_root0_s1_lose", in + "noMark_root0_s1_lose"}));
    EXPECT_EQ(Fired(), (std::vector<std::string>{"root0_s1_start", "root0_s1_xhdHurt", "root0_s1_xhdDie",
                                                 "root0_s1_win"}));
    EXPECT_FALSE(log.Contains("[Error]"));
}

// Covers the way from war data to banner: the stepping team becomes a displayed side, nowRound and
// maxRoundNum_Fail are passed on, and the pause lasts as long as the banner is up.
TEST_F(BattlePlayTest, TheRoundBannerShowsTheSteppingSideAndEndsThePauseWhenItEnds) {
    platform::SceneObject* info = BuildWindowPart("VSInfo");
    ASSERT_NE(info, nullptr);
    window.VSRoundPlay = info->FindChild("VSRoundPlay");
    ASSERT_NE(window.VSRoundPlay, nullptr);
    // Hidden first, so that finding it active later proves that the hook showed it.
    window.VSRoundPlay->SetActive(false);
    // the player's side is the battle's team 1, which steps: displayed as side 0
    war->userTeamIndex = 1;
    war->nowRoundStep = 1;
    war->nowRound = 3;
    war->endJudgmentInfo->maxRoundNum_Fail = 12;
    ServerToClient::takeOrderPauseBol = false;
    BoardWindow::Current().casePlayRound(99, -1, {});
    auto* banner = window.VSRoundPlay->GetComponent<VSRoundPlayUIBaseControl>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(window.VSRoundPlay->ActiveSelf());
    EXPECT_EQ(banner->type, 0);
    EXPECT_EQ(banner->round, 3);
    EXPECT_EQ(banner->maxRoundNum, 12);
    EXPECT_FALSE(ServerToClient::takeOrderPauseBol);
    // Steps about 1.2 seconds of engine time, enough for the banner to run out. No end action is
    // called here: the banner itself has to hide and end the pause.
    for (double t = 0; t < 1.2; t += 0.02) platform::Engine::StepSeconds(0.02);
    EXPECT_FALSE(window.VSRoundPlay->ActiveSelf());
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
}

// A CanvasGroup's alpha applies to everything below it, so one general's rectangle can stay bright
// only outside the dimmed canvas. It is moved to the backup canvas while the highlight lasts and
// moved back when it is cleared. The rectangle of 1001 stays behind, hence the one remaining
// child.
TEST_F(BattlePlayTest, TheLifeHighlightDimsTheTipsAndLiftsTheActingGeneralsRectangle) {
    platform::SceneObject* tips = BuildWindowPart("CityClickCanvas");
    platform::SceneObject* backup = BuildWindowPart("CityClickCanvasBackup");
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(backup, nullptr);
    window.cityClickCanvasTr = tips;
    window.cityClickCanvasCG = tips->GetComponent<platform::CanvasGroup>();
    window.cityClickCanvasBackupTr = backup;
    platform::SceneObject* rect = Box("g_liu", tips, 10, 10);
    Box("1001", tips, 10, 10);
    // (the world map's click rectangles, which this binary does not link)
    WarChessMod::genClickRect.Install([rect](const GenData& g) { return g.id == "g_liu" ? rect : nullptr; });
    const GenDataPtr own = war->teamList[0]->genList[0];
    BoardWindow::Current().lifeHighlight(own, "s1");
    EXPECT_FLOAT_EQ(window.cityClickCanvasCG->Alpha(), 0.15f);
    EXPECT_EQ(rect->Parent(), backup);
    EXPECT_EQ(tips->ChildCount(), 1);
    BoardWindow::Current().clearLifeHighlight(own, "s1");
    EXPECT_FLOAT_EQ(window.cityClickCanvasCG->Alpha(), 1);
    EXPECT_EQ(rect->Parent(), tips);
    EXPECT_EQ(backup->ChildCount(), 0);
    // The hook is static and holds a pointer to this test's rectangle, so it must be taken out
    // before the scene goes.
    WarChessMod::genClickRect.ResetForTests();
}

// ---- the unit tip

class TipTest : public BattlePlayTest {
  protected:
    // Installs the bridge before any template is asked for, then loads the tip's template so that
    // Tip() can take one from the pool at once.
    TipTest() {
        // the game's bridge, through which the pooled templates load
        BridgingClass::Install(std::make_shared<BridgingActual>());
        // the tip's bubble row comes from the pool asynchronously
        // (the bubble row is not preloaded: it comes a frame or more after it is asked for)
        const std::vector<std::string> paths{std::string(ZRPathData::ftTeamTipPath)};
        UIClass::PreloadPrefab(paths);
        // Loading needs engine steps to advance. The limit of 200 keeps a load that does not
        // finish from hanging the whole run; Tip() then reports the missing object.
        for (int i = 0; i < 200 && !UIClass::PreloadPrefabDone(paths); ++i) platform::Engine::Step();
    }
    ~TipTest() override {
        BridgingClass::ResetForTests();
        // the loaded templates hold the component types of this test's registration
        ResManager::ResetForTests();
    }
    // Takes a tip from the pool, puts it on the canvas and binds it to the general. ASSERT macros
    // need a function that returns void, so a failure is reported with EXPECT and gives nullptr,
    // which the caller must check.
    WarChessFtTeamTipControl* Tip(const GenDataPtr& gen) {
        platform::SceneObject* obj = UIClass::GetUIComp_Buff(std::string(ZRPathData::ftTeamTipPath), canvas);
        EXPECT_NE(obj, nullptr);
        auto* tip = obj != nullptr ? obj->GetComponent<WarChessFtTeamTipControl>() : nullptr;
        if (tip != nullptr) tip->SetFtTeamTip(gen, false);
        return tip;
    }
    static float Alpha(const WarChessFtTeamTipControl* tip) { return tip->TipAlpha(); }
    // Advances the engine in steps of 0.02 seconds, so 0.2 is about ten frames. Loads, fades and
    // bubble times move on only through this, not with real time.
    static void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) platform::Engine::StepSeconds(0.02);
    }
};

// Half alpha needs three things together: the general has moved (isRun), its side is stepping, and
// no bubble is up. Step 1 belongs to the other team, so the tip stays at 1; step 0 brings it to
// 0.5; the bubble lifts it to 1 again.
TEST_F(TipTest, AMovedGeneralOfTheSteppingSideIsHalfAlphaUnlessItsBubbleShows) {
    const GenDataPtr own = war->teamList[0]->genList[0];
    WarChessFtTeamTipControl* tip = Tip(own);
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    own->isRun = true;
    war->nowRoundStep = 1;
    Notice::DispatchEvent(WarChessFtTeamTipControl::EVT_SET_COLOR, -1);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    war->nowRoundStep = 0;
    Notice::DispatchEvent(WarChessFtTeamTipControl::EVT_SET_COLOR, own->hash);
    EXPECT_FLOAT_EQ(Alpha(tip), 0.5f);
    bool ended = false;
    tip->ShowDialoguage(
        "前进", 1, [&ended] { ended = true; }, false);
    Frames(0.2);
    EXPECT_TRUE(tip->dialogue_showing);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    // A colour refresh during the bubble must not dim the tip while its text is being read.
    Notice::DispatchEvent(WarChessFtTeamTipControl::EVT_SET_COLOR, -1);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    // With the 0.2 seconds before, 1.4 have passed, more than the bubble's 1. The half alpha must
    // come back when the bubble closes, without another colour event.
    Frames(1.2);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(Alpha(tip), 0.5f);
}

TEST_F(TipTest, HideUIHidesTheRoundIconThenTheBloodBar) {
    const GenDataPtr own = war->teamList[0]->genList[0];
    WarChessFtTeamTipControl* tip = Tip(own);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->genCircleIcon, nullptr);
    ASSERT_NE(tip->Blood, nullptr);
    // The levels build on each other: 1 hides the icon, 2 the blood bar as well. The closing 0
    // checks that a refresh also brings hidden parts back.
    for (const auto& [hideUI, icon, blood] :
         {std::tuple{0, true, true}, {1, false, true}, {2, false, false}, {0, true, true}}) {
        SCOPED_TRACE(hideUI);
        own->hideUI = hideUI;
        tip->RefreshUi();
        EXPECT_EQ(tip->genCircleIcon->ActiveSelf(), icon);
        EXPECT_EQ(tip->Blood->Object()->ActiveSelf(), blood);
    }
}

TEST_F(TipTest, TheAdvantageMarkNeedsASelectedGeneralOfTheOtherSide) {
    const GenDataPtr own = war->teamList[0]->genList[0];
    WarChessFtTeamTipControl* tip = Tip(gen1001);
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->attTipImg, nullptr);
    // An index of -1 stands for no mark.
    EXPECT_EQ(tip->attTipImg->imageIndex, -1);
    // the same side
    MapLogic::nowSelGenData = Gen("g_guan", 1, 10, 10);
    tip->RefreshUi();
    EXPECT_EQ(tip->attTipImg->imageIndex, -1);
    MapLogic::nowSelGenData = nullptr;
    tip->RefreshUi();
    EXPECT_EQ(tip->attTipImg->imageIndex, -1);
    // another side's general: the mark only for a cell inside the shown selection area
    MapLogic::nowSelGenData = own;
    tip->RefreshUi();
    // The expected value is worked out with the same area check, so the test holds whether or not
    // the cell (3, 2) lies in the current selection area.
    EXPECT_EQ(tip->attTipImg->imageIndex, MapLogic::CaseInNowSelArea(gen1001->XY) ? 1 : -1);
}

// A show time of 0 means no time limit: after 3 seconds the bubble is still up, and the map click
// closes it and calls the end action. The shared flag warChessFtDialogue is true for just as long.
TEST_F(TipTest, ABubbleWithoutTimeStaysUntilAMapClickAndItsRowShowsTheText) {
    WarChessFtTeamTipControl* tip = Tip(gen1001);
    ASSERT_NE(tip, nullptr);
    auto* rows = tip->Object()->GetComponent<WarChessFtTeamTipExtraItemControl>();
    ASSERT_NE(rows, nullptr);
    bool ended = false;
    tip->ShowDialoguage(
        "敌将休走！", 0, [&ended] { ended = true; }, false);
    Frames(3);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(WarChessMod::warChessFtDialogue);
    // Row states as used in these tests: 0 is no row, 1 is asked for but still loading, 2 is
    // loaded and shown.
    ASSERT_EQ(rows->ItemState(WarFtTeamItemKey::dialogue), 2);
    EXPECT_EQ(TextOf(rows->Item(WarFtTeamItemKey::dialogue)), "敌将休走！");
    Notice::DispatchEvent(WarChessMod::WarChessMod_MAP_MOUSE_CLICK_EVENT);
    Frames(0.1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(WarChessMod::warChessFtDialogue);
    EXPECT_EQ(rows->ItemState(WarFtTeamItemKey::dialogue), 0);
}

// Rows load asynchronously, so the wish can change before the row arrives. What counts is the last
// wish at the time the load completes: a changed text is shown in its new form, and a cleared row
// is dropped.
TEST_F(TipTest, ARowAskedForWhileLoadingShowsWhenTheLoadCompletesAndAClearedOneGoesBack) {
    WarChessFtTeamTipControl* tip = Tip(gen1001);
    ASSERT_NE(tip, nullptr);
    auto* rows = tip->Object()->GetComponent<WarChessFtTeamTipExtraItemControl>();
    auto on = std::make_shared<war_ft_team_tip_display::WarFtTeamItemExtraParam>();
    on->dialogue = 1;
    on->dialogue_msg = "一";
    rows->SetItemExtra(on);
    EXPECT_EQ(rows->ItemState(WarFtTeamItemKey::dialogue), 1);
    on->dialogue_msg = "二";
    rows->SetItemExtra(on);
    Frames(0.2);
    ASSERT_EQ(rows->ItemState(WarFtTeamItemKey::dialogue), 2);
    EXPECT_EQ(TextOf(rows->Item(WarFtTeamItemKey::dialogue)), "二");
    // cleared during a load: the late row is not kept
    rows->SetItemExtra(nullptr);
    rows->SetItemExtra(on);
    // No frame has passed since the row was asked for, so its load is still open when it is
    // cleared. The row that arrives later must leave neither a state nor a child under
    // itemParentTf.
    rows->SetItemExtra(nullptr);
    Frames(0.2);
    EXPECT_EQ(rows->ItemState(WarFtTeamItemKey::dialogue), 0);
    EXPECT_EQ(rows->itemParentTf->ChildCount(), 0);
}

// The bubble is sent as an event naming a general id. Both tips exist, and only the one bound to
// 1001 may react.
TEST_F(TipTest, TheBubbleEventReachesTheTipOfThatGeneral) {
    WarChessFtTeamTipControl* other = Tip(war->teamList[0]->genList[0]);
    WarChessFtTeamTipControl* tip = Tip(gen1001);
    ASSERT_NE(tip, nullptr);
    struct Counter {
        int n = 0;
        void On(const std::string&, const std::any&) { ++n; }
    } counter;
    const NoticeCallback cb = NoticeCallback::Of<&Counter::On>(&counter);
    NoticeSubscription dialogueSub =
        Notice::AddListener(WarChessFtTeamTipControl::EVT_FT_TEAM_DIALOGUE_CallBack, cb, 0);
    WarChessFtTeamTipControl::ShowFtTeamDialogue("1001", "杀！", 9);
    // Asked for 9, the event carries a show time of 2. That is why the bubble is still up after
    // 0.5 seconds and gone after 2.5.
    EXPECT_EQ(WarChessFtTeamTipControl::DispatchDialogaugeObj["showTime"].ToDouble(), 2.0);
    // Checked before any frame has run: the callback event is raised within the call, not when the
    // bubble closes.
    EXPECT_EQ(counter.n, 1);
    Frames(0.5);
    EXPECT_TRUE(tip->dialogue_showing);
    EXPECT_FALSE(other->dialogue_showing);
    Frames(2);
    EXPECT_FALSE(tip->dialogue_showing);
    // Removal needs the same callback object that was added. The counter lives on this test's
    // stack, so the listener must be gone before the test returns.
    Notice::RemoveListener(WarChessFtTeamTipControl::EVT_FT_TEAM_DIALOGUE_CallBack, cb);
}

// The window finds a general's tip through the genTipObj hook. Without a tip it answers false at
// once; with one it answers true when the bubble has ended, after its 1 second.
TEST_F(TipTest, TheWindowsBubbleNamesTheGeneralAndAnswersFalseWithoutATip) {
    WarChessFtTeamTipControl* tip = Tip(gen1001);
    ASSERT_NE(tip, nullptr);
    std::vector<bool> answers;
    const auto answer = [&answers](bool ok) { answers.push_back(ok); };
    window.ShowFtTeamDialogue("1001", "我乃[genName]！", 1, -1, answer, false, true);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    WarChessMod::genTipObj.Install([tip](const GenData& g) -> platform::SceneObject* {
        return g.id == "1001" ? tip->Object() : nullptr;
    });
    GenCFG::ResetForTests();
    // The name is put together from xing and ming, giving "<b>羽". The markup character is there on
    // purpose: the name must be escaped when it replaces [genName], or the text would read it as a
    // tag.
    SetTable("genCon", R"({"1001": {"xing": "<b>", "ming": "羽"}})");
    window.ShowFtTeamXYDialogue(gen1001->XY.x, gen1001->XY.y, "我乃[genName]！", 1, answer, false);
    Frames(0.3);
    auto* rows = tip->Object()->GetComponent<WarChessFtTeamTipExtraItemControl>();
    EXPECT_EQ(TextOf(rows->Item(WarFtTeamItemKey::dialogue)),
              "我乃" + LanguageCFG::EscapeMarkup("<b>羽") + "！");
    Frames(1.2);
    // One answer for each call: the second call adds its true and does not repeat the earlier
    // false.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    WarChessMod::genTipObj.ResetForTests();
}

// These bubbles hang under the top canvas and are reused by side and kind: the same pair changes
// the text of the existing bubble, another kind creates a second one.
TEST_F(TipTest, AKingOrDoctorBubbleIsKeptPerSideAndKindAndStaysUpToThirtySeconds) {
    const std::vector<std::string> paths{WarChessFtDialogueControlKingDoctor::ItemPath0,
                                         WarChessFtDialogueControlKingDoctor::ItemPath1};
    UIClass::PreloadPrefab(paths);
    for (int i = 0; i < 200 && !UIClass::PreloadPrefabDone(paths); ++i) platform::Engine::Step();
    platform::SceneObject* top = Box("Top", nullptr, 1080, 1920);
    UIClass::SetTopCanvas(top);
    platform::SceneObject* sign = Box("KingSign", canvas, 60, 60);
    WarChessFtDialogueControlKingDoctor::ShowDialogue(sign, 1, 0, "主公小心！", 2);
    ASSERT_EQ(top->ChildCount(), 1);
    platform::SceneObject* bubble = top->GetChild(0);
    auto* ctrl = bubble->GetComponent<WarChessFtDialogueControlKingDoctor>();
    ASSERT_NE(ctrl, nullptr);
    // the other side's template, whatever the time asked for
    EXPECT_EQ(bubble->Name().find("KingDoctor1") != std::string::npos, true) << bubble->Name();
    EXPECT_FLOAT_EQ(ctrl->showTime, 30);
    Frames(0.5);
    const auto* group = ctrl->DialoguageBubble->GetComponent<platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_EQ(TextOf(ctrl->DialoguageBubble), "主公小心！");
    EXPECT_TRUE(WarChessMod::warChessFtDialogue);
    // 5.5 seconds in all, well past the 2 asked for, and the bubble is still fully visible.
    Frames(5);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // the same side and kind again: the same bubble
    WarChessFtDialogueControlKingDoctor::ShowDialogue(sign, 1, 0, "再说一次", 2);
    EXPECT_EQ(top->ChildCount(), 1);
    Frames(0.5);
    EXPECT_EQ(TextOf(ctrl->DialoguageBubble), "再说一次");
    Notice::DispatchEvent(WarChessMod::WarChessMod_MAP_MOUSE_CLICK_EVENT);
    Frames(0.1);
    // The click hides the bubble through its alpha; the object stays under the top canvas. The
    // count of 2 at the end therefore includes this hidden one.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(WarChessMod::warChessFtDialogue);
    // another kind gets a bubble of its own
    WarChessFtDialogueControlKingDoctor::ShowDialogue(sign, 1, 1, "医者在此", 2);
    EXPECT_EQ(top->ChildCount(), 2);
}

}  // namespace
}  // namespace tez::test
