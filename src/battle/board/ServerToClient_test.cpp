#include "battle/board/ServerToClient.h"

#include <gtest/gtest.h>

#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/MapLogic.h"
#include "battle/testing/BattleTestFixture.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "platform/frame/Engine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

class ServerToClientTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Reset();
        RegisterBattleBoard();
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])")) + "," +
                                  SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
        ServerLogic::SetWarData(WarData::GetWarData(Parse(StageText(sides)), false));
    }
    void TearDown() override {
        Reset();
        BattleTest::TearDown();
    }
    static void Reset() {
        ResetBattleBoardForTests();
        ClientToServer::ResetForTests();
        ServerLogic::ResetForTests();
    }
};

}  // namespace

TEST_F(ServerToClientTest, DispatchRunsAPassOnTheNextFrameAndQueuesItsResults) {
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])"));
    EXPECT_EQ(ServerToClient::lockText, "加载中...");
    EXPECT_TRUE(ServerToClient::playQueue.empty());
    platform::Engine::Step();
    ASSERT_EQ(ServerToClient::playQueue.size(), 1u);
    EXPECT_EQ(ServerToClient::playQueue.front()[0]["t"].ToString(), "round");
    EXPECT_TRUE(ServerToClient::lockText.empty());
    EXPECT_EQ(ServerToClient::RunningPasses(), 0);
}

TEST_F(ServerToClientTest, AiRunsAtOnceAndReplayIgnoresOrders) {
    ServerLogic::isAITest = true;
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])"));
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
    EXPECT_FALSE(ServerLogic::isAITest);
    EXPECT_TRUE(ServerToClient::playQueue.empty());

    MapLogic::warData = ServerLogic::warData;
    MapLogic::warData->isRePlay = true;
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":1}])"));
    platform::Engine::Step();
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
    EXPECT_TRUE(ServerToClient::playQueue.empty());
}

TEST_F(ServerToClientTest, EntranceOrderCarriesTheUserTeamCells) {
    MapLogic::warData = ServerLogic::warData;
    const JsonData orders = ClientToServer::GetEntranceJson();
    EXPECT_EQ(orders.ToJson(), R"([{"t":"entranceDone","XYData":[[2,2]]}])");
}

}  // namespace tez::test
