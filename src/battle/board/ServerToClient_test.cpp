/*
 * Runs the order channel against the real engine: orders enter through DispatchOrders, ServerLogic
 * works on its war, and the results play back on MapLogic's war. The fixture loads a small stage
 * with one general on each of two sides. Most tests give the board a clone of the engine's war, so
 * that a change on the board proves that a result was played; where both share one war, only the
 * engine's side or the built order is checked. Time moves only when a test steps the platform
 * engine.
 */
#include "battle/board/ServerToClient.h"

#include <gtest/gtest.h>

#include "battle/board/BattleBoardRegistration.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/testing/BattleTestFixture.h"
#include "platform/frame/Engine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Side wei has g1, hash 0, on cell (2,2), and side shu has c1, hash 1000, on (6,4). The round-over
// orders name these sides by teamIndex 0 and 1.
class ServerToClientTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        RegisterBattleBoard();
        const std::string sides = SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[2,2])")) + "," +
                                  SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])"));
        ServerLogic::SetWarData(WarData::GetWarData(Parse(StageText(sides)), false));
    }
};

}  // namespace

TEST_F(ServerToClientTest, DispatchLocksRunsAPassOnTheNextFrameAndPlaysItsResults) {
    struct Window : BoardWindow {
        std::vector<std::string> calls;
        bool exists() override { return true; }
        void lockLoading(float a, const std::string& t) override { calls.push_back(t + std::to_string(a)); }
        void unLockLoading() override { calls.push_back("unlock"); }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const std::vector<std::string>& calls = window.calls;
    // The board needs its own copy here: on a shared war the engine's pass alone would move
    // nowRoundStep to 1, and the later check would prove nothing about the playback.
    MapLogic::warData = ServerLogic::warData->Clone(true);
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])"));
    // The text and std::to_string(0.0f) are joined, hence the six decimals. No "unlock" has come
    // yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"加载中...0.000000"}));
    // No result exists at this point; the waiting dispatch alone already counts as taking.
    EXPECT_TRUE(ServerToClient::IsTaking());
    for (int i = 0; i < 100 && ServerToClient::IsTaking(); ++i) platform::Engine::StepSeconds(0.02);
    EXPECT_FALSE(ServerToClient::IsTaking());
    EXPECT_EQ(MapLogic::warData->nowRoundStep, 1);
    EXPECT_EQ(ServerToClient::nearTakeOrder, "round");
    // Another 0.6 s of frames, as the unlock may come later than the end of the playback.
    for (int i = 0; i < 30; ++i) platform::Engine::StepSeconds(0.02);
    EXPECT_EQ(calls.back(), "unlock");
}

// The engine refuses the second step's round-over until it has taken the first's: the new round
// comes only when both arrays reach it, in the order they were dispatched.
TEST_F(ServerToClientTest, TwoArraysDispatchedInOneFrameBothReachTheEngineInOrder) {
    MapLogic::warData = ServerLogic::warData->Clone(true);
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])"));
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":1}])"));
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 0) << "each array waits for its frame";
    for (int i = 0; i < 200 && ServerToClient::IsTaking(); ++i) platform::Engine::StepSeconds(0.02);
    EXPECT_FALSE(ServerToClient::IsTaking());
    // Both copies are checked: the engine's for having taken the orders, the board's for having
    // played the results.
    for (const WarData* war : {ServerLogic::warData.get(), MapLogic::warData.get()}) {
        EXPECT_EQ(war->nowRound, 1);
        // With two sides the step goes 0, 1 and back to 0 as the round goes from 0 to 1.
        EXPECT_EQ(war->nowRoundStep, 0);
    }
    EXPECT_TRUE(ServerToClient::waitDispatchOrders.empty());
}

TEST_F(ServerToClientTest, AiRunsAtOnceAndReplayIgnoresOrders) {
    ServerLogic::isAITest = true;
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":0}])"));
    // No frame has been stepped: in the AI test the engine's pass runs inside DispatchOrders. The
    // test flag is also down again when the call returns.
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
    EXPECT_FALSE(ServerLogic::isAITest);
    EXPECT_FALSE(ServerToClient::IsTaking());

    // Shares the engine's war instead of cloning it, so the replay mark below is set on the one
    // war both sides use.
    MapLogic::warData = ServerLogic::warData.Get();
    MapLogic::warData->isRePlay = true;
    ServerToClient::DispatchOrders(Parse(R"([{"t":"roundOver","nowRound":0,"teamIndex":1}])"));
    platform::Engine::Step();
    // Still 1: had the order of team 1 been taken, the step would have returned to 0 and the round
    // would have moved on.
    EXPECT_EQ(ServerLogic::warData->nowRoundStep, 1);
    EXPECT_FALSE(ServerToClient::IsTaking());
}

// A replay records what the board played: a result without its kind, and a second end, are not.
TEST_F(ServerToClientTest, AReplayRecordsTheResultsTheBoardPlayed) {
    struct Window : BoardWindow {
        bool exists() override { return true; }
        // (the battle window's end marks the battle over)
        platform::Routine gameOver(JsonData) override {
            MapLogic::isGameOver = true;
            co_return;
        }
    } window;
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    MapLogic::warData = ServerLogic::warData->Clone(true);
    MapLogic::warData->isRePlay = true;
    // A leftover of an earlier replay, which StartRePlay has to clear; otherwise "from before"
    // would lead the list of kinds.
    ServerToClient::replayPlayed.push_back(Parse(R"({"t":"from before"})"));
    MapLogic::warData->actionList.clear();
    for (const char* r : {R"({"t":"initGame"})", R"({"nowRound":0})", R"({"t":"gameOver","win":0})",
                          R"({"t":"gameOver","win":0})"})
        MapLogic::warData->actionList.push_back(Parse(r));
    MapLogic::StartRePlay();
    for (int i = 0; i < 300 && ServerToClient::IsTaking(); ++i) platform::Engine::StepSeconds(0.02);
    EXPECT_FALSE(ServerToClient::IsTaking());
    std::vector<std::string> kinds;
    for (const JsonData& r : ServerToClient::replayPlayed) kinds.push_back(r["t"].ToText());
    // Four results go in and two are kept. The one without "t" is refused with an error, and the
    // second gameOver comes after isGameOver was set.
    EXPECT_EQ(kinds, (std::vector<std::string>{"initGame", "gameOver"}));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "缺少t节点"), 1) << "the result without its kind";
}

TEST_F(ServerToClientTest, PauseKeys) {
    EXPECT_EQ(ServerToClient::CellKey(1, 3, 5), "t1_3_5");
    EXPECT_EQ(ServerToClient::GenKey("1001", 1, 3, 5), "1001_t1_3_5");
}

TEST_F(ServerToClientTest, EntranceOrderCarriesTheUserTeamCells) {
    MapLogic::warData = ServerLogic::warData.Get();
    const JsonData orders = ClientToServer::GetEntranceJson();
    // Only g1's cell is listed; c1 on (6,4) belongs to the other side.
    EXPECT_EQ(orders.ToJson(), R"([{"t":"entranceDone","XYData":[[2,2]]}])");
}

}  // namespace tez::test
