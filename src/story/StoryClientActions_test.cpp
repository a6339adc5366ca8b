/*
 * Plays short client stories from an in-memory configuration and checks which branch each
 * paragraph takes. Play starts the mission at a chosen paragraph, Frame advances the scheduler,
 * the window queue and engine time, and the result is read either from the player's pending jump
 * or from the "won" and "lost" fly-ups. Hooks installed by a test record what the story asks of
 * the map and let the test decide when, or whether, it is done. The action window is also opened
 * directly, without a story, and the battle cell rule is checked as a plain function.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/TimeTaskManager.h"
#include "config/GameCFG.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "missions/MissionsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "story/FlyUpsTestSupport.h"
#include "story/RunMissionManager.h"
#include "story/StoryPlayer.h"
#include "story/StoryPlayerStyle1Mod.h"
#include "story/StoryTabListUIControl.h"
#include "story/StoryWindowTestFixture.h"
#include "story/WorldCityDialogueMod.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// A test that needs the map opens this window with OpenNow before Play; leaving it closed is how
// the march test reaches the fail branch.
constexpr const char* kMap = "WorldMapPVEMod";

// Stories of client paragraphs played through the registration, the run manager and the window
// queue; a plain window named as the campaign map stands for it, and the hooks the campaign map
// installs stand for its bubbles, its camera and its armies.
class StoryClientActions : public StoryWindowTest {
  protected:
    void SetUp() override {
        StoryWindowTest::SetUp();
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        TableResets::All();
        RegisterConfig();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterMissions();
        // The run manager checks the login, so without this state Play would get no player.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        // The three tables form a chain: the area P_Nor_Miss names the story table
        // storyList_normal, and mission m1 names the story "client" in it through actionData.
        GameCFG::SetConfigForTests("missInfo", Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        GameCFG::SetConfigForTests("P_Nor_Miss", Js(R"({"ver": 1,
            "m1": {"type": 0, "name": "a", "actionType": 0, "actionData": "client"}})"));
        // The parIndex given to Play picks the paragraph, so Play(4) starts at s4. Apart from s1
        // and s2, each paragraph wins to index 1, and those with a lost branch lose to index 2.
        // There s1 or s2 flies up its word, and the following -1 ends the story. Adding paragraphs
        // in front would shift all these indexes.
        GameCFG::SetConfigForTests("storyList_normal", Js(R"({"ver": 1,
            "client": {"s0": {"type": 2009, "sIcon": "g1", "Msg": "进军", "winGotoIndex": [1], "lostGotoIndex": [2],
                              "normalPar": {"toNextRightNow": 1, "start": "c1", "end": "c2"}},
                       "s1": {"type": 22, "Msg": "won", "winGotoIndex": [-1]},
                       "s2": {"type": 22, "Msg": "lost", "winGotoIndex": [-1]},
                       "s3": {"type": 2009, "sIcon": "g1", "winGotoIndex": [1], "lostGotoIndex": [2],
                              "normalPar": {"start": "c1", "end": "c2"}},
                       "s4": {"type": 2012, "sIcon": "g1", "sName": "军师", "termList": ["t1"],
                              "winGotoIndex": [1], "lostGotoIndex": [2]},
                       "s5": {"type": 2012, "termList": ["none"], "winGotoIndex": [1], "lostGotoIndex": [2]},
                       "s6": {"type": 2012, "termList": ["empty"], "winGotoIndex": [1], "lostGotoIndex": [2]},
                       "s7": {"type": 2010, "sIcon": "g1", "sName": "关羽", "Msg": "来者何人",
                              "winGotoIndex": [1], "lostGotoIndex": [2], "normalPar": {"city": "c1"}},
                       "s8": {"type": 2013, "winGotoIndex": [1], "normalPar": {"sec": 2, "lock_map": 1}},
                       "s9": {"type": 20, "winGotoIndex": [1], "lostGotoIndex": [2], "normalPar": {"X": 5, "Y": 7}}}})"));
        // answerIndex counts from 0, so 2 means the third answer. The list "none" named by s5 is
        // absent here on purpose of the quiz test, while "empty" exists without questions.
        GameCFG::SetConfigForTests("TiKu", Js(R"({"ver": 1,
            "t1": [{"title": "谁是卧龙", "answers": ["庞统", "徐庶", "诸葛亮"], "answerIndex": 2}],
            "empty": []})"));
        RoleDataClass::Instance().Init();
        // The role's mission lies under nor_miss, the rootKey given in missInfo, and points to its
        // configuration through cfgMissId.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss",
                                                    Js(R"({"m1": {"cfgMissId": "m1", "state": 1}})"));
    }
    // This fixture's own state goes back first and the base fixture is torn down last, the reverse
    // of SetUp.
    void TearDown() override {
        TimeTaskManager::ResetForTests();
        ApplicationState::ResetForTests();
        TableResets::All();
        GameInfoBase::gameInfo.reset();
        StoryWindowTest::TearDown();
    }
    // One turn of the main loop. A window's prefab is delivered only once the bridge is waiting
    // for it, so opening a window can take several turns, and tests pump a few frames before they
    // look for one. Pass a larger step to let engine time run faster.
    void Frame(double seconds = 0.02) {
        TimeTaskManager::Tick();
        for (const char* name : {WorldCityDialogueMod::kModName, StoryPlayerStyle1Mod::kModName}) {
            const std::string path = bridge->GetModPrefabPath(name);
            if (bridge->waiting.contains(path))
                bridge->Arrive(path, ReadSample("Prefab/Main/Story/" + std::string(name) + ".prefab"));
        }
        UIClass::RunMod();
        platform::Engine::StepSeconds(seconds);
    }
    // Returns null when the run manager refuses the mission, so callers assert the result before
    // using it. The end callback counts into ends, which belongs to the fixture and must be reset
    // by a test that plays more than one round.
    std::shared_ptr<StoryPlayer> Play(int parIndex) {
        auto pm = std::make_shared<RunMissExtPm>();
        pm->parIndex = parIndex;
        pm->endCallAction = [this] { ++ends; };
        if (!RunMissionManager::TryRunMissionNormal("test", "P_Nor_Miss", "m1", pm)) return nullptr;
        auto player = RunMissionManager::GetRunningPlayer("P_Nor_Miss", "m1");
        // Exactly one frame: it runs the paragraph but leaves the jump it asked for pending, so a
        // test can still read JumpIndexNextFrame. A second frame here could already carry the jump
        // out.
        Frame();  // the first paragraph plays
        return player;
    }

    // The branch fly-ups of the story, without the mission's reward notices.
    static std::vector<std::string> Outcomes() {
        std::vector<std::string> out;
        for (const std::string& text : FlyUps())
            if (text == "won" || text == "lost") out.push_back(text);
        return out;
    }

    TempDir dir;
    LogCapture log;
    int ends = 0;
};

// s0 has toNextRightNow set, so the player hands the march over without an end callback and asks
// for the jump to its win index, 1, in the same frame.
TEST_F(StoryClientActions, AMarchThatGoesOnAtOnceWinsWhileTheArmyStillMoves) {
    OpenNow(kMap);
    std::vector<StoryPlayer::TeamMovePm> marches;
    // Installed before Play, because the march is already requested in the frame that Play runs.
    StoryPlayer::worldMapTeamMove.Install(
        [&marches](const StoryPlayer::TeamMovePm& pm) { marches.push_back(pm); });
    auto player = Play(0);
    ASSERT_TRUE(player);
    ASSERT_EQ(marches.size(), 1u);
    EXPECT_EQ(marches[0].genID, "g1");
    EXPECT_EQ(marches[0].msg, "进军");
    EXPECT_EQ(marches[0].end, "c2");
    EXPECT_FALSE(marches[0].done);  // the march's end does nothing
    EXPECT_TRUE(player->CaseJumpIndexNextFrame);
    EXPECT_EQ(player->JumpIndexNextFrame, 1);
}

// s3 is the march without toNextRightNow. Without the map it takes the lost index 2; with the map
// no jump is pending until the march's end callback is called, and then it is the win index 1.
TEST_F(StoryClientActions, AMarchWaitsForItsEndOrFailsWithoutTheMap) {
    std::function<void()> done;
    StoryPlayer::worldMapTeamMove.Install([&done](const StoryPlayer::TeamMovePm& pm) { done = pm.done; });
    auto player = Play(3);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->JumpIndexNextFrame, 2);  // no campaign map: fail
    // The manager keeps one player per mission, and this one still has its jump to index 2
    // pending. It is removed so that the second Play starts afresh.
    RunMissionManager::DisPlayer("P_Nor_Miss", "m1");

    OpenNow(kMap);
    player = Play(3);
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->CaseJumpIndexNextFrame);
    ASSERT_TRUE(done);
    done();
    EXPECT_EQ(player->JumpIndexNextFrame, 1);
}

// The question in the real style-1 window, answered by a tap on a tab through the event system;
// a tap on the mask answers nothing and leaves the question open.
TEST_F(StoryClientActions, AQuizBranchesOnTheTappedTabAndEndsOnAMissingQuestionList) {
    // Frame delivers only the prefabs of the two story windows, so the other resources this window
    // lists are put into the template cache beforehand.
    for (const std::string& path : StoryPlayerStyle1Mod::StoryPlayer_ResList)
        UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
    struct Row {
        size_t tab;
        const char* outcome;
    };
    // Tab 2 matches the answerIndex of the question and wins; tab 1 is a wrong answer and loses.
    for (const Row& row : {Row{2, "won"}, Row{1, "lost"}}) {
        SCOPED_TRACE(row.outcome);
        // Drops the fly-ups of the previous row, so that Outcomes holds this row's result alone.
        FlyUpText::ResetForTests();
        auto player = Play(4);
        ASSERT_TRUE(player);
        // Looks the window up anew at each call, since after the answer it may be gone and an
        // older pointer would no longer be valid.
        const auto window = [] {
            return dynamic_cast<StoryPlayerStyle1Mod*>(
                ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName));
        };
        for (int i = 0; i < 5; ++i) Frame();
        StoryPlayerStyle1Mod* mod = window();
        ASSERT_NE(mod, nullptr);
        ASSERT_NE(mod->storyPar, nullptr);
        EXPECT_EQ(mod->storyPar->msg, "谁是卧龙");
        EXPECT_EQ(mod->storyPar->genID, "g1");
        EXPECT_EQ(mod->storyPar->name, "军师");
        ASSERT_NE(mod->tabListUI, nullptr);
        auto* tabs = mod->tabListUI->GetComponent<StoryTabListUIControl>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_GE(tabs->tabCtrlList.size(), 3u);
        EXPECT_EQ(tabs->tabCtrlList[2]->text, "诸葛亮");
        // The three answers fill tabs 0 to 2, and the fourth tab stays hidden.
        EXPECT_FALSE(tabs->tabCtrlList[3]->Object()->ActiveSelf());

        ClickAt({4, 4});  // the mask, far from the panel
        // Thirty frames of 0.05 s make 1.5 s, well past the 0.4 s a tab takes to report, so an
        // answer wrongly set off by the mask would show up by now.
        for (int i = 0; i < 30; ++i) Frame(0.05);
        EXPECT_EQ(window(), mod);
        EXPECT_TRUE(Outcomes().empty());

        ClickAt(ScreenCentre(*tabs->tabCtrlList[row.tab]->Object()));
        for (int i = 0; i < 30; ++i) Frame(0.05);  // the tab reports 0.4 s after the tap
        EXPECT_EQ(Outcomes(), std::vector<std::string>{row.outcome});
        // A closing window may still be found by its name, so a released one counts as closed too.
        EXPECT_TRUE(window() == nullptr || window()->IsRelease());
        RunMissionManager::DisPlayer("P_Nor_Miss", "m1");
        for (int i = 0; i < 5; ++i) Frame();
    }
    // s5 names a question list that does not exist and s6 one without questions. Both end the
    // story with -1 instead of taking their lost index 2, and no window opens.
    for (int par : {5, 6}) {
        SCOPED_TRACE(par);
        auto player = Play(par);
        ASSERT_TRUE(player);
        Frame();
        EXPECT_EQ(ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName), nullptr);
        EXPECT_EQ(player->JumpIndexNextFrame, -1);
        EXPECT_TRUE(log.Contains("没有题目"));
        RunMissionManager::DisPlayer("P_Nor_Miss", "m1");
    }
}

// s7 is played twice, first left to run out and then tapped after about a second. Both rounds must
// give one "won" and one end call.
TEST_F(StoryClientActions, ACitySpeechHoldsTheQueueAndReportsOnceAfterFiveSecondsOrAtATap) {
    OpenNow(kMap);
    std::vector<JsonData> bubbles;
    std::vector<int> hidden;
    // Returning true tells the window that the bubble was shown; the recorded JSON shows which
    // texts it was given.
    WorldCityDialogueMod::showCityBubbleDia.Install([&bubbles](const JsonData& js) {
        bubbles.push_back(js);
        return true;
    });
    WorldCityDialogueMod::hideCityDialogue.Install([&hidden](int level) { hidden.push_back(level); });
    // The waiting round has to come first. The hidden list is not emptied between rounds, so
    // finding exactly one entry after the tap also proves that the waiting round never called the
    // hide hook.
    for (const bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "wait");
        FlyUpText::ResetForTests();
        ends = 0;
        auto player = Play(7);
        ASSERT_TRUE(player);
        for (int i = 0; i < 3; ++i) Frame();
        auto* mod =
            dynamic_cast<WorldCityDialogueMod*>(ModManage::GetModBaseByName(WorldCityDialogueMod::kModName));
        ASSERT_NE(mod, nullptr);
        ASSERT_FALSE(bubbles.empty());
        EXPECT_EQ(bubbles.back()["msg"].ToText(), "来者何人");
        EXPECT_EQ(bubbles.back()["genName"].ToText(), "关羽");
        EXPECT_EQ(bubbles.back()["dialogue_waitingSec"].ToDouble(), 0.0);
        // While the speech is open the window answers 2 to any other window that wants to open,
        // which is how it holds the queue.
        EXPECT_EQ(mod->CanOpenOther("Other", "test"), 2);
        if (tap) {
            Frame(1.0);
            Tap(*mod, mod->GetObjByName("MainClickBack"));
            EXPECT_EQ(hidden, std::vector<int>{1});
        } else {
            // The 48 frames add 4.8 s to the few short frames before them, at most 4.88 s in all,
            // so the five seconds are not over yet. The three frames of 0.1 s further down bring
            // it to at least 5.1 s, past the limit.
            for (int i = 0; i < 48; ++i) Frame(0.1);
            EXPECT_EQ(ends, 0);
            EXPECT_TRUE(Outcomes().empty());
            EXPECT_TRUE(hidden.empty());
        }
        if (!tap)
            for (int i = 0; i < 3; ++i) Frame(0.1);
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(Outcomes(), std::vector<std::string>{"won"});
        for (int i = 0; i < 60; ++i) Frame(0.1);  // past the wait's end: nothing more is reported
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(ModManage::GetModBaseByName(WorldCityDialogueMod::kModName), nullptr);
    }
}

// Opens the window directly with its parameters, so success and failure arrive at two counters
// instead of a story branch.
TEST_F(StoryClientActions, TheActionWindowReportsEachOutcomeOnce) {
    struct Row {
        const char* what;
        int action;
        int fast;
        bool mover;  // a mover exists (and calls back at once: a move already runs)
        int wins, fails;
    };
    // The last two columns are exact counts: each row expects one call of one callback and none of
    // the other. Action 7 stands for a number the window has no case for, which counts as success.
    const Row rows[] = {
        {"a camera move while a move runs succeeds at once", 1, 0, true, 1, 0},
        {"a camera jump succeeds at once", 1, 1, true, 1, 0},
        {"a camera move without the map fails", 1, 0, false, 0, 1},
        {"a battle speech without a battle window fails", 2, 0, true, 0, 1},
        {"an unknown action succeeds", 7, 0, true, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const bool mover = row.mover;
        WorldCityDialogueMod::cameraMoveToCity.ResetForTests();
        // The return value says whether something can move the camera. False makes the action
        // fail; true comes with an immediate call of done, so the row does not depend on a real
        // camera move.
        WorldCityDialogueMod::cameraMoveToCity.Install(
            [mover](const std::string&, bool, std::function<void()> done) {
                if (mover && done) done();
                return mover;
            });
        // The callbacks hold references to these locals of the row, so the window must be gone
        // before the row ends, as the last check confirms.
        int wins = 0, fails = 0;
        auto par = std::make_shared<ModPar_WorldCityDialogueMod>();
        par->actionType = row.action;
        par->city = "c1";
        par->fast = row.fast;
        par->callBackFunc = [&wins] { ++wins; };
        par->callBackFailFunc = [&fails] { ++fails; };
        Open(WorldCityDialogueMod::kModName, par, false);
        // Two seconds of engine time, long enough for a repeated report to spoil the exact counts.
        for (int i = 0; i < 20; ++i) Frame(0.1);
        EXPECT_EQ(wins, row.wins);
        EXPECT_EQ(fails, row.fails);
        EXPECT_EQ(ModManage::GetModBaseByName(WorldCityDialogueMod::kModName), nullptr);
    }
}

// s8 waits 2 s with lock_map set, and the lock must last as long as the wait.
TEST_F(StoryClientActions, AWaitLocksTheMapForItsSecondsOfEngineTime) {
    OpenNow(kMap);
    TezModBase* map = ModManage::GetModBaseByName(kMap);
    ASSERT_NE(map, nullptr);
    auto player = Play(8);
    ASSERT_TRUE(player);
    Frame();
    EXPECT_TRUE(map->IsLockLoading());
    // Two frames of 0.02 s and eighteen of 0.1 s make 1.84 s, so the lock still holds. Four more
    // reach 2.24 s, by which time the lock is off and the win branch has played.
    for (int i = 0; i < 18; ++i) Frame(0.1);
    EXPECT_TRUE(map->IsLockLoading());
    EXPECT_TRUE(Outcomes().empty());
    for (int i = 0; i < 4; ++i) Frame(0.1);
    EXPECT_FALSE(map->IsLockLoading());
    EXPECT_EQ(Outcomes(), std::vector<std::string>{"won"});
}

// noXY wins over X and Y and gives the cell -1000, -1000. Otherwise both coordinates must be
// present, and an X of -2000 is refused. The x and y of rows without a cell are not compared.
TEST(StoryBattleSpeech, TheCellOfABattleSpeech) {
    struct Row {
        const char* normalPar;
        bool byCell;
        int x, y;
    };
    const Row rows[] = {
        {R"({"noXY": 1, "X": 5, "Y": 7})", true, -1000, -1000},
        {R"({"X": 5, "Y": 7})", true, 5, 7},
        {R"({"X": -2000, "Y": 7})", false, 0, 0},
        {R"({"X": 5})", false, 0, 0},
        {R"({})", false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.normalPar);
        const auto cell = StoryPlayer::BattleDialogueCell(Js(row.normalPar));
        // An assertion rather than an expectation, so a row with the wrong kind of result stops
        // the test before any values are compared.
        ASSERT_EQ(cell.has_value(), row.byCell);
        if (cell) EXPECT_EQ(*cell, (std::pair{row.x, row.y}));
    }
}

}  // namespace
}  // namespace tez::test
