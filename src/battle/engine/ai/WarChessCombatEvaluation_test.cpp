#include "battle/engine/ai/WarChessCombatEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/BattleAIRegistration.h"
#include "battle/engine/ai/EvaluationTestReset.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/CoreExceptions.h"
#include "net/ByteArray.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez::test {

using TezJson::JsonData;
using Eval = WarChessCombatEvaluation;

namespace {

// Moves a side's generals to its fallen list: the side is out of the battle.
void Defeat(TeamData& team) {
    for (const GenDataPtr& g : team.genList) team.dieGenList.push_back(g);
    team.genList.clear();
}

void SetLife(TeamData& team, int life) {
    for (const GenDataPtr& g : team.genList) g->life = life;
}

std::string Types(const std::vector<JsonData>& records) {
    std::string out;
    for (const JsonData& r : records) out += (out.empty() ? "" : ",") + r["t"].ToString();
    return out;
}

// Battles of an 8 x 6 board (cells -8..7 x -6..5) played by a stand-in decision: it lets the
// stepping general stand (a move order without a route) on a copy of the engine's battle,
// applying `effect` to the copy first, as the AI's data-only mode hands over its tried copy.
class WarChessCombatEvaluationTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetEvaluationState();
        RegisterBattleBoard();
        RegisterBattleAI();
        Eval::caseAIForTests = [this](const WarDataPtr& board, int genIndex, bool) {
            return Decide(board, genIndex);
        };
    }
    void TearDown() override {
        ResetEvaluationState();
        BattleTest::TearDown();
    }

    bool Decide(const WarDataPtr& board, int genIndex) {
        ++decisions;
        EXPECT_EQ(board, MapLogic::warData);
        EXPECT_TRUE(WarChessAI::isOnlyDataRun);
        if (secondsPerDecision > 0) FreshEngine::Clock().AdvanceSeconds(secondsPerDecision);
        const WarDataPtr before = ServerLogic::warData;
        if (!before) {
            ADD_FAILURE() << "no engine battle to decide on";
            return false;
        }
        const WarDataPtr copy = before->Clone(false);
        ServerLogic::SetWarData(copy);
        if (effect) effect(*copy);
        JsonData order = JsonData::NewObject();
        order.SetString("t", "move");
        order.SetInt("nowRound", copy->nowRound);
        order.SetInt("teamIndex", copy->nowRoundStep);
        order.SetInt("genIndex", genIndex);
        order.SetJsonData("moveRouteList", JsonData::NewArray());
        JsonData orders = JsonData::NewArray();
        orders.AddJsonData(order);
        ServerLogic::isAITest = true;
        ClientToServer::TakeOrdersRun(orders);
        WarData::DisWarData(before);
        return false;
    }

    // One general of 1000 life per side (more with `gens0`), the given end rules.
    static WarDataPtr Battle(int userTeamIndex, const std::string& rules, int isEntrance = 1,
                             const std::string& gens0 = "") {
        const std::string side0 = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[-2,0])") + gens0);
        const std::string side1 = SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[4,0])"));
        const std::string stage =
            R"({"spaceID":"sp1","storyListID":"root0_s1","gridXNum":8,"gridYNum":6,"gridSize":1.5,)"
            R"("camAngle":45,"rotAngle":0,"minScale":0.5,"maxScale":2,"minCamDis":10,"maxCamDis":30,)"
            R"("maxDisT":1,"maxDisB":2,"maxDisL":3,"maxDisR":4,"heightObj":{"basicH":0},"blockGrid":[],)"
            R"("entranceGrid":[{"x":-5,"y":1},{"x":-5,"y":2}],"endJudgmentInfo":)" +
            rules + R"(,"isEntrance":)" + std::to_string(isEntrance) + R"(,"userTeamIndex":)" +
            std::to_string(userTeamIndex) + R"(,"teamList":[)" + side0 + "," + side1 + "]}";
        return WarData::GetWarData(Parse(stage), false);
    }
    // End rules where side `user` is the player's.
    static std::string Rules(int user, const std::string& extra = "") {
        return R"({"teamIndex_Fail":)" + std::to_string(user) + R"(,"teamIndex_Win":)" +
               std::to_string(1 - user) + extra + "}";
    }

    // Steps frames at the clock's reading until a grade is reported (or the frames run out).
    void PumpUntilReported(int maxFrames = 200) {
        for (int i = 0; i < maxFrames && reported.empty(); ++i) platform::Engine::RunFrame();
    }
    void Start(const WarDataPtr& battle) {
        Eval::CombatEvaluation_Start(battle, [this](int grade) { reported.push_back(grade); });
    }

    FreshEngine engine;
    std::function<void(WarData&)> effect;
    double secondsPerDecision = 0;
    int decisions = 0;
    std::vector<int> reported;
};

}  // namespace

TEST(WarChessCombatEvaluation, GradesAndAverages) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct GradeCase {
        float score;
        int grade;
    };
    const GradeCase grades[] = {{100, 2}, {90, 2},  {89.99f, 1}, {75, 1},  {74.9f, 0}, {65, 0},  {64, -1},
                                {45, -1}, {44, -2}, {30, -2},    {29, -3}, {-30, -3},  {nan, -3}};
    for (const GradeCase& c : grades) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(Eval::GetGrade(c.score), c.grade);
    }

    struct ScoreCase {
        int endIndex;
        float userStart, userEnd, enemyStart, enemyEnd;
        float score;
    };
    const ScoreCase scores[] = {
        {1, 1000, 1000, 1000, 0, 100},  // won at full life
        {1, 1000, 100, 1000, 0, 64},    // won at 10 %
        {-1, 1000, 0, 1000, 800, 12},   // lost, the enemy at 80 %
        {-1, 1000, 0, 1000, 0, 60},     // lost with the enemy wiped out as well
    };
    for (const ScoreCase& c : scores) {
        SCOPED_TRACE(c.score);
        EXPECT_FLOAT_EQ(Eval::GetScore(c.endIndex, c.userStart, c.userEnd, c.enemyStart, c.enemyEnd),
                        c.score);
    }
    EXPECT_TRUE(std::isnan(Eval::GetScore(1, 0, 0, 1000, 0)));

    struct AverageCase {
        std::vector<int> grades;
        int average;
    };
    const AverageCase averages[] = {
        {{2, 1, 1, 0, 2}, 1},
        {{2, 2, 2, 2, 1}, 2},
        {{-3}, -3},
        {{1, 2}, 1},
        // Only a fraction of 0.8 rounds up.
        {{-3, -2, -2, -2, -2}, -2},
        {{-3, -3, -3, -3, -2}, -3},
        {{}, -3},
    };
    for (const AverageCase& c : averages) {
        SCOPED_TRACE(::testing::PrintToString(c.grades));
        EXPECT_EQ(Eval::GetAverageGrade(c.grades), c.average);
    }
}

TEST_F(WarChessCombatEvaluationTest, GradesThePlayersSideOnEitherSide) {
    struct Case {
        int user;
        bool won;
        int lifeLeft;  // of the user's side when won, of the enemy's when lost
        int grade;
    };
    const Case cases[] = {
        {0, true, 1000, 2},  {0, true, 100, -1}, {0, false, 800, -3}, {1, true, 500, 1},
        {1, false, 500, -2}, {1, true, 1000, 2}, {1, false, 800, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.user << " won " << c.won << " life " << c.lifeLeft);
        reported.clear();
        effect = [c](WarData& war) {
            TeamData& user = *war.teamList[c.user];
            TeamData& enemy = *war.teamList[1 - c.user];
            SetLife(c.won ? user : enemy, c.lifeLeft);
            Defeat(c.won ? enemy : user);
        };
        Start(Battle(c.user, Rules(c.user)));
        EXPECT_EQ(Eval::resultArr, std::vector<int>(5, c.grade));
        EXPECT_EQ(reported, std::vector<int>{c.grade});
    }
}

TEST_F(WarChessCombatEvaluationTest, StartLifeZeroGradesLowest) {
    const WarDataPtr battle = Battle(0, Rules(0));
    SetLife(*battle->teamList[0], 0);
    effect = [](WarData& war) { Defeat(*war.teamList[1]); };
    Start(battle);
    EXPECT_EQ(reported, std::vector<int>{-3});
}

TEST_F(WarChessCombatEvaluationTest, TimeBudgetIsCheckedBetweenBattles) {
    struct Case {
        double secondsPerBattle;
        size_t battles;
    };
    // Five battles at most; none starts after 2 s, but the one running then finishes.
    const Case cases[] = {{0, 5}, {0.3, 5}, {0.9, 3}, {1.0, 3}, {1.5, 2}, {2.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsPerBattle);
        reported.clear();
        secondsPerDecision = c.secondsPerBattle;
        // One decision per battle: it wins at 10 % life (grade -1).
        effect = [](WarData& war) {
            SetLife(*war.teamList[0], 100);
            Defeat(*war.teamList[1]);
        };
        Start(Battle(0, Rules(0)));
        EXPECT_EQ(Eval::resultArr, std::vector<int>(c.battles, -1));
        EXPECT_EQ(reported, std::vector<int>{-1});
    }
}

TEST_F(WarChessCombatEvaluationTest, BattlesRunAcrossFramesOneTeamStepEach) {
    // Lost when round 2 is reached: steps (0,0) (0,1) (1,0) (1,1), a frame after each.
    Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":2)")));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(decisions, 1);
    platform::Engine::RunFrame();
    EXPECT_EQ(decisions, 2);
    PumpUntilReported();
    ASSERT_EQ(reported, std::vector<int>{-3});
    EXPECT_EQ(Eval::resultArr.size(), 5u);
    EXPECT_EQ(decisions, 20);
    EXPECT_EQ(Eval::endIndex, -1);
    EXPECT_EQ(Eval::endType, 1);
    EXPECT_FALSE(WarChessAI::isOnlyDataRun);
    EXPECT_FALSE(Eval::combatEvaluationCor.IsRunning());

    // A battle decided before its first frame hands on to battles that run across frames.
    reported.clear();
    decisions = 0;
    effect = [this](WarData& war) {
        if (decisions == 1) Defeat(*war.teamList[1]);
    };
    Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":2)")));
    EXPECT_TRUE(Eval::combatEvaluationCor.IsRunning());
    PumpUntilReported();
    EXPECT_EQ(Eval::resultArr, (std::vector<int>{2, -3, -3, -3, -3}));
    EXPECT_EQ(reported, std::vector<int>{-2});
}

TEST_F(WarChessCombatEvaluationTest, GeneralWhoseDecisionPlaysNothingIsNotAskedAgainInTheStep) {
    struct Case {
        const char* name;
        bool newCopy;        // the decision hands over a copy (with the general unmoved), or nothing
        bool actsAgainOnce;  // the first decision uses a skill in place that lets it act again
        int decisions;
    };
    for (const Case& c : {Case{"nothing", false, false, 20}, Case{"refused copy", true, false, 20},
                          Case{"acts again in place", true, true, 21}}) {
        SCOPED_TRACE(c.name);
        reported.clear();
        decisions = 0;
        Eval::caseAIForTests = [this, c](const WarDataPtr&, int index, bool) {
            ++decisions;
            if (c.newCopy) ServerLogic::SetWarData(ServerLogic::warData->Clone(false));
            if (c.actsAgainOnce && decisions == 1) {
                WarData& w = *ServerLogic::warData;
                w.teamList[w.nowRoundStep]->genList[index]->skillRunRound[1] = w.nowRound;
            }
            return true;
        };
        Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":2)")));
        PumpUntilReported();
        EXPECT_EQ(reported, std::vector<int>{-3});
        // Each of the four steps of each battle asked once; a general that acted again once more.
        EXPECT_EQ(decisions, c.decisions);
    }
}

// A replay drops every order but its recorded ones, so a simulation of it would never end its
// steps: it is refused at once, and an evaluation already running goes on undisturbed.
TEST_F(WarChessCombatEvaluationTest, ReplayBattleIsRefused) {
    Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)")));
    ASSERT_TRUE(Eval::combatEvaluationCor.IsRunning());
    const WarDataPtr replay = Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)"));
    replay->isRePlay = true;
    const std::function<void()> starts[] = {
        [&] { Eval::CombatEvaluation_Start(replay, [](int) { ADD_FAILURE() << "a replay was graded"; }); },
        [&] { WarDataUtils::WarResultEvaluationStart(replay, nullptr); },
    };
    for (const auto& start : starts) {
        try {
            start();
            ADD_FAILURE() << "a replay battle was accepted";
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "WarChessCombatEvaluation: a replay battle cannot be evaluated");
        }
    }
    EXPECT_TRUE(Eval::combatEvaluationCor.IsRunning());
    PumpUntilReported();
    EXPECT_EQ(reported, std::vector<int>{-3});
    EXPECT_EQ(Eval::resultArr.size(), 5u);
}

TEST_F(WarChessCombatEvaluationTest, StoppingReportsNothing) {
    Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)")));
    platform::Engine::RunFrame();
    EXPECT_TRUE(Eval::combatEvaluationCor.IsRunning());
    Eval::CombatEvaluation_Stop();
    const int decided = decisions;
    PumpUntilReported(50);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(decisions, decided);
    EXPECT_TRUE(Eval::resultArr.empty());

    // Starting again while one runs stops the first: only the second reports.
    std::vector<int> first;
    Eval::CombatEvaluation_Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)")),
                                 [&first](int g) { first.push_back(g); });
    platform::Engine::RunFrame();
    Start(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)")));
    PumpUntilReported();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(reported, std::vector<int>{-3});
    EXPECT_EQ(Eval::resultArr.size(), 5u);
}

TEST_F(WarChessCombatEvaluationTest, ReviewOfAnUndeployedBattle) {
    Eval::creatReviewData = true;
    // Round limit 1: the user's step (two generals), the enemy's, then the loss.
    const WarDataPtr battle = Battle(0, Rules(0, R"(,"maxRoundNum_Fail":1)"), 0,
                                     "," + GenText("g2", R"("flag":0,"hash":1,"XY":[-3,0],"isNPC":true)"));
    Start(battle);
    PumpUntilReported();
    ASSERT_EQ(reported, std::vector<int>{-3});
    EXPECT_EQ(Eval::resultArr.size(), 1u);

    const JsonData replay = Eval::reviewJsonData;
    ASSERT_FALSE(replay.IsNull());
    EXPECT_EQ(replay["scoreType"].GetInt(), -3);
    EXPECT_EQ(replay["endIndex"].GetInt(), -1);
    const JsonData log = replay["actionList"];
    std::vector<JsonData> records(log.Elements().begin(), log.Elements().end());
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(Types(records), "entranceDone,initGame,move,move,round,move,round,gameOver");
    // The player's general took the first entrance cell; the NPC kept its own.
    EXPECT_EQ(records.front()["XYData"].ToJson(), "[[-5,1],[-3,0]]");
    EXPECT_EQ(records.back().ToJson(), R"({"t":"gameOver","index":-1,"endType":1})");

    EXPECT_EQ(Eval::reviewData, replay.ToJson());
    EXPECT_EQ(ByteArray::GetCompressJson(WorldMapPVEModBase::rePlayStr).ToJson(), Eval::reviewData);
    // The battle handed in is not touched.
    EXPECT_EQ(battle->isEntrance, 0);
    EXPECT_TRUE(battle->actionList.empty());
}

TEST_F(WarChessCombatEvaluationTest, DeployedBattleIsPlayedWithoutANewStart) {
    Eval::creatReviewData = true;
    effect = [](WarData& war) { Defeat(*war.teamList[1]); };
    Start(Battle(0, Rules(0), 1));
    ASSERT_EQ(reported, std::vector<int>{2});
    std::vector<JsonData> records(Eval::reviewJsonData["actionList"].Elements().begin(),
                                  Eval::reviewJsonData["actionList"].Elements().end());
    EXPECT_EQ(Types(records), "move,gameOver");
}

TEST_F(WarChessCombatEvaluationTest, EntranceCellsByTeamIndex) {
    // Three of the player's generals, the second an NPC, two entrance cells.
    const WarDataPtr battle = Battle(0, Rules(0), 0,
                                     "," + GenText("g2", R"("flag":0,"hash":1,"XY":[-3,0],"isNPC":true)") +
                                         "," + GenText("c2", R"("flag":0,"hash":2,"XY":[-4,0])"));
    EXPECT_EQ(Eval::GetEntranceWarData(battle), battle);
    const auto& gens = battle->teamList[0]->genList;
    ASSERT_EQ(gens.size(), 3u);
    EXPECT_EQ(gens[0]->XY, (GridCell{-5, 1}));
    EXPECT_EQ(gens[1]->XY, (GridCell{-3, 0}));
    EXPECT_EQ(gens[2]->XY, (GridCell{-4, 0}));
    EXPECT_EQ(battle->isEntrance, 1);
    EXPECT_EQ(ServerLogic::warData, battle);
    EXPECT_FALSE(ServerLogic::isAITest);

    // A deployed battle comes back as it is.
    gens[0]->XY = GridCell{0, 0};
    EXPECT_EQ(Eval::GetEntranceWarData(battle), battle);
    EXPECT_EQ(gens[0]->XY, (GridCell{0, 0}));
}

TEST_F(WarChessCombatEvaluationTest, CopiesGoBackToThePoolOnce) {
    const WarDataPtr battle = Battle(0, Rules(0, R"(,"maxRoundNum_Fail":3)"));
    Start(battle);
    PumpUntilReported();
    ASSERT_EQ(reported.size(), 1u);
    std::set<const WarData*> free;
    for (int i = 0; i < WarData::warDataBuffLen; ++i) {
        const WarData* w = WarData::warDataBuff[i].get();
        EXPECT_TRUE(free.insert(w).second) << "returned twice";
        EXPECT_NE(w, ServerLogic::warData.get());
        EXPECT_NE(w, MapLogic::warData.get());
        EXPECT_NE(w, battle.get());
    }
    // Each copy is reused: the free list stays small however many steps were played.
    EXPECT_LE(WarData::warDataBuffLen, 3);
}

TEST_F(WarChessCombatEvaluationTest, ForecastReportFromTheLanguageTable) {
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    GameCFG::SetConfigForTests(
        "language",
        Parse(R"({"WarChess_Evalution_Result-1":"略处下风","WarChess_Evalution_Result2":"稳操胜券"})"));
    struct Case {
        int lifeLeft;
        int grade;
        const char* text;
    };
    const Case cases[] = {{100, -1, "略处下风"}, {1000, 2, "稳操胜券"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        effect = [c](WarData& war) {
            SetLife(*war.teamList[0], c.lifeLeft);
            Defeat(*war.teamList[1]);
        };
        WarDataUtils::WarDataResultEvalutionValue* got = nullptr;
        WarDataUtils::WarResultEvaluationStart(
            Battle(0, Rules(0)), [&got](WarDataUtils::WarDataResultEvalutionValue& r) { got = &r; });
        ASSERT_EQ(got, &WarDataUtils::WarDataResultEvalutionValue::instace);
        EXPECT_EQ(got->result, c.grade);
        EXPECT_EQ(got->reportMsg, c.text);
    }
    // Without a report call the instance is filled all the same; stopping reports nothing.
    WarDataUtils::WarResultEvaluationStart(Battle(0, Rules(0, R"(,"maxRoundNum_Fail":2)")), nullptr);
    WarDataUtils::WarResultEvaluationStop();
    EXPECT_EQ(WarDataUtils::WarDataResultEvalutionValue::instace.result, 2);
}

// The AI itself plays both sides: g1, g2 against a weaker c1, c2, all with the basic attack.
// Whatever it chooses, every battle ends and is graded.
TEST_F(WarChessCombatEvaluationTest, TheAIPlaysBothSidesToAnEnd) {
    Eval::caseAIForTests = nullptr;
    MathUtils::random.Seed(7);
    GameCFG::SetConfigForTests("warChessSkill", Parse(TestData("orders_skills.json")));
    BasicDataLogic::InitCFG(true);
    const std::string skills = R"("skillIDArr":["PuGong","","",""])";
    const std::string stage = StageText(
        SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[0,0],)" + skills) + "," +
                            GenText("g2", R"("flag":0,"hash":1,"XY":[0,2],)" + skills)) +
            "," +
            SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[3,0],"life":200,)" + skills) + "," +
                                GenText("c2", R"("flag":1,"hash":1001,"XY":[3,2],"life":150,)" + skills)),
        R"("nowRound":0)");
    const WarDataPtr battle = WarData::GetWarData(Parse(stage), false);
    battle->isEntrance = 1;

    Start(battle);
    PumpUntilReported(500);
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_EQ(Eval::resultArr.size(), 5u);
    for (int grade : Eval::resultArr) {
        EXPECT_GE(grade, -3);
        EXPECT_LE(grade, 2);
    }
    EXPECT_EQ(reported[0], Eval::GetAverageGrade(Eval::resultArr));
    EXPECT_NE(Eval::endIndex, 0);
    EXPECT_FALSE(WarChessAI::isOnlyDataRun);
    EXPECT_FALSE(ServerLogic::isAITest);

    // Its review: the moves of both sides up to the end; the battle handed in is untouched.
    reported.clear();
    Eval::creatReviewData = true;
    Start(battle);
    PumpUntilReported(500);
    ASSERT_EQ(reported.size(), 1u);
    const JsonData log = Eval::reviewJsonData["actionList"];
    ASSERT_GT(log.Count(), 2);
    EXPECT_EQ(log[0]["t"].ToString(), "move");
    EXPECT_EQ(log[log.Count() - 1]["t"].ToString(), "gameOver");
    EXPECT_EQ(battle->teamList[1]->genList.size(), 2u);
    EXPECT_TRUE(battle->actionList.empty());
}

}  // namespace tez::test
