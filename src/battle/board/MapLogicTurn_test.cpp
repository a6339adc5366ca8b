/*
 * Runs the board's turn functions on a small two-sided battle and checks what they leave behind.
 * Most tests start a routine or call a MapLogic function, step the engine by frames or seconds,
 * then read the shared war data, the recorded message boxes, the window calls or the event
 * payloads. MapLogic's state is static, so the fixture's war and the installed hooks are seen by
 * the code under test without being passed in.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/MessageManager.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// DataErrors compares the whole text, so this must equal the message DataError shows, character
// for character.
constexpr const char* kDataError = "客户端数据与服务器没有对齐，需要重置关卡。";

// Round 1 of an 8 x 6 battle past deployment, side 0 (the user's) stepping; two generals a side,
// all player-controlled. Message boxes and "EVT_SET_COLOR" payloads are recorded.
class MapLogicTurnTest : public BoardTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below already write to war and add generals
        // to it.
        BoardTest::SetUp();
        InstallSkills(SkillTable());
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        war->isEntrance = 1;
        war->gridSize = 1;
        war->isDemoStage = 1;  // no shuffle: the default selection takes list order
        // The order of adding fixes the list index: a0 is genIndex 0 and a1 is genIndex 1 in the
        // results and AI hooks below.
        a0 = AddGen(0, "a0", {1, 1});
        a1 = AddGen(0, "a1", {1, 3});
        b0 = AddGen(1, "b0", {6, 1});
        b1 = AddGen(1, "b1", {6, 3});
        MessageManager::ResetForTests();
        colours.clear();
        colourSub =
            Notice::AddListener("EVT_SET_COLOR", NoticeCallback::Of<&MapLogicTurnTest::OnColour>(this), 0);
    }
    void TearDown() override {
        MessageManager::ResetForTests();
        BoardTest::TearDown();
    }

    // The routine runs up to its first wait before the handle comes back, so a test can check
    // immediate effects without stepping the engine.
    static platform::RoutineHandle Start(platform::Routine routine) {
        return platform::RoutineHost::Persistent().Start(std::move(routine));
    }
    static JsonData Round(int r, int s) {
        return Parse("{\"nowRound\": " + std::to_string(r) + ", \"nowRoundStep\": " + std::to_string(s) +
                     "}");
    }
    static int DataErrors() {
        int n = 0;
        for (const auto& m : MessageManager::shown)
            if (m.opener == "MapLogic" && m.msg == kDataError) ++n;
        return n;
    }
    static int WindowCalls(const std::string& call) {
        int n = 0;
        for (const std::string& c : MapLogic::windowCalls) n += c == call;
        return n;
    }

    // any_cast throws on another type, so a payload of this event that is not an int fails the
    // test.
    void OnColour(const std::string&, const std::any& data) { colours.push_back(std::any_cast<int>(data)); }

    GenDataPtr a0, a1, b0, b1;
    std::vector<int> colours;
    NoticeSubscription colourSub;
};

TEST_F(MapLogicTurnTest, RoundResultsFollowTheBoardsCopyOrReportADataError) {
    struct Case {
        JsonData result;
        int round, step;
        bool retreat, error;
    };
    const std::vector<Case> cases = {
        {Round(2, 0), 2, 0, true, false},   // next round, first side
        {Round(2, 1), 2, 1, true, false},   // next round, whatever its step
        {Round(1, 1), 1, 1, false, false},  // same round, next side
        {Round(1, 0), 1, 0, false, true},   // the step already running
        {Round(3, 0), 1, 0, false, true},   // a round skipped
        {Round(0, 1), 1, 0, false, true},   // a round back
        {Round(1, 2), 1, 0, false, true},   // a side that does not exist
        {Round(2, -1), 1, 0, false, true},      {Parse("{}"), 1, 0, false, true},  // nothing readable
        {JsonData(nullptr), 1, 0, false, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // An accepted result changes the copy, so round 1, step 0 is restored for each case;
        // otherwise the first case would leave round 2 behind for the second.
        war->nowRound = 1;
        war->nowRoundStep = 0;
        MapLogic::windowCalls.clear();
        MessageManager::shown.clear();
        LogCapture log;
        platform::RoutineHandle h = Start(MapLogic::RoundIE(cases[i].result));
        EXPECT_FALSE(h.IsRunning());  // done in its first step
        EXPECT_EQ(war->nowRound, cases[i].round);
        EXPECT_EQ(war->nowRoundStep, cases[i].step);
        EXPECT_EQ(WindowCalls("CaseRetreat"), cases[i].retreat ? 1 : 0);
        EXPECT_EQ(DataErrors(), cases[i].error ? 1 : 0);
        // The warning is written before the result is checked, so rejected results log it too.
        EXPECT_EQ(log.Count(platform::LogType::Warning, "回合数变化 nowRound:"), 1);
    }
    // The box's confirm starts the reload.
    ASSERT_FALSE(MessageManager::shown.empty());
    // The list is cleared at the start of a case, not at its end, so the box of the last case, a
    // null result, is still here.
    EXPECT_EQ(MessageManager::shown.back().title, "");
    EXPECT_EQ(MessageManager::shown.back().confirmBtnName, "");
    EXPECT_TRUE(static_cast<bool>(MessageManager::shown.back().confirmFun));
}

TEST_F(MapLogicTurnTest, AStunnedGeneralStartsItsStepDoneAndIsNeverPickedByDefault) {
    b0->buffIDArr[3] = "buffB_XY";
    // Both generals start with the opposite of what RoundRun should give them, so setting and
    // clearing are each shown to happen.
    b0->isRun = b0->isAtt = false;
    b1->isRun = b1->isAtt = true;  // left over from its last step
    platform::RoutineHandle h = Start(MapLogic::RoundIE(Round(1, 1)));
    EXPECT_TRUE(b0->isRun && b0->isAtt);
    EXPECT_FALSE(b1->isRun || b1->isAtt);
    MapLogic::DefSelectGen();
    // b0 stands first in the list, so picking b1 shows that the stunned one was passed over.
    EXPECT_EQ(MapLogic::nowSelGenData, b1);

    // With the only other one moved, the step ends instead of picking the stunned one.
    MapLogic::ClearSelect(true);
    b1->isRun = true;
    MapLogic::DefSelectGen();
    EXPECT_EQ(MapLogic::nowSelGenData, nullptr);
    // The order is played on the engine's next step, not inside DefSelectGen.
    platform::Engine::Step();
    EXPECT_EQ(PlayedKinds(), (std::vector<std::string>{"round"}));
}

TEST_F(MapLogicTurnTest, RoundOverLetsTheSidesAIGeneralsActThenEndsTheStep) {
    a1->aiType = 1;
    // Stands in for the AI: marking the general as moved is what lets the second RoundOver find
    // nobody left to act.
    MapLogic::aiCaseAI.Install([](const WarDataPtr&, int index, bool) {
        MapLogic::warData->teamList[0]->genList[index]->isRun = true;
        return true;
    });
    MapLogic::RoundOver();
    EXPECT_TRUE(MapLogic::needRoundOver);
    EXPECT_FALSE(a0->isRun);  // the player's general is skipped
    EXPECT_TRUE(a1->isRun);   // the AI's acts
    // The first call spent itself on a1 and left the flag up; this one clears it and sends the
    // round order.
    MapLogic::RoundOver();
    EXPECT_FALSE(MapLogic::needRoundOver);
    platform::Engine::Step();
    EXPECT_EQ(PlayedKinds(), (std::vector<std::string>{"round"}));
    MapLogic::aiCaseAI.ResetForTests();
}

TEST_F(MapLogicTurnTest, AMoveResultPutsTheGeneralAtOnceAndMarksItMovedAfterThePause) {
    platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();
    struct Case {
        std::string route;
        int speed;
        double pause;
        GridCell at;
    };
    const std::vector<Case> cases = {
        {"[]", 0, 0.3, {1, 1}},
        {"[{\"x\": 3, \"y\": 1}, {\"x\": 2, \"y\": 1}, {\"x\": 1, \"y\": 1}]", 1, 0.15, {3, 1}},
        {"[{\"x\": 2, \"y\": 2}]", 2, 0.3 * 0.333, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // The cases share a0, so its cell and flag are put back before the next route is applied.
        a0->XY = {1, 1};
        a0->isRun = false;
        MapLogic::playSpeedScaleIndex = c.speed;
        platform::RoutineHandle h = Start(MapLogic::MoveRunIE(Parse(
            "{\"nowRound\": 1, \"teamIndex\": 0, \"genIndex\": 0, \"moveRouteList\": " + c.route + "}")));
        EXPECT_EQ(a0->XY, c.at);
        EXPECT_FALSE(a0->isRun);
        // Samples 0.01 s before the pause ends and 0.01 s after it: for 0.3 s, at 0.29 and 0.31.
        platform::Engine::StepSeconds(c.pause - 0.01);
        EXPECT_FALSE(a0->isRun);
        platform::Engine::StepSeconds(0.02);
        EXPECT_TRUE(a0->isRun);
        EXPECT_FALSE(h.IsRunning());
    }
    EXPECT_EQ(DataErrors(), 0);
}

TEST_F(MapLogicTurnTest, AMoveResultOutOfStepIsADataErrorAndIsNotApplied) {
    for (const char* head : {"\"nowRound\": 2, \"teamIndex\": 0", "\"nowRound\": 1, \"teamIndex\": 1"}) {
        SCOPED_TRACE(head);
        MessageManager::shown.clear();
        platform::RoutineHandle h = Start(MapLogic::MoveRunIE(Parse(
            std::string("{") + head + ", \"genIndex\": 0, \"moveRouteList\": [{\"x\": 4, \"y\": 4}]}")));
        // Longer than the slowest pause of 0.3 s, so a move that was wrongly accepted would have
        // set isRun by now.
        RunSeconds(0.5);
        EXPECT_EQ(a0->XY, (GridCell{1, 1}));
        EXPECT_FALSE(a0->isRun);
        EXPECT_EQ(DataErrors(), 1);
    }
    // An unknown general, or a destination off the board, moves nobody.
    for (const char* tail : {"\"genIndex\": 9, \"moveRouteList\": [{\"x\": 4, \"y\": 4}]",
                             "\"genIndex\": 1, \"moveRouteList\": [{\"x\": 40, \"y\": 4}]"}) {
        LogCapture log;
        platform::RoutineHandle h = Start(
            MapLogic::MoveRunIE(Parse(std::string("{\"nowRound\": 1, \"teamIndex\": 0, ") + tail + "}")));
        RunSeconds(0.5);
        // Just the cell is compared, because the off-board move is refused its new position but
        // still marks a1 as moved.
        EXPECT_EQ(a1->XY, (GridCell{1, 3}));
    }
}

TEST_F(MapLogicTurnTest, DarkeningTellsTheTipsAndADelayedOneWaitsThreeFramesUnlessAHighlightComes) {
    MapLogic::CaseGenDarken(false);
    EXPECT_TRUE(colours.empty());
    MapLogic::CaseGenDarken(true);
    EXPECT_EQ(colours, (std::vector<int>{-1}));

    colours.clear();
    MapLogic::CaseGenDarkenDelay();
    MapLogic::CaseGenDarkenDelay();  // one pending at a time
    // Two frames are too few for the three-frame wait. After four, a single -1 shows that the
    // second request replaced the first instead of adding to it.
    platform::Engine::Step(2);
    EXPECT_TRUE(colours.empty());
    platform::Engine::Step(2);
    EXPECT_EQ(colours, (std::vector<int>{-1}));

    colours.clear();
    MapLogic::CaseGenDarkenDelay();
    MapLogic::HighlightGen(a1->hash, true);
    // Five frames outlast the delay, so a darkening that had not been stopped would have added a
    // -1 after the hash.
    platform::Engine::Step(5);
    EXPECT_EQ(colours, (std::vector<int>{a1->hash}));
    EXPECT_EQ(MapLogic::highlightedHash, a1->hash);
}

TEST_F(MapLogicTurnTest, CameraFocusFollowsAMoverAndLeavesAStandingGeneralInViewAlone) {
    platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();
    // The flag asks for a move only if the general is out of view; with false the view is centred
    // regardless.
    MapLogic::CaseCameraFocus(a0, true);  // no camera: taken as in view
    EXPECT_TRUE(View().Centred().empty());
    MapLogic::CaseCameraFocus(a0, false);
    EXPECT_EQ(View().Centred(), (std::vector<int>{a0->hash}));
    // Fast mode moves nothing.
    MapLogic::skipEnemyAnimator.ResetForTests();
    MapLogic::skipEnemyAnimator.Install([] { return true; });
    war->nowRoundStep = 1;
    MapLogic::CaseCameraFocus(b0, false);
    // The one entry is a0's from above; focusing b0 added none.
    EXPECT_EQ(View().Centred().size(), 1u);
}

TEST_F(MapLogicTurnTest, TheAIWaitsForAScriptedPauseToEnd) {
    std::vector<int> played;
    // The hook holds a reference to the local list, so it has to be removed before this test
    // returns.
    MapLogic::aiCaseAI.Install([&](const WarDataPtr&, int index, bool) {
        played.push_back(index);
        return true;
    });
    ServerToClient::takeOrderPauseBol = false;
    platform::RoutineHandle h = Start(MapLogic::CaseAIIE(war, 1, a1));
    platform::Engine::Step(3);
    EXPECT_TRUE(played.empty());
    ServerToClient::takeOrderPauseBol = true;
    // The routine looks at the flag once a frame, so one step is enough for it to notice the
    // change, run the AI and finish.
    platform::Engine::Step();
    EXPECT_EQ(played, (std::vector<int>{1}));
    EXPECT_FALSE(h.IsRunning());
    MapLogic::aiCaseAI.ResetForTests();
}

TEST_F(MapLogicTurnTest, CanRunGameOnceDeploymentIsOver) {
    EXPECT_TRUE(MapLogic::CanRunGame());
    war->isEntrance = 0;
    EXPECT_FALSE(MapLogic::CanRunGame());
    // Clears MapLogic's own pointer, which covers the case of no battle at all, apart from one
    // still in deployment.
    MapLogic::warData = nullptr;
    EXPECT_FALSE(MapLogic::CanRunGame());
}

}  // namespace
}  // namespace tez::test
