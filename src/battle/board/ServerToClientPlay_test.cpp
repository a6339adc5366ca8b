// The playback of result batches on the board's copy, with a headless stand-in for the battle
// window (not built yet) that records what the playback asks of it.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/ServerToClient.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Gives text only for an any that holds exactly a std::string or an int. Everything else, an empty
// any included, becomes "-", and so would a const char*, because any_cast matches the exact type.
std::string ParText(const std::any& par) {
    if (const auto* s = std::any_cast<std::string>(&par)) return *s;
    if (const auto* i = std::any_cast<int>(&par)) return std::to_string(*i);
    return "-";
}

// Lets a test drive the playback by hand: the nested Window turns every pause into a line of text
// in pauses, so the order of pauses can be compared with one vector.
class ServerToClientPlayTest : public BoardTest {
  protected:
    struct Window : BoardWindow {
        explicit Window(ServerToClientPlayTest& test) : test(test) {}
        bool exists() override { return true; }
        // The round is read at the moment of the call, so an entry ending in r0 or r1 shows
        // whether the pause came before or after a round result was applied.
        bool caseStory(int type, int parInt, const std::any& par) override {
            test.pauses.push_back(std::to_string(type) + " " + std::to_string(parInt) + " " + ParText(par) +
                                  " r" + std::to_string(test.war->nowRound));
            // Setting the flag ends the pause at once. Under holdPauses it stays as it is, and the
            // playback waits here until the test sets it.
            if (!test.holdPauses) ServerToClient::takeOrderPauseBol = true;
            return false;
        }
        // Releases the playback even under holdPauses, and records the type alone, so the round
        // banner appears as a bare "99".
        void casePlayRound(int type, int, const std::any&) override {
            test.pauses.push_back(std::to_string(type));
            ServerToClient::takeOrderPauseBol = true;
        }
        void submitWarData() override { ++test.snapshots; }
        ServerToClientPlayTest& test;
    };

    void SetUp() override {
        BoardTest::SetUp();
        slot = BoardWindow::Fill(window);
    }
    void TearDown() override {
        // Takes away the scene that the background test registers, so that it does not stay
        // registered for the next test.
        UIClass::RegisterScene(nullptr);
        BoardTest::TearDown();
    }
    // Gives the playback at most 500 steps of 0.02 s, ten seconds of game time, so a stuck pause
    // fails instead of hanging. The ASSERT leaves only this helper; the calling test still runs on
    // to its own checks.
    void PlayOut() {
        for (int i = 0; i < 500 && ServerToClient::IsTaking(); ++i) platform::Engine::StepSeconds(0.02);
        ASSERT_FALSE(ServerToClient::IsTaking());
    }

    std::vector<std::string> pauses;
    bool holdPauses = false;
    int snapshots = 0;
    Window window{*this};
    // Declared after window, so it is destroyed before the window it was filled with.
    BoardWindow::Slot slot;
};

}  // namespace

TEST_F(ServerToClientPlayTest, BatchesArrivingDuringPlaybackPlayInOrderOnTheSameRoutine) {
    war->nowRound = 0;
    holdPauses = true;
    ServerToClient::TakeOrders(Parse(R"([{"t":"round","nowRound":1,"nowRoundStep":0}])"));
    // No frame has been stepped yet: TakeOrders itself plays up to the first wait, which is the
    // first pause of the round result.
    ASSERT_EQ(pauses.size(), 1u);
    ServerToClient::TakeOrders(Parse(R"([{"t":"b"}])"));
    ServerToClient::TakeOrders(Parse(R"([{"t":"c"}])"));
    // Only "b" and "c" are counted, since the batch with the round left the queue when its
    // playback began.
    EXPECT_EQ(ServerToClient::waitRunOrders.size(), 2u);
    EXPECT_TRUE(ServerToClient::takeOrdersCor.IsRunning());
    // holdPauses must be cleared before the flag is set, or the next pause of the same round would
    // hold the playback again.
    holdPauses = false;
    ServerToClient::takeOrderPauseBol = true;
    PlayOut();
    ASSERT_EQ(war->actionList.size(), 3u);
    EXPECT_EQ(war->actionList[1]["t"].ToString(), "b");
    EXPECT_EQ(war->actionList[2]["t"].ToString(), "c");
    // One error each for "b" and "c": a result of an unknown kind is reported, yet it is still
    // recorded in actionList.
    EXPECT_EQ(logs.Count(platform::LogType::Error, "未指定节点t，无法执行: "), 2);
}

TEST_F(ServerToClientPlayTest, RoundPausesBeforeAndAfterItApplies) {
    war->nowRound = 0;
    ServerToClient::TakeOrders(Parse(R"([{"t":"round","nowRound":1,"nowRoundStep":0}])"));
    PlayOut();
    // Types 1 and 10 still see round 0, types 0 and 9 already see round 1. The banner entry
    // carries no round, so it shows only its place between the two pairs.
    EXPECT_EQ(pauses, (std::vector<std::string>{"1 -1 - r0", "10 -1 - r0", "99", "0 -1 - r1", "9 -1 - r1"}));
    EXPECT_EQ(war->nowRound, 1);
}

TEST_F(ServerToClientPlayTest, MoveWithAnEmptyRoutePausesForTheMoversCell) {
    const GenDataPtr g = AddGen(0, "1001", {3, 5});
    war->nowRound = 0;
    war->nowRoundStep = 0;
    ServerToClient::TakeOrders(
        Parse(R"([{"t":"move","nowRound":0,"teamIndex":0,"genIndex":0,"moveRouteList":[]}])"));
    PlayOut();
    // With no route to walk, the pauses use the cell the general stands on: step 0 and cell (3,5)
    // give the cell key first, then the same key with his id in front.
    EXPECT_EQ(pauses, (std::vector<std::string>{"-1 -1 t0_3_5 r0", "-1 -1 1001_t0_3_5 r0"}));
}

TEST_F(ServerToClientPlayTest, SnapshotOnceAfterTheLastResultAndJoinGenStopsRecordingForTheLoop) {
    ServerToClient::TakeOrders(Parse(R"([{"t":"x"},{"t":"y"}])"));
    PlayOut();
    EXPECT_EQ(war->actionList.size(), 2u);
    // Two results in one batch, but a single snapshot: it belongs to the batch's end, not to each
    // result.
    EXPECT_EQ(snapshots, 1);

    // This joinGen has no inReplayList, so it switches recording off, and the "x" behind it is
    // left out too.
    ServerToClient::TakeOrders(Parse(R"([{"t":"joinGen","genList":[]},{"t":"x"}])"));
    PlayOut();
    EXPECT_EQ(war->actionList.size(), 2u) << "neither the reinforcement nor what follows is recorded";
    EXPECT_EQ(snapshots, 1);

    // PlayOut let the former playback end, so this batch starts a fresh one. Both of its results
    // are recorded, 2 + 2 = 4.
    ServerToClient::TakeOrders(Parse(R"([{"t":"joinGen","inReplayList":1,"genList":[]},{"t":"x"}])"));
    PlayOut();
    EXPECT_EQ(war->actionList.size(), 4u) << "a new loop records again";
    EXPECT_EQ(snapshots, 2);
}

TEST_F(ServerToClientPlayTest, BackgroundStopsAfterTheBatchAndApplicationPauseResumes) {
    platform::SceneObject* obj = platform::SceneObject::Create("scene");
    TezSceneBase* scene = obj->AddComponent<TezSceneBase>();
    UIClass::RegisterScene(scene);
    // Set before the first batch, which still plays to its end; the pause status holds back only
    // the batch behind it.
    scene->pauseStatus = true;
    war->nowRound = 0;
    holdPauses = true;
    ServerToClient::TakeOrders(Parse(R"([{"t":"round","nowRound":1,"nowRoundStep":0}])"));
    ServerToClient::TakeOrders(Parse(R"([{"t":"b"}])"));
    holdPauses = false;
    ServerToClient::takeOrderPauseBol = true;
    for (int i = 0; i < 50; ++i) platform::Engine::StepSeconds(0.02);
    EXPECT_EQ(logs.Count(platform::LogType::Log, "退到后台啦，等会再说咯"), 1);
    EXPECT_FALSE(ServerToClient::takeOrdersCor.IsRunning());
    EXPECT_EQ(ServerToClient::waitRunOrders.size(), 1u);

    ServerToClient::AppFocus("ApplicationPause", std::any(true));
    EXPECT_EQ(logs.Count(platform::LogType::Log, "后台回来啦，有事情做咯"), 0) << "still in the background";
    scene->pauseStatus = false;
    ServerToClient::AppFocus("ApplicationPause", std::any(false));
    EXPECT_EQ(logs.Count(platform::LogType::Log, "后台回来啦，有事情做咯"), 1);
    PlayOut();
    EXPECT_EQ(war->actionList.back()["t"].ToString(), "b");
}

TEST_F(ServerToClientPlayTest, MalformedBatchesAndResultsAreRefused) {
    ServerToClient::TakeOrders(Parse(R"({"t":"x"})"));
    ServerToClient::TakeOrders(Parse(R"([1,{"a":2}])"));
    PlayOut();
    // Three errors for two batches: one for the object that is not an array, although it has a
    // "t", and one for each of the two elements without a "t".
    EXPECT_EQ(logs.Count(platform::LogType::Error, "客户端执行缺少t节点，无法获知指令类型: "), 3);
    EXPECT_TRUE(war->actionList.empty());
}

TEST_F(ServerToClientPlayTest, WithoutAWindowStartGameIsLoggedAndPausesEndAtOnce) {
    slot.Clear();
    war->nowRound = 0;
    ServerToClient::TakeOrders(Parse(R"([{"t":"startGame"},{"t":"round","nowRound":1,"nowRoundStep":0}])"));
    PlayOut();
    EXPECT_EQ(logs.Count(platform::LogType::Error, "开始游戏出错，warChessMod模块不存在。"), 1);
    EXPECT_EQ(war->nowRound, 1);
    EXPECT_TRUE(ServerToClient::takeOrderPauseBol);
}

TEST_F(ServerToClientPlayTest, SkillDeathsPauseNewestFirstAndWoundsPauseWithTheirLifePercent) {
    war->nowRound = 0;
    war->nowRoundStep = 0;
    // Team 1 has lost three already.
    for (const char* id : {"d0", "d1", "d2"}) war->teamList[1]->dieGenList.push_back(AddGen(1, id, {7, 0}));
    // Leaves the three in dieGenList alone, so that the team's dead count starts at 3 before a, b
    // and c are added.
    war->teamList[1]->genList.clear();
    const GenDataPtr a = AddGen(1, "1001", {3, 5}, 100);
    a->maxLife = 100;
    const GenDataPtr b = AddGen(1, "b", {4, 5}, 100);
    const GenDataPtr c = AddGen(1, "c", {5, 5}, 100);
    const GenDataPtr z = AddGen(0, "z", {1, 1}, 50);
    // A maximum of zero must not break the percentage; the expected entry for z has 0.
    z->maxLife = 0;
    auto hash = [](const GenDataPtr& g) { return std::to_string(g->hash); };
    ServerToClient::TakeOrders(Parse(R"([{"t":"skill","nowRound":0,"skillGridList":[{"runList":[)"
                                     R"({"mode":1,"hash":)" +
                                     hash(a) +
                                     R"(,"key":"life","val":40},)"
                                     R"({"mode":1,"hash":)" +
                                     hash(z) +
                                     R"(,"key":"life","val":10},)"
                                     R"({"mode":4,"hash":)" +
                                     hash(b) + R"(},{"mode":4,"hash":)" + hash(c) + R"(}]}]}])"));
    PlayOut();
    // The last death comes first: c with count 4, then b with 5. For the wounds, a falls to 40 of
    // 100 in team 1 and gives 1040, which fits 1000 for the team plus 40 percent.
    EXPECT_EQ(pauses, (std::vector<std::string>{"6 1 4 r0", "5 1 c r0", "6 1 5 r0", "5 1 b r0", "8 0 z r0",
                                                "8 1040 1001 r0"}));
    // The copy was taken before the records were written, so it holds 100 and not the new 40.
    EXPECT_EQ(ServerToClient::genLifeBack[a->hash], 100);
}

}  // namespace tez::test
