/*
 * Runs the story player and its mission manager against small in-memory tables, with frames
 * advanced by hand. A test starts a story or pushes a server result, ticks, and then reads what
 * the player has scheduled: CaseJumpIndexNextFrame says whether a jump is pending and
 * JumpIndexNextFrame where it goes. Ending a story is spread over frames: -1 is scheduled, then
 * the player is marked for clearing, then it is removed and its end call runs. Much of the state
 * is static, so the fixture resets it around each test.
 */
#include "story/StoryPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationState.h"
#include "app/TimeTaskManager.h"
#include "battle/board/MapLogic.h"
#include "config/tables/MissionAndMapTablesTestFixture.h"
#include "core/Notice.h"
#include "core/state/ProgramState.h"
#include "missions/AreaMissions.h"
#include "missions/MissionsRegistration.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/frame/Engine.h"
#include "story/RunMissionManager.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "story/base/StoryParValue.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"

namespace tez {
namespace {

using TezJson::JsonData;

// The area key used to start missions. The same text names the area in the missInfo table and in
// the pushed records.
constexpr const char* A = "P_Nor_Miss";

// Fixture tables: running missions "m1" and "m2", a complete "done", and their stories.
class StoryPlayerTest : public test::MissionAndMapTablesTest {
  protected:
    StoryPlayerTest() {
        RegisterMissions();
        RegisterStory();
        MessageManager::ResetForTests();
        FlyUpText::Clear();
        // Stories are refused outside the logged-in state, so without this line the starts in
        // these tests would fail.
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        // Ties the area to its short key "nor", its story table and its role data root "nor_miss".
        // The installs and updates below have to use these same names.
        Install("missInfo", test::Js(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // Each mission names "talk" as its story. That is what plays when a start passes an empty
        // story id.
        Install("P_Nor_Miss", test::Js(R"({"ver": 1,
            "m1": {"type": 0, "name": "a", "actionType": 0, "actionData": "talk"},
            "m2": {"type": 0, "name": "b", "actionType": 0, "actionData": "talk"},
            "done": {"type": 0, "name": "c", "actionType": 0, "actionData": "talk"}})"));
        // Paragraph N is stored under "sN", and a goto of -1 ends the story. In "talk", s2 wins to
        // 3 and fails to 4. "gap" lacks s0 on purpose. In "kinds" a win leads to 10 and a fail to
        // 11 wherever branches are given, so the scheduled number tells which branch was taken.
        Install("storyList_normal", test::Js(R"({"ver": 1,
            "talk": {"s0": {"type": 0, "Msg": "hello", "winGotoIndex": [1]},
                     "s1": {"type": 22, "Msg": "fly", "winGotoIndex": [2]},
                     "s2": {"type": 3, "termList": ["act"], "winGotoIndex": [3], "lostGotoIndex": [4]},
                     "s3": {"type": 22, "Msg": "won", "winGotoIndex": [-1]},
                     "s4": {"type": 22, "Msg": "lost", "winGotoIndex": [-1]},
                     "s5": {"type": 5, "termList": ["SomeMod"]}},
            "gap": {"s1": {"type": 0}},
            "kinds": {"s0": {"type": 1, "termList": ["legal", "x"], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s1": {"type": 1, "termList": [], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s2": {"type": 1, "termList": ["!nokey"], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s3": {"type": 1, "termList": ["nokey"], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s4": {"type": 2, "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s5": {"type": 2000, "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s6": {"type": 99, "termList": [], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s7": {"type": 7, "termList": ["w1"]},
                      "s8": {"type": 40, "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s9": {"type": 9, "normalPar": {"globalMask": 1}},
                      "s10": {"type": 9}, "s11": {"type": 9},
                      "s12": {"type": 7, "termList": ["w1"], "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s13": {"type": 19, "normalPar": {"fightType": "storyFt1"}, "winGotoIndex": [10], "lostGotoIndex": [11]},
                      "s14": {"type": 6, "termList": ["m1"]},
                      "s15": {"type": 6, "termList": ["nor|m2"]}},
            "one": {"s0": {"type": 22, "Msg": "one", "winGotoIndex": [-1]}}})"));
        // The role data is initialised before the missions' progress is put in. State 1 is a
        // running mission; "done" has state 2 and a finish time.
        RoleDataClass::Instance().Init();
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({
            "m1": {"cfgMissId": "m1", "state": 1}, "m2": {"cfgMissId": "m2", "state": 1},
            "done": {"cfgMissId": "done", "state": 2, "finish_timestamp": 5}})"));
    }
    // These are statics that would otherwise carry tasks, the login state and shown messages into
    // the next test.
    ~StoryPlayerTest() override {
        TimeTaskManager::ResetForTests();
        ApplicationState::ResetForTests();
        MessageManager::ResetForTests();
    }

    // One whole frame: the time tasks first, where the player plays its scheduled jump, then the
    // engine, which runs routines. Some tests call just one half to see the state in between.
    static void Frame() {
        TimeTaskManager::Tick();
        platform::Engine::Step();
    }
    static std::shared_ptr<StoryPlayer> Player(const std::string& missId) {
        return RunMissionManager::GetRunningPlayer(A, missId);
    }
    // Delivers a record through the same event as a server push. Listeners have run by the time it
    // returns, so tests check the player at once, without a frame.
    static void Push(const std::string& json) {
        LongCmdDispatchValue record;
        record.value = test::Js(json);
        Notice::DispatchEvent(StoryPlayer::EVT_RESULT, record);
    }
    // Starts the story with an end-call action counting into `ends`.
    static bool Start(const std::string& missId, const std::string& storyId, int parIndex, int& ends) {
        // The end action keeps a reference to the caller's counter, so the counter has to live as
        // long as the player can still end.
        auto pm = std::make_shared<RunMissExtPm>();
        pm->storyId = storyId;
        pm->parIndex = parIndex;
        pm->endCallAction = [&ends] { ++ends; };
        return RunMissionManager::TryRunMissionNormal("test", A, missId, pm);
    }

    // Members are built before the constructor's body and destroyed after the destructor's body,
    // so registration and the final resets both run with the engine and the log capture in place.
    test::FreshEngine engine;
    test::LogCapture log;
};

TEST_F(StoryPlayerTest, TwoJumpsScheduledInOneFramePlayOnlyTheSecond) {
    int ends = 0;
    ASSERT_TRUE(Start("m1", "", 0, ends));
    Frame();
    auto player = Player("m1");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->p_stpIndex, 0);
    ASSERT_EQ(MessageManager::shown.size(), 1u);
    EXPECT_EQ(MessageManager::shown[0].msg, "hello");
    // There is one pending slot and the later call overwrites it. That p_stpIndex_last is still 0
    // afterwards shows that 4 never became the current paragraph.
    player->SetNextFrameJumpIndex(4);
    player->SetNextFrameJumpIndex(3);
    Frame();
    EXPECT_EQ(player->p_stpIndex, 3);
    EXPECT_EQ(player->p_stpIndex_last, 0);
}

TEST_F(StoryPlayerTest, AMissingFirstParagraphLogsThenEndsThenIsDisposedWithItsEndCallOnce) {
    int ends = 0;
    ASSERT_TRUE(Start("m1", "gap", 0, ends));
    // Holding the shared pointer keeps the player readable after the manager has dropped it, which
    // the check of running below relies on.
    auto player = Player("m1");
    // First frame: s0 is not found, which is logged, and -1 is scheduled. The second frame plays
    // -1 and marks the player for clearing. The third removes it and runs the end call.
    Frame();
    EXPECT_TRUE(log.Contains("error,4 ShowStory _sIndex = 0"));
    EXPECT_TRUE(player->CaseJumpIndexNextFrame);
    EXPECT_EQ(player->JumpIndexNextFrame, -1);
    Frame();
    EXPECT_TRUE(player->CaseClearNextFrame);
    EXPECT_TRUE(Player("m1"));
    EXPECT_EQ(ends, 0);
    Frame();
    EXPECT_FALSE(Player("m1"));
    EXPECT_FALSE(player->running);
    EXPECT_EQ(ends, 1);
    // One more frame shows that the end call does not repeat.
    Frame();
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryPlayerTest, AWindowClickFindsItsTargetInTheLookUpOrder) {
    int ends = 0;
    ASSERT_TRUE(Start("m1", "", 0, ends));
    Frame();
    auto player = Player("m1");
    struct Row {
        const char* what;
        const char* normalPar;
        const char* item;
        bool matched;
        int target;
        bool closes;
    };
    // The first row has two candidates for "btn_2": btnJumpObj says 1 and entry 2 of btnList says
    // 4, and 1 wins. In the tab rows the number after the underscore is the index, so "tab_1" is
    // past a list of one entry and matches nothing.
    const Row rows[] = {
        {"btnJumpObj before btnList", R"({"btnJumpObj": {"btn_2": 1}, "btnList": [{}, {}, {"goto": 4}]})",
         "btn_2", true, 1, true},
        {"btnList by index", R"({"btnList": [{}, {}, {"goto": 4}]})", "btn_2", true, 4, true},
        {"a tab", R"({"tabListObj": {"textList": [{"goto": 3}]}})", "tab_0", true, 3, true},
        {"a tab past the list", R"({"tabListObj": {"textList": [{"goto": 3}]}})", "tab_1", false, 0, false},
        {"the automatic jump", R"({"autoJumpObj": {"delayJump": 2}})", "delayJump", true, 2, true},
        {"the back video's end", R"({"backObj": {"videoObj": {"playEndJump": 3}}})", "playEndJump", true, 3,
         true},
        {"the same window next", R"({"btnJumpObj": {"go": 5}})", "go", true, 5, false},
        {"no match", R"({"btnJumpObj": {"x": 5}})", "y", false, 0, false},
    };
    // Paragraph 5 of "talk" opens "SomeMod". With that window already open, a jump to 5 matches
    // but returns false, so the window stays for the next paragraph.
    StoryPlayer::CurOpenModName = "SomeMod";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The pending flag outlives a row, so without this reset a row that should not match would
        // still see the previous row's jump.
        player->CaseJumpIndexNextFrame = false;
        JsonData ext = JsonData::NewObject();
        ext.SetJsonData("normalPar", test::Js(row.normalPar));
        EXPECT_EQ(player->DoOtherPlayerModSuperClickFunc(nullptr, ext, row.item, "", JsonData(nullptr)),
                  row.closes);
        EXPECT_EQ(player->CaseJumpIndexNextFrame, row.matched);
        if (row.matched) EXPECT_EQ(player->JumpIndexNextFrame, row.target);
    }
}

TEST_F(StoryPlayerTest, TheLockTimesOutOnlyAfterStrictlyMoreThanEightSeconds) {
    double now = 100.0;
    // The player reads its time from this variable, so the test can pass eight seconds without
    // waiting.
    StoryPlayer::realTime = [&now] { return now; };
    int ends = 0;
    ASSERT_TRUE(Start("m1", "", 0, ends));
    Frame();
    auto player = Player("m1");
    player->LockTopMod();
    EXPECT_TRUE(log.Contains("ModLocking_m1_0_"));
    // 108.0 minus 100.0 is exactly 8 seconds, which is not yet a timeout. At 108.02 the lock is
    // 8.02 seconds old and is released.
    now = 108.0;
    Frame();
    EXPECT_TRUE(player->topModLocking);
    EXPECT_FALSE(player->CaseClearNextFrame);
    now = 108.02;
    Frame();
    EXPECT_FALSE(player->topModLocking);
    EXPECT_TRUE(log.Contains("ModUnlocking_m1_0_"));
    // The timeout's ending takes one frame less to reach the clearing mark, so a single further
    // frame removes the player.
    EXPECT_TRUE(player->CaseClearNextFrame) << "-1 played in the same frame";
    Frame();
    EXPECT_FALSE(Player("m1"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryPlayerTest, AResultPushBranchesOnItsParagraphAndIgnoresOtherStoriesAndBadKinds) {
    int ends = 0;
    ASSERT_TRUE(Start("m1", "", 0, ends));
    Frame();
    auto player = Player("m1");
    struct Row {
        const char* what;
        const char* push;
        bool jumps;
        int target;
        int current;
    };
    // Paragraph 2 has win 3 and fail 4: result 1 gives 3, while 0 and 2 both give 4. A push for
    // paragraph 1 with result 1 makes 1 current and schedules its win, 2. With exceptError the
    // story ends at -1 and the current paragraph stays 0. Another story's push, a wrongly typed
    // key or a record with neither result nor exceptError changes nothing.
    const Row rows[] = {
        {"result 1: win of the pushed paragraph",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 2, "result": 1})", true, 3,
         2},
        {"result 2: fail",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 2, "result": 2})", true, 4,
         2},
        {"result 0: fail",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 2, "result": 0})", true, 4,
         2},
        {"another paragraph becomes current",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 1, "result": 1})", true, 2,
         1},
        {"exceptError ends",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 1, "exceptError": 1})",
         true, -1, 0},
        {"another story",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "x", "parIndex": 2, "result": 1})", false, 0,
         0},
        {"parIndex not an integer",
         R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": "2", "result": 1})", false,
         0, 0},
        {"missId not text",
         R"({"area": "P_Nor_Miss", "missId": 1, "storyId": "talk", "parIndex": 2, "result": 1})", false, 0,
         0},
        {"neither key", R"({"area": "P_Nor_Miss", "missId": "m1", "storyId": "talk", "parIndex": 2})", false,
         0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        player->CaseJumpIndexNextFrame = false;
        // Puts the current paragraph back to 0, so that a changed p_stpIndex can come just from
        // this row's push.
        player->SetCurPlayStpIndex(0);
        Push(row.push);
        EXPECT_EQ(player->CaseJumpIndexNextFrame, row.jumps);
        if (row.jumps) {
            EXPECT_EQ(player->JumpIndexNextFrame, row.target);
            EXPECT_EQ(player->p_stpIndex, row.current);
        }
    }
    EXPECT_TRUE(log.Contains("of the wrong kinds, ignored"));
}

TEST_F(StoryPlayerTest, ACommonStorySimulatesServerParagraphsAndSendsNothing) {
    int ends = 0;
    const std::string id = StoryPlayer::GetDebugCommonID();
    auto pm = std::make_shared<RunMissExtPm>();
    // Paragraph 2 is one whose result otherwise comes from the server. For a common id the player
    // takes the win branch itself and schedules 3 at once.
    pm->storyId = "talk";
    pm->parIndex = 2;
    pm->endCallAction = [&ends] { ++ends; };
    ASSERT_TRUE(RunMissionManager::TryRunMissionNormalDirect("test", A, id, pm));
    Frame();
    auto player = Player(id);
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->topModLocking) << "nothing sent, no lock";
    EXPECT_EQ(player->JumpIndexNextFrame, 3);
    // Three frames are enough: 3 plays and schedules -1, -1 marks the player, and the next frame
    // clears it. The fourth would show a repeated end call.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Player(id));
}

TEST_F(StoryPlayerTest, ElevenCommonIdsComeRoundToTheFirst) {
    const std::string first = StoryPlayer::GetDebugCommonID();
    // The first call, nine that differ from it, and then the eleventh call, which gives the first
    // id again: the ids repeat after ten.
    for (int i = 0; i < 9; ++i) EXPECT_NE(StoryPlayer::GetDebugCommonID(), first);
    EXPECT_EQ(StoryPlayer::GetDebugCommonID(), first);
    EXPECT_TRUE(StoryPlayer::CaseDebugCommonID(first));
    EXPECT_FALSE(StoryPlayer::CaseDebugCommonID("m1"));
}

TEST_F(StoryPlayerTest, ANewStartOfAMissionReplacesItsPlayerWithoutTheOldEndCall) {
    int oldEnds = 0, newEnds = 0;
    ASSERT_TRUE(Start("m1", "", 0, oldEnds));
    Frame();
    auto old = Player("m1");
    ASSERT_TRUE(Start("m1", "one", 0, newEnds));
    // The replacement happens inside the start call, before a frame has passed. The old player is
    // stopped, and the frames below show that its end call is dropped, not merely delayed.
    EXPECT_NE(Player("m1"), old);
    EXPECT_FALSE(old->running);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(oldEnds, 0);
    EXPECT_EQ(newEnds, 1);
}

TEST_F(StoryPlayerTest, StartsAreRefusedWithTheirLines) {
    int ends = 0;
    EXPECT_FALSE(RunMissionManager::TryRunMission("test", A, "done", 0, 0, false));
    EXPECT_TRUE(log.Contains("任务已经完成了！！！！area = P_Nor_Miss missId = done"));
    // The last argument forces the start, which lets a complete mission play again.
    EXPECT_TRUE(RunMissionManager::TryRunMission("test", A, "done", 0, 0, true)) << "forced";
    EXPECT_FALSE(Start("nope", "", 0, ends));
    EXPECT_TRUE(
        log.Contains("尝试播放剧情realStoryId = null    area = P_Nor_Miss missId = nope storyIndex = 0"));
    // The text is the area's short key and the mission id joined by "$". "nor_m1" has the wrong
    // separator and "nor$missing" names no mission, so both are refused; "nor$m2" starts m2.
    EXPECT_FALSE(RunMissionManager::TryRunMissionJson(test::Js(R"({"par": "nor_m1"})")));
    EXPECT_FALSE(RunMissionManager::TryRunMissionJson(test::Js(R"({"par": "nor$missing"})")));
    EXPECT_TRUE(RunMissionManager::TryRunMissionJson(test::Js(R"({"par": "nor$m2"})")));
    EXPECT_TRUE(Player("m2"));
    // The running players are dropped first. Then the login state is reset, so m1, which is
    // startable otherwise, is refused for the login state alone.
    RunMissionManager::Dispose();
    ApplicationState::ResetForTests();
    EXPECT_FALSE(RunMissionManager::TryRunMission("test", A, "m1", 0, 0, false));
    EXPECT_TRUE(log.Contains("非登录状态禁止执行剧情 ！！！！！！"));
}

// Starts mission m1's story "kinds" at a paragraph and plays it (one frame).
std::shared_ptr<StoryPlayer> PlayKind(int parIndex, int& ends) {
    // Each call starts m1 again and so replaces the player of the call before, without running its
    // end action. That is why tests can call this in a loop.
    auto pm = std::make_shared<RunMissExtPm>();
    pm->storyId = "kinds";
    pm->parIndex = parIndex;
    pm->endCallAction = [&ends] { ++ends; };
    if (!RunMissionManager::TryRunMissionNormal("test", A, "m1", pm)) return nullptr;
    auto player = RunMissionManager::GetRunningPlayer(A, "m1");
    // Just the time tasks are ticked, not the engine, so the caller sees the paragraph before
    // routines such as the guide's have run.
    TimeTaskManager::Tick();
    return player;
}

TEST_F(StoryPlayerTest, ParagraphsThatBranchAtOnce) {
    struct Row {
        const char* what;
        int par;
        int target;  // the scheduled jump; -99: none
        const char* line;
    };
    // -99 stands for no jump because -1 is itself a real target, the end of the story. Rows with
    // 10 took the win branch and rows with 11 the fail branch; a paragraph without branches goes
    // to -1.
    const Row rows[] = {
        {"\"legal\" passes without the terms after it", 0, 10, nullptr},
        {"an empty term list fails", 1, 11, nullptr},
        {"a negated term that does not hold passes", 2, 10, nullptr},
        {"a term that does not hold fails", 3, 11, nullptr},
        {"an unsupported type fails", 4, 11, "未支持的剧情Par操作类型 jump fail type 2"},
        {"attacking a city that cannot be attacked fails", 5, 11, nullptr},
        {"closing the top window wins", 6, 10, nullptr},
        {"a tutorial without branches ends at once", 7, -1, nullptr},
        {"a waiting type schedules nothing", 10, -99, nullptr},
        {"a story battle whose preview is cancelled ends", 13, -1, nullptr},
    };
    // No window framework here: the preview the registration opens stands as closed at once.
    StoryPlayer::openFightPreview.ResetForTests();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        int ends = 0;
        auto player = PlayKind(row.par, ends);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->CaseJumpIndexNextFrame, row.target != -99);
        if (row.target != -99) EXPECT_EQ(player->JumpIndexNextFrame, row.target);
        if (row.line != nullptr) EXPECT_TRUE(log.Contains(row.line));
    }
}

TEST_F(StoryPlayerTest, ABackJumpFromTheFirstParagraphReplaysIt) {
    int ends = 0;
    auto player = PlayKind(10, ends);
    // -3200 asks for the paragraph before the current one. Paragraph 10 was the first played and
    // has none before it, so the request turns into 10 again.
    player->SetNextFrameJumpIndex(-3200);
    TimeTaskManager::Tick();
    EXPECT_EQ(player->JumpIndexNextFrame, 10);
    // Sets the previous paragraph to the back jump itself. Going back would then lead to going
    // back once more without end, so the player logs this and ends with -1.
    player->p_stpIndex_last = -3200;
    player->SetNextFrameJumpIndex(-3200);
    TimeTaskManager::Tick();
    EXPECT_EQ(player->JumpIndexNextFrame, -1);
    EXPECT_TRUE(log.Contains("会出现死循环，直接退出！！！"));
}

TEST_F(StoryPlayerTest, ATutorialParagraphWaitsForItsOwnCompletion) {
    int ends = 0;
    auto player = PlayKind(12, ends);
    EXPECT_EQ(player->wizard_parIndex, 12);
    EXPECT_FALSE(player->CaseJumpIndexNextFrame);
    // The completion carries the paragraph it belongs to. 3 is not the awaited 12, so the player
    // keeps waiting.
    JsonData other = test::Js(R"({"area": "P_Nor_Miss", "missId": "m1", "stpIndex": 3, "success": 1})");
    Notice::DispatchEvent(StoryPlayer::EVT_WIZARD_COMPLETE, other);
    EXPECT_FALSE(player->CaseJumpIndexNextFrame) << "another paragraph's completion";
    // Now the paragraph matches. success 0 takes the fail branch, 11, and wizard_parIndex returns
    // to -1, meaning that no guide is awaited.
    JsonData mine = test::Js(R"({"area": "P_Nor_Miss", "missId": "m1", "stpIndex": 12, "success": 0})");
    Notice::DispatchEvent(StoryPlayer::EVT_WIZARD_COMPLETE, mine);
    EXPECT_EQ(player->JumpIndexNextFrame, 11);
    EXPECT_EQ(player->wizard_parIndex, -1);
}

TEST_F(StoryPlayerTest, AConfiguredGuideWithoutEntriesLetsItsParagraphTakeTheWinBranch) {
    // The guide "w1" exists but has no entries, so it has nothing to show and finishes by itself.
    Install("wizardInfo", test::Js(R"({"ver": 1, "w1": []})"));
    int ends = 0;
    auto player = PlayKind(12, ends);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->wizard_parIndex, 12);
    EXPECT_FALSE(player->CaseJumpIndexNextFrame) << "waits for the guide";
    // The guide runs on the engine's step, not on the time tasks. This one step completes it, and
    // its success takes paragraph 12's win branch, 10.
    platform::Engine::Step();
    EXPECT_FALSE(WizardPlayClass::isWizarding);
    EXPECT_EQ(player->wizard_parIndex, -1);
    EXPECT_TRUE(player->CaseJumpIndexNextFrame);
    EXPECT_EQ(player->JumpIndexNextFrame, 10);
}

TEST_F(StoryPlayerTest, TheGlobalMaskIsSetByAParagraphAndByTheBoardsAction) {
    int ends = 0;
    PlayKind(9, ends);
    EXPECT_TRUE(StoryPlayer::globalMask);
    // Lowered again, so that the second check proves the board's action raises the mask by itself.
    StoryPlayer::globalMask = false;
    MapLogic::setStoryPlayerGlobalMask();
    EXPECT_TRUE(StoryPlayer::globalMask);
}

TEST_F(StoryPlayerTest, ACompletionCheckOfACompleteMissionEndsWithoutSending) {
    // A finish time is what makes m1 complete here.
    RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({"m1": {"finish_timestamp": 7}})"));
    int ends = 0;
    auto pm = std::make_shared<RunMissExtPm>();
    pm->storyId = "kinds";
    pm->parIndex = 8;
    // Complete missions are refused unless forced, so the player would not start without this.
    pm->force = true;
    ASSERT_TRUE(RunMissionManager::TryRunMissionNormal("test", A, "m1", pm));
    auto player = RunMissionManager::GetRunningPlayer(A, "m1");
    TimeTaskManager::Tick();
    // With the mission already complete the check has nothing to ask the server: the story ends at
    // once, takes no lock and leaves scene_state at -1.
    EXPECT_EQ(player->JumpIndexNextFrame, -1);
    EXPECT_FALSE(player->topModLocking);
    EXPECT_EQ(player->scene_state, -1) << "no scene announcement";
}

TEST_F(StoryPlayerTest, AConfirmedFightPreviewNamesTheStoryBattleAndTakesItsTeam) {
    StoryPlayer::FightPreviewPm opened;
    // The record as the preview would get it, and the player's selected team.
    StoryPlayer::openFightPreview.ResetForTests();
    // Stands in for the preview window and keeps the record, so the test can call its confirm and
    // cancel functions when it chooses.
    StoryPlayer::openFightPreview.Install([&opened](const StoryPlayer::FightPreviewPm& pm) { opened = pm; });
    StoryPlayer::getCurSelectFtTeamIndex.ResetForTests();
    StoryPlayer::getCurSelectFtTeamIndex.Install([] { return 2; });
    int ends = 0;
    auto player = PlayKind(13, ends);
    // The id is put together from the area, mission, story and paragraph, so two battle paragraphs
    // of one story get different ids.
    EXPECT_EQ(opened.unionID, "union_storyft_P_Nor_Miss_m1_kinds_p13");
    EXPECT_EQ(opened.fightType, "storyFt1");
    EXPECT_EQ(opened.extParJs["parIndex"].ToInt(), 13);
    // The selected team is already written to fightJs when the preview opens. The confirm call
    // below then adds its own t_index, 5.
    EXPECT_EQ(StoryPlayer::fightJs["teamIndex"].ToInt(), 2);
    EXPECT_TRUE(opened.confirmCallFunc(test::Js(R"({"t_index": 5})")));
    EXPECT_EQ(StoryPlayer::fightJs["t_index"].ToInt(), 5);
    // Clearing comes first on purpose: the preview can outlive its story, and a late cancel must
    // not schedule a jump on the cleared player.
    player->Clear();
    opened.cancelCallFunc();
    EXPECT_FALSE(player->CaseJumpIndexNextFrame) << "a cleared player is not reached";
}

TEST_F(StoryPlayerTest, StartingAnotherMissionFromAStory) {
    int ends = 0;
    // Paragraph 14 starts m1 from within m1. PlayKind took its pointer before the tick, so it
    // returns the player that was replaced during that tick, without its end call.
    auto player = PlayKind(14, ends);
    EXPECT_NE(RunMissionManager::GetRunningPlayer(A, "m1"), player) << "the same mission replaces the player";
    EXPECT_FALSE(player->running);
    EXPECT_EQ(ends, 0);
    // "nor|m2" names the area's short key and the mission. A different mission gets its own
    // player, and m1's stays.
    auto other = PlayKind(15, ends);
    EXPECT_TRUE(RunMissionManager::GetRunningPlayer(A, "m2"));
    EXPECT_TRUE(other->running) << "m1 still runs, so its player stays";
    // State 3 takes m1 out of the running missions. Its player is not dropped by this update as
    // such; the check comes after the next start, that of m2.
    RoleDataClass::Instance().DoRootChildUpdate("nor_miss", test::Js(R"({"m1": {"state": 3}})"));
    int ends2 = 0;
    ASSERT_TRUE(Start("m2", "", 0, ends2));
    EXPECT_FALSE(RunMissionManager::GetRunningPlayer(A, "m1"))
        << "a player of a mission no longer running goes";
}

// The listener is named as a template argument and cannot capture locals, so the frame number and
// the recorded starts live outside the test.
ProgramState<int> listFrame{"StoryPlayer_test.listFrame", 0};
ProgramState<std::vector<int>> listStarts{"StoryPlayer_test.listStarts"};
void RecordStart(const std::string&, const std::any&) {
    listStarts.push_back(listFrame);
}

TEST_F(StoryPlayerTest, AStoryListStartsEachStoryInAFrameAfterTheLastEndedAndCompletesOnce) {
    NoticeSubscription startSub =
        Notice::AddListener(StoryPlayer::START_PLAY, NoticeCallback::Of<&RecordStart>(), 0);
    int done = 0;
    // "missing" has no story: it is logged and counted as ended, so the four entries give three
    // starts and the list still completes.
    RunMissionManager::RunAreaStoryList("test", A, {"one", "missing", "one", "one"}, [&done] { ++done; });
    std::vector<int> ends;
    bool wasPlaying = false;
    // The limit of 40 frames lets a list that hangs fail the check of done instead of looping for
    // ever.
    while (done == 0 && listFrame < 40) {
        // Counted up before the frame runs, so that starts and ends inside one frame get the same
        // number and can be compared.
        ++listFrame;
        Frame();
        const bool playing = !RunMissionManager::cachePlayerDict[A].empty();
        // An end is seen as the change from some player to none in the area. Two stories
        // overlapping or following within one frame would hide that change, and the count of three
        // ends would fail.
        if (wasPlaying && !playing) ends.push_back(listFrame);
        wasPlaying = playing;
    }
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("cannot start: counted as ended"));
    ASSERT_EQ(listStarts.size(), 3u);
    ASSERT_EQ(ends.size(), 3u);
    // Strictly greater: a story may not start in the frame in which the one before it ended.
    EXPECT_GT(listStarts[1], ends[0]);
    EXPECT_GT(listStarts[2], ends[1]);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(done, 1);
    Notice::RemoveListener(StoryPlayer::START_PLAY, NoticeCallback::Of<&RecordStart>());
}

TEST_F(StoryPlayerTest, APushForARunningMissionWithoutAPlayerCreatesOneAtThatParagraph) {
    // Without a player there is nobody in the story to hear the push, so the manager itself must
    // be set up and listening first.
    RunMissionManager::Init();
    RunMissionManager::StartGlobal();
    Push(R"({"area": "P_Nor_Miss", "missId": "m2", "storyId": "talk", "parIndex": 2, "result": 1})");
    auto player = Player("m2");
    ASSERT_TRUE(player);
    // The new player starts at the pushed paragraph 2, not at 0, and applies the result at once: 1
    // is a win, which schedules 3.
    EXPECT_EQ(player->p_stpIndex, 2);
    EXPECT_EQ(player->JumpIndexNextFrame, 3);
    // "done" is not a running mission, so the same kind of push creates no player and is just
    // logged.
    Push(R"({"area": "P_Nor_Miss", "missId": "done", "storyId": "talk", "parIndex": 2, "result": 1})");
    EXPECT_FALSE(Player("done"));
    EXPECT_TRUE(log.Contains("s2c_rid_mission_story_dispatch_par_result notRunning "));
}

TEST_F(StoryPlayerTest, ABattleWindowStartingEndsTheStories) {
    int ends = 0;
    ASSERT_TRUE(Start("m1", "", 0, ends));
    Frame();
    Notice::DispatchEvent(StoryPlayer::EVT_WAR_CHESS_INIT_DONE);
    // The event does not remove the player on the spot. The first frame marks it for clearing and
    // the second removes it and runs the end call.
    Frame();
    Frame();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Player("m1"));
}

}  // namespace
}  // namespace tez
