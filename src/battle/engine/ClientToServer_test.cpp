#include "battle/engine/ClientToServer.h"

#include <gtest/gtest.h>

#include "battle/engine/BattleTestFixture.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "config/GameCFG.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// A battle built through "startGame" from a stage in the "barriers" table; every pass runs to
// its end within the call (nothing waits a frame while the scene is not paused).
class ClientToServerTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        ServerLogic::ResetForTests();
        ClientToServer::ResetForTests();
        ClientToServer::boardTakeOrders = [this](JsonData r) { delivered.push_back(r); };
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])")) + "," +
                                  SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
        GameCFG::SetConfigForTests("barriers", Parse(R"({"st1":)" + StageText(sides) + "}"));
    }
    void TearDown() override {
        ServerLogic::ResetForTests();
        ClientToServer::ResetForTests();
        BattleTest::TearDown();
    }
    JsonData Pass(const std::string& orders) {
        delivered.clear();
        platform::RoutineHandle h =
            platform::RoutineHost::Persistent().Start(ClientToServer::TakeOrders(Parse(orders)));
        EXPECT_FALSE(h.IsRunning());
        return delivered.empty() ? JsonData(nullptr) : delivered.back();
    }
    std::vector<JsonData> delivered;
};

std::string Types(const JsonData& results) {
    std::string out;
    for (int i = 0; i < results.Count(); ++i) out += (i ? "," : "") + results[i]["t"].ToString();
    return out;
}

}  // namespace

TEST_F(ClientToServerTest, StartGameBuildsTheBattleAndEchoesTheOrder) {
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ASSERT_FALSE(results.IsNull());
    EXPECT_EQ(Types(results), "startGame");
    EXPECT_TRUE(results[0].ContainsKey("stage"));
    ASSERT_TRUE(ServerLogic::warData);
    EXPECT_EQ(ServerLogic::warData->teamList.size(), 2u);
    EXPECT_EQ(ServerLogic::warData->actionList.size(), 1u);
}

TEST_F(ClientToServerTest, UnknownStageBuildsNothing) {
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"nope"}])");
    EXPECT_EQ(results.ToJson(), R"([{"t":"startGame","stageID":"nope"}])");
    EXPECT_FALSE(ServerLogic::warData);
}

TEST_F(ClientToServerTest, AllMovedEndsTheStepAfterTheOrders) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    const JsonData results =
        Pass(R"([{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":3}]}])");
    EXPECT_EQ(Types(results), "move,round");
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
}

TEST_F(ClientToServerTest, DecisionAfterAutomaticStepEndReportsTheSecondJudgement) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    // Side 0 loses when round 1 is reached.
    ServerLogic::warData->endJudgmentInfo->maxRoundNum_Fail = 1;
    Pass(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])");
    const JsonData results = Pass(R"([{"t":"roundOver","nowRound":0,"teamIndex":1}])");
    ASSERT_FALSE(results.IsNull());
    const JsonData last = results[results.Count() - 1];
    EXPECT_EQ(last["t"].ToString(), "gameOver");
    EXPECT_NE(last["index"].GetInt(), 0);
}

TEST_F(ClientToServerTest, BadOrdersAreRefusedAndLogged) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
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
        logs.Clear();
        const JsonData results = Pass(std::string("[") + c.order + "]");
        EXPECT_EQ(results.Count(), 0);
        EXPECT_TRUE(logs.Contains(std::string(c.log) + Parse(c.order).ToJson()));
    }
    logs.Clear();
    Pass("[5,null,[]]");
    EXPECT_EQ(logs.Count(platform::LogType::Error), 3);
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 0);
}

TEST_F(ClientToServerTest, ResumeCarriesTheRunningBattle) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    Pass(R"([{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":2,"y":3}]}])");
    const JsonData results = Pass(R"([{"t":"startGame","stageID":"ResumeWarData"}])");
    ASSERT_TRUE(results[0].ContainsKey("stage"));
    const JsonData stage = results[0]["stage"];
    EXPECT_EQ(stage["nowRoundStep"].GetInt(), 1);
    // A battle rebuilt from that JSON stands where the running one stands.
    const WarDataPtr again = WarData::GetWarData(TezJson::JsonObjectUtils::Clone(stage), false);
    EXPECT_EQ(again->teamList[0]->genList[0]->XY, (GridCell{2, 3}));
    EXPECT_EQ(again->nowRoundStep, 1);
}

TEST_F(ClientToServerTest, TakeOrdersRunRunsAtOnceWithoutJudgement) {
    Pass(R"([{"t":"startGame","stageID":"st1"}])");
    ServerLogic::isAITest = true;
    logs.Clear();
    ClientToServer::TakeOrdersRun(Parse(
        R"([{"t":"entranceDone"},{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[]}])"));
    EXPECT_FALSE(ServerLogic::isAITest);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "未指定节点t，无法执行: "), 1);
    // No automatic step end on this path.
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 0);
    EXPECT_TRUE(ServerLogic::warData->teamList[0]->genList[0]->isRun);
}

TEST_F(ClientToServerTest, PausedSceneHoldsTheResults) {
    bool paused = true;
    ClientToServer::scenePaused = [&paused] { return paused; };
    platform::RoutineHandle h =
        platform::RoutineHost::Persistent().Start(ClientToServer::TakeOrders(Parse(R"([{"t":"initGame"}])")));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(delivered.empty());
    paused = false;
    platform::Engine::Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(delivered.size(), 1u);
}

}  // namespace tez::test
