/*
 * Sends JSON order arrays through the engine's order channel and checks three things: the results
 * that reach the board, the state left in ServerLogic::warData and the errors logged. Pass starts
 * a TakeOrders routine and returns what the installed board hook received, so a test can treat a
 * pass as a plain call. Stages come from the barriers table or from the order itself, and a
 * startGame pass has to build the battle before orders can act on it. The scripted battle at the
 * end plays a fight to its end and repeats the second half on a resumed battle, comparing the
 * result texts.
 */
#include "battle/engine/ClientToServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// A battle built through "startGame" from a stage in the "barriers" table; every pass runs to
// its end within the call (nothing waits a frame while the scene is not paused).
class ClientToServerTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Stands in for the board: each result array handed over is appended to delivered, where
        // Pass picks it up.
        ClientToServer::boardTakeOrders.Install([this](JsonData r) { delivered.push_back(r); });
        // One general per side, g1 at (2,2) and c1 at (6,4), so a single move leaves its side with
        // nobody to act.
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])")) + "," +
                                  SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
        GameCFG::SetConfigForTests("barriers", Parse(R"({"st1":)" + StageText(sides) + "}"));
    }
    void TearDown() override {
        GenCFG::ResetForTests();
        BattleTest::TearDown();
    }
    // Clears delivered first, so the returned array can only come from this pass; null means that
    // the board got nothing. The routine has to finish inside Start, because nothing steps the
    // engine here. A test with a paused scene must therefore start its routine itself.
    JsonData Pass(const std::string& orders) {
        delivered.clear();
        platform::RoutineHandle h =
            platform::RoutineHost::Persistent().Start(ClientToServer::TakeOrders(Parse(orders)));
        EXPECT_FALSE(h.IsRunning());
        return delivered.empty() ? JsonData(nullptr) : delivered.back();
    }
    std::vector<JsonData> delivered;
};

// Joins the t values in result order, so a move followed by an automatic step end reads
// "move,round". Comparing this text checks the number and order of the results at once.
std::string Types(const JsonData& results) {
    std::string out;
    for (int i = 0; i < results.Count(); ++i) out += (i ? "," : "") + results[i]["t"].ToString();
    return out;
}

}  // namespace

// The order comes back as its own result with the built stage added under "stage". The single
// entry in actionList is the same echo, which opens the replay log.
TEST_F(ClientToServerTest, StartGameBuildsTheBattleAndEchoesTheOrder) {
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_FALSE(results.IsNull());
    EXPECT_EQ(Types(results), "startGame");
    EXPECT_TRUE(results[0].ContainsKey("stage"));
    ASSERT_TRUE(ServerLogic::warData);
    EXPECT_EQ(ServerLogic::warData->teamList.size(), 2u);
    EXPECT_EQ(ServerLogic::warData->actionList.size(), 1u);
}

// An id that is not in the table leaves the order as it was: the exact text comparison shows that
// no stage was added. The echo still reaches the board, while warData stays unset.
TEST_F(ClientToServerTest, UnknownStageBuildsNothing) {
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"nope"}])");
    EXPECT_EQ(results.ToJson(), R"([{"t":"startGame","stageID":"nope"}])");
    EXPECT_FALSE(ServerLogic::warData);
}

// g1 is the only general of side 0, so its move to (2,3) uses up the side. The pass then appends a
// round result by itself and nowRoundStep goes from 0 to 1.
TEST_F(ClientToServerTest, AllMovedEndsTheStepAfterTheOrders) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_TRUE(ServerLogic::warData);
    const JsonData results =
        Pass(R"([{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":3}]}])");
    EXPECT_EQ(Types(results), "move,round");
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
}

TEST_F(ClientToServerTest, DecisionAfterAutomaticStepEndReportsTheSecondJudgement) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_TRUE(ServerLogic::warData);
    // Side 0 loses when round 1 is reached.
    ServerLogic::warData->endJudgmentInfo->maxRoundNum_Fail = 1;
    // Side 0 ends its step by order, which makes it side 1's turn. The empty move of c1 then uses
    // up side 1, the automatic step end reaches round 1, and the limit of 1 decides the battle.
    Pass(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])");
    const JsonData results =
        Pass(R"([{"t":"move","nowRound":0,"teamIndex":1,"genIndex":0,"moveRouteList":[]}])");
    ASSERT_FALSE(results.IsNull());
    // The step-end results are dropped; the engine's copy has moved on all the same.
    EXPECT_EQ(Types(results), "move,gameOver");
    const JsonData over = results[1];
    EXPECT_NE(over["index"].GetInt(), 0);
    EXPECT_EQ(over["endType"].GetInt(), 1);
    EXPECT_EQ(ServerLogic::warData->nowRound, 1);
}

TEST_F(ClientToServerTest, BadOrdersAreRefusedAndLogged) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_TRUE(ServerLogic::warData);
    // A row pairs an order with the log text expected in front of that order's JSON. The rows
    // cover a missing t, an unknown t, a t that is not a string, and a known t without the nodes
    // it needs.
    struct Case {
        const char* order;
        const char* log;
    };
    const Case cases[] = {
        {R"({"x":1})", "服务端执行缺少t节点，无法获知指令类型: "},
        {R"({"t":"fly"})", "未指定节点t，无法执行: "},
        {R"({"t":7})", "未指定节点t，无法执行: "},
        {R"({"t":"roundOver"})", "ServerLogic.RoundOver缺少必要节点："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Without this, the message of an earlier row could satisfy the check of a later one; two
        // rows expect the same text.
        logs.Clear();
        const JsonData results = Pass(std::string("[") + c.order + "]");
        EXPECT_EQ(results.Count(), 0);
        EXPECT_TRUE(logs.Contains(std::string(c.log) + Parse(c.order).ToJson()));
    }
    logs.Clear();
    // A number, a null and an empty array are no orders at all. The three elements bring three
    // errors, and the running battle keeps its step.
    Pass("[5,null,[]]");
    EXPECT_EQ(logs.Count(platform::LogType::Error), 3);
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 0);
}

TEST_F(ClientToServerTest, NoReplayKeepsTheLogEmptyButResultsReachTheBoard) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_TRUE(ServerLogic::warData);
    // The flag is set after the start, whose echo is already in the log. Clearing the list lets
    // the last check show that roundOver added nothing.
    ServerLogic::warData->noReplay = true;
    ServerLogic::warData->actionList.clear();
    const JsonData results = Pass(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])");
    EXPECT_EQ(Types(results), "round");
    EXPECT_TRUE(ServerLogic::warData->actionList.empty());
}

TEST_F(ClientToServerTest, ResumeCarriesTheRunningBattle) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    Pass(R"([{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":3}]}])");
    // The id ResumeWarData is not in the barriers table; the stage is taken from the running
    // battle. That is why it carries step 1, reached when g1's move ended side 0's step.
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"ResumeWarData"}])");
    ASSERT_TRUE(results[0].ContainsKey("stage"));
    const JsonData stage = results[0]["stage"];
    EXPECT_EQ(stage["nowRoundStep"].GetInt(), 1);
    // A battle rebuilt from that JSON stands where the running one stands.
    const WarDataPtr again = WarData::GetWarData(TezJson::JsonObjectUtils::Clone(stage), false);
    ASSERT_TRUE(again);
    ASSERT_FALSE(again->teamList.empty());
    ASSERT_FALSE(again->teamList[0]->genList.empty());
    EXPECT_EQ(again->teamList[0]->genList[0]->XY, (GridCell{2, 3}));
    EXPECT_EQ(again->nowRoundStep, 1);
}

namespace {

// The first side of a started stage: each general's id ("/1" for the second party), then the
// team keys the test team may set, each as key=value (a unit by its id).
std::string FirstSide(const JsonData& stage) {
    const JsonData side = stage["teamList"][0];
    // A general without tid counts as first party, so t2 merged from team2 prints as "t2/1" and g1
    // as plain "g1".
    auto unit = [](const JsonData& g) {
        return g["id"].ToText() + (g.ContainsKey("tid") && g["tid"].GetInt() == 1 ? "/1" : "");
    };
    std::string out;
    for (const JsonData& g : side["genList"].Elements()) out += (out.empty() ? "" : " ") + unit(g);
    for (const char* key :
         {"teamName", "iconID", "wenfangAdd", "wenfangAdd1", "doctor", "doctor1", "kingSign", "kingSign1"}) {
        // Absent keys are left out of the text, so an expected side also shows which of these keys
        // the merge must not add.
        if (!side.ContainsKey(key)) continue;
        const JsonData v = side[key];
        out += std::string(" ") + key + "=" + (v.IsObject() ? unit(v) : TezJson::JsonReads::TextForm(v));
    }
    return out;
}

}  // namespace

// The expected text lists the stage's own general first, then the merged ones, then the team keys
// in FirstSide's fixed order. A team is merged only into a stage from the table that is not marked
// as a demo; a stage carried by the order stays as it is.
TEST_F(ClientToServerTest, StartGameMergesTheTestTeamIntoTheFirstSide) {
    const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])")) + "," +
                              SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
    // Both stages have the same sides and differ in isDemoStage alone, so the demo case isolates
    // the effect of that flag.
    GameCFG::SetConfigForTests("barriers", Parse(R"({"st1":)" + StageText(sides) + R"(,"demo":)" +
                                                 StageText(sides, R"("isDemoStage":1)") + "}"));
    GameCFG::SetConfigForTests("genCon", Parse(R"({"z1":{"camp":3,"adaptIndex":1},"z2":{"camp":2}})"));
    // The reset follows the table change so that GenCFG does not go on working with an earlier
    // genCon table.
    GenCFG::ResetForTests();
    const std::string t1 = GenText("t1", R"("XY":[3,3])"), t2 = GenText("t2", R"("XY":[3,4])");
    struct Case {
        const char* name;
        std::string team;  // empty: no test team loaded
        std::string order;
        const char* genIDs;  // testStageGenID
        std::string side;
    };
    const std::string st1 = R"({"t":"startGame","stageID":"st1"})";
    const Case cases[] = {
        {"no test team", "", st1, "", "g1 teamName=wei"},
        {"a list of generals", "[" + t1 + "," + t2 + "]", st1, "", "g1 t1 t2 teamName=wei"},
        {"a team object",
         R"({"genList":[)" + t1 + R"(],"teamName":"test","iconID":"i9","wenfangAdd":2,"doctor":)" +
             GenText("d1") + R"(,"kingSign":)" + GenText("k1") + "}",
         st1, "", "g1 t1 teamName=test iconID=i9 wenfangAdd=2 doctor=d1 kingSign=k1"},
        {"a second party",
         R"({"genList":[)" + t1 + R"(],"team2":{"genList":[)" + t2 + R"(],"wenfangAdd":3,"doctor":)" +
             GenText("d2") + R"(,"kingSign":)" + GenText("k2") + "}}",
         st1, "", "g1 t1 t2/1 teamName=wei wenfangAdd1=3 doctor1=d2/1 kingSign1=k2/1"},
        {"a demo stage", "[" + t1 + "]", R"({"t":"startGame","stageID":"demo"})", "", "g1 teamName=wei"},
        {"a stage in the order", "[" + t1 + "]",
         R"({"t":"startGame","stageID":"x","stage":)" + StageText(sides) + "}", "", "g1 teamName=wei"},
        // Fewer ids than generals: the rest go; more ids than generals: the rest are unused.
        {"test-stage ids", "[" + t1 + "," + t2 + "]", st1, "z1", "g1 z1 teamName=wei"},
        {"more ids than generals", "[" + t1 + "]", st1, "z2,z1", "g1 z2 teamName=wei"},
        {"unreadable text", "[{", st1, "", "g1 teamName=wei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the team loaded by the previous case. The settings are written after the reset and
        // before GetFightTeam, because the ids are applied while the team is loaded and not at
        // startGame.
        ResetStatesForTests({"ServerLogic"});
        ServerLogic::testStageSettings.testStageGenID = c.genIDs;
        ServerLogic::testStageSettings.testStageGenRatio = 1.5f;
        if (!c.team.empty()) ServerLogic::GetFightTeam(c.team);
        // Loading counts as done even for the unreadable text, which then simply merges nothing.
        EXPECT_TRUE(ServerLogic::loadTeamDone || c.team.empty());
        // A second start merges the same team again: the loaded team is not changed by a merge.
        for (int start = 0; start < 2; ++start) {
            const JsonData results = Pass("[" + c.order + "]");
            ASSERT_EQ(Types(results), "startGame");
            const JsonData stage = results[0]["stage"];
            EXPECT_EQ(FirstSide(stage), c.side);
            // The battle is built from the merged stage.
            ASSERT_TRUE(ServerLogic::warData);
            EXPECT_EQ(static_cast<int>(ServerLogic::warData->teamList[0]->genList.size()),
                      stage["teamList"][0]["genList"].Count());
        }
    }
    EXPECT_TRUE(logs.Contains("test team unreadable"));

    // The replaced general takes the id's camp and soldier kind and the test ratio.
    ResetStatesForTests({"ServerLogic"});
    ServerLogic::testStageSettings.testStageGenID = "z1";
    ServerLogic::testStageSettings.testStageGenRatio = 1.5f;
    ServerLogic::GetFightTeam("[" + t1 + "]");
    // Read straight after loading, with no startGame in between. For z1, camp 3 and adaptIndex 1
    // arrive as camp and adapt, and the ratio arrives as attributeBonus; 1.5 has an exact float
    // form, so the comparison as double holds.
    const JsonData gen = ServerLogic::teamGenListJson[0];
    EXPECT_EQ(gen["camp"].GetInt(), 3);
    EXPECT_EQ(gen["adapt"].GetInt(), 1);
    EXPECT_EQ(gen["attributeBonus"].GetDouble(), 1.5);
    // The text was a bare list of generals, so there is no team object to keep.
    EXPECT_TRUE(ServerLogic::teamJson.IsNull());
}

TEST_F(ClientToServerTest, TakeOrdersRunRunsAtOnceWithoutJudgement) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_TRUE(ServerLogic::warData);
    // Set by hand, so that the check below shows the run clearing it.
    ServerLogic::isAITest = true;
    logs.Clear();
    // entranceDone is not an order this path can run and accounts for the one error, yet the move
    // behind it is still carried out and sets isRun. Through TakeOrders the same move would have
    // used up side 0 and advanced the step.
    ClientToServer::TakeOrdersRun(Parse(
        R"([{"t":"entranceDone"},{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[]}])"));
    EXPECT_FALSE(ServerLogic::isAITest);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "未指定节点t，无法执行: "), 1);
    // No automatic step end on this path.
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 0);
    ASSERT_FALSE(ServerLogic::warData->teamList.empty());
    ASSERT_FALSE(ServerLogic::warData->teamList[0]->genList.empty());
    EXPECT_TRUE(ServerLogic::warData->teamList[0]->genList[0]->isRun);
}

TEST_F(ClientToServerTest, PausedSceneHoldsTheResults) {
    bool paused = true;
    ClientToServer::scenePaused.Install([&paused] { return paused; });
    // Started directly because Pass expects the routine to end within the call. The hook reads the
    // local flag by reference, so the test can lift the pause while the routine waits.
    platform::RoutineHandle h =
        platform::RoutineHost::Persistent().Start(ClientToServer::TakeOrders(Parse(R"([{"t":"initGame"}])")));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(delivered.empty());
    paused = false;
    // One frame is enough for the waiting routine to see the lifted pause, deliver its array and
    // end.
    platform::Engine::Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(delivered.size(), 1u);
}

namespace {

// A whole battle: g1 and g2 (side 0) against c1 and c2 (side 1) with a basic attack and a
// passive guard, from "startGame" to "gameOver". The second half also runs on a battle resumed
// from the JSON of the first, from the same random state.
class ScriptedBattleTest : public ClientToServerTest {
  protected:
    void SetUp() override {
        ClientToServerTest::SetUp();
        GameCFG::SetConfigForTests("warChessSkill", Parse(TestData("orders_skills.json")));
        BasicDataLogic::InitCFG(true);
        const std::string skills = R"("skillIDArr":["PuGong","","",""])";
        // Attackers and targets share rows: g1 and c1 on y 0, g2 and c2 on y 2. They start three
        // cells apart, so each attacker has to walk two cells to stand next to its target.
        const std::string sides =
            SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[0,0],)" + skills) + "," +
                                GenText("g2", R"("flag":0,"hash":1,"XY":[0,2],)" + skills)) +
            "," +
            SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[3,0],"life":200,)" + skills) + "," +
                                GenText("c2", R"("flag":1,"hash":1001,"XY":[3,2],"life":150,)" + skills));
        GameCFG::SetConfigForTests("barriers", Parse(R"({"st2":)" + StageText(sides) + "}"));
    }
    // The route names the farthest cell first: [{2,0},{1,0}] takes g1 from (0,0) over (1,0) to
    // (2,0). An empty route "[]" still counts as the general's move.
    static std::string Move(int team, int gen, const std::string& route, int round) {
        return R"({"t":"move","nowRound":)" + std::to_string(round) + R"(,"teamIndex":)" +
               std::to_string(team) + R"(,"genIndex":)" + std::to_string(gen) + R"(,"moveRouteList":)" +
               route + "}";
    }
    // Skill index 0 is the first entry of skillIDArr, the basic attack; attX and attY name the
    // target cell, not a general.
    static std::string Attack(int team, int gen, int x, int y, int round) {
        return R"({"t":"skill","nowRound":)" + std::to_string(round) + R"(,"teamIndex":)" +
               std::to_string(team) + R"(,"genIndex":)" + std::to_string(gen) +
               R"(,"useSkillIndex":0,"attX":)" + std::to_string(x) + R"(,"attY":)" + std::to_string(y) + "}";
    }
    // Passes after the first half: g1 and g2 strike until side 1 is gone.
    std::vector<std::string> SecondHalf() const {
        std::vector<std::string> passes;
        // Starts at 1 because the first half closes round 0. Twelve rounds are only an upper
        // limit, as Play stops at the end of the battle.
        for (int round = 1; round <= 12; ++round) {
            passes.push_back("[" + Move(0, 0, "[]", round) + "," + Attack(0, 0, 3, 0, round) + "]");
            passes.push_back("[" + Move(0, 1, "[]", round) + "," + Attack(0, 1, 3, 2, round) + "]");
            // Side 0's step ends by itself once g1 and g2 have moved. c1 and c2 get no orders, so
            // side 1 has to be ended explicitly.
            passes.push_back(R"([{"t":"roundOver","nowRound":)" + std::to_string(round) +
                             R"(,"teamIndex":1}])");
        }
        return passes;
    }
    // Keeps one element per delivered pass, so the results are nested: pass first, then result. It
    // stops after the pass whose last log entry is gameOver, which relies on the replay log; with
    // noReplay set it would run through the whole list.
    JsonData Play(const std::vector<std::string>& passes) {
        JsonData all = JsonData::NewArray();
        for (const std::string& p : passes) {
            const JsonData r = Pass(p);
            if (!r.IsNull()) all.AddJsonData(r);
            if (ServerLogic::warData && !ServerLogic::warData->actionList.empty() &&
                ServerLogic::warData->actionList.back()["t"].ToString() == "gameOver")
                break;
        }
        return all;
    }
};

}  // namespace

TEST_F(ScriptedBattleTest, PlaysToGameOverAndResumesIdentically) {
    const std::vector<std::string> firstHalf = {
        R"([{"t":"startGame","stageID":"st2"}])",
        R"([{"t":"initGame"}])",
        "[" + Move(0, 0, R"([{"x":2,"y":0},{"x":1,"y":0}])", 0) + "," + Attack(0, 0, 3, 0, 0) + "]",
        "[" + Move(0, 1, R"([{"x":2,"y":2},{"x":1,"y":2}])", 0) + "," + Attack(0, 1, 3, 2, 0) + "]",
        R"([{"t":"roundOver","nowRound":0,"teamIndex":1}])",
    };
    MathUtils::random.Seed(11);
    // The start is played alone, because the generals whose skills are changed below exist only
    // once the battle is built.
    JsonData first = Play({firstHalf[0]});
    ASSERT_TRUE(ServerLogic::warData);
    // Slot 1 holds each general's own skill from the general table; the guard goes in slot 2.
    for (const TeamDataPtr& team : ServerLogic::warData->teamList)
        for (const GenDataPtr& gen : team->genList) gen->skillIDArr[2] = "guard";
    const JsonData rest = Play({firstHalf.begin() + 1, firstHalf.end()});
    for (int i = 0; i < rest.Count(); ++i) first.AddJsonData(rest[i]);
    // Has to be taken between the halves, while the battle stands at the start of round 1 and
    // before the second half changes it.
    const JsonData snapshot = ServerLogic::warData->GetJson();
    // A seed of its own for the second half: the resumed battle never draws the first half's
    // random numbers, so both runs must begin this half from the same state.
    MathUtils::random.Seed(12);
    const JsonData second = Play(SecondHalf());
    ASSERT_GT(second.Count(), 0);
    // The last result of the last pass must be the decision, which also proves that the twelve
    // rounds were enough.
    const JsonData lastPass = second[second.Count() - 1];
    const JsonData over = lastPass[lastPass.Count() - 1];
    EXPECT_EQ(over.ToJson(), R"({"t":"gameOver","index":1,"endType":0})");

    // Results of every pass and the replay log (which holds the same "startGame" echo), without
    // the echo's stage.
    first[0][0].Remove("stage");
    JsonData replay = JsonData::NewArray();
    for (const JsonData& r : ServerLogic::warData->actionList)
        replay.AddJsonData(TezJson::JsonObjectUtils::Clone(r));
    JsonData golden = JsonData::NewObject();
    golden.SetJsonData("first", first);
    golden.SetJsonData("second", second);
    golden.SetJsonData("replay", replay);
    // TEZ_WRITE_GOLDEN=1 rewrites the golden file after an intended change of the rules.
    if (std::getenv("TEZ_WRITE_GOLDEN"))
        std::ofstream(std::string(TEZ_BATTLE_TESTDATA) + "/orders_golden.json") << golden.ToJson();
    EXPECT_EQ(golden.ToJson(), TestData("orders_golden.json"));

    // A battle resumed from the first half's JSON plays the second half the same way.
    ResetStatesForTests({"ServerLogic"});
    JsonData start = Parse(R"([{"t":"startGame","stageID":"resumed"}])");
    // The stage in the order is used directly; the id "resumed" is in no table.
    start[0].SetJsonData("stage", snapshot);
    const JsonData resumedStart = Pass(start.ToJson());
    ASSERT_TRUE(ServerLogic::warData);
    EXPECT_EQ(ServerLogic::warData->nowRound, 1);
    MathUtils::random.Seed(12);
    // With the seed and the passes equal, any difference in the text means that the snapshot lost
    // or changed some state.
    EXPECT_EQ(Play(SecondHalf()).ToJson(), second.ToJson());
}

}  // namespace tez::test
