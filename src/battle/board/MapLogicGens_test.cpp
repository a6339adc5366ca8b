/*
 * Exercises MapLogic's static functions on one small battle that the tests reach as `war` and
 * MapLogic as its warData. Tests change the battle directly, call MapLogic, then compare the
 * battle, the calls noted by the view and the logged lines. Work that spans frames runs as a
 * routine: it starts at once, stops at its first wait, and moves on when a test steps the engine.
 * Checks placed before a step therefore see the state at that first wait, and checks after it see
 * the finished result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BoardObjectCache.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// The board's copy is the fixture's 8 x 6 battle with a few cell heights.
class MapLogicGensTest : public BoardTest {
  protected:
    // The table is keyed by x, then y, both as text, so 1.5 belongs to cell (2, -3). It has to be
    // in place before a test reads its first height, because MapLogic keeps the heights it has
    // read for the battle.
    void SetUp() override {
        BoardTest::SetUp();
        war->heightObj = Parse(R"({"basicH":0.25,"2":{"-3":1.5,"4":0}})");
        war->basicH = 0.25f;
        war->gridSize = 1;
    }
    // Frames of the default rate for about that long.
    static void StepFor(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of dropping the fraction.
        // At 30 frames a second, 0.25 s is 7.5 frames and steps 8.
        platform::Engine::Step(static_cast<int>(seconds * platform::Engine::FrameRate() + 0.5));
    }
    // A "joinGen" result of `count` generals of side 1 (hashes 1100, 1101, ...).
    JsonData JoinResult(int count, bool stepByStep) const {
        // The index sets both the hash and the x, so joiners never share a hash or a cell: a count
        // of 2 gives j0 (hash 1100) on (0, 5) and j1 (hash 1101) on (1, 5).
        std::string gens;
        for (int i = 0; i < count; ++i) {
            if (i) gens += ",";
            gens += GenText("j" + std::to_string(i), R"("flag":1,"hash":)" + std::to_string(1100 + i) +
                                                         R"(,"XY":[)" + std::to_string(i) + ",5]");
        }
        return Parse(R"({"t":"joinGen","stepByStepCreat":)" + std::string(stepByStep ? "1" : "0") +
                     R"(,"genList":[)" + gens + "]}");
    }
    // Builds the run of hashes the view is expected to have noted: (1100, 3) gives 1100, 1101,
    // 1102, and a count of 0 gives an empty list.
    static std::vector<int> Hashes(int from, int count) {
        std::vector<int> hashes;
        for (int i = 0; i < count; ++i) hashes.push_back(from + i);
        return hashes;
    }
};

}  // namespace

// ---- cell heights

TEST_F(MapLogicGensTest, HeightsComeFromTheirEntryEvenWhenZeroElseTheBasicHeight) {
    // The entry of height 0 separates "present" from "non-zero": a lookup that took 0 for missing
    // would return 0.25 there. The last two cases miss at different depths, first the row inside a
    // known column, then the column itself.
    const struct {
        const char* name;
        int x, y;
        float height;
    } cases[] = {
        {"own entry", 2, -3, 1.5f},
        {"entry of height 0", 2, 4, 0.0f},
        {"column without the row", 2, 0, 0.25f},
        {"no column", 3, 4, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(MapLogic::GetGridHeight(c.x, c.y), c.height);
        EXPECT_FLOAT_EQ(MapLogic::GetGridPos(c.x, c.y).y, c.height);
    }
    // Cached for the battle: a changed table shows only after the next Init.
    war->heightObj = Parse(R"({"basicH":0.25})");
    // The new table has no column 2, so 1.5 can come only from the kept heights. After Init the
    // same cell falls back to the basic height of 0.25.
    EXPECT_FLOAT_EQ(MapLogic::GetGridHeight(2, -3), 1.5f);
    MapLogic::Init();
    EXPECT_FLOAT_EQ(MapLogic::GetGridHeight(2, -3), 0.25f);
}

// ---- the result log and the replay start

TEST_F(MapLogicGensTest, ResultLogKeepsOnlyResultsOfAReplayableBattle) {
    const struct {
        const char* name;
        const char* result;  // null: no result at all
        bool noReplay;
        bool logged;
    } cases[] = {
        {"a result", R"({"t":"move","genIndex":0})", false, true},
        {"startGame is logged too", R"({"t":"startGame","stageID":"s1"})", false, true},
        {"no result", nullptr, false, false},
        {"an empty entry", "{}", false, false},
        {"no \"t\"", R"({"genIndex":0})", false, false},
        {"not an object", R"(["t"])", false, false},
        {"a noReplay battle", R"({"t":"move"})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries add up across calls, so the list is emptied for each case; otherwise the
        // expected size of 0 or 1 would count earlier cases too.
        war->actionList.clear();
        war->noReplay = c.noReplay;
        MapLogic::SetActionList(c.result ? Parse(c.result) : JsonData(nullptr));
        // ASSERT rather than EXPECT, since back() below is undefined on an empty list.
        ASSERT_EQ(war->actionList.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(war->actionList.back().ToJson(), c.result);
        }
    }
    // Without a battle there is no log to inspect, so the check is simply that the call returns.
    MapLogic::warData = nullptr;
    MapLogic::SetActionList(Parse(R"({"t":"move"})"));
}

// A startGame is left out only when it is the first entry. In the second case it comes second and
// is played like any other result.
TEST_F(MapLogicGensTest, ReplayPlaysTheLogFromAfterStartGame) {
    const struct {
        const char* name;
        std::vector<const char*> log;
        const char* played;
    } cases[] = {
        {"starts with startGame",
         {R"({"t":"startGame"})", R"({"t":"initGame"})", R"({"t":"round"})"},
         R"([{"t":"initGame"},{"t":"round"}])"},
        {"played whole",
         {R"({"t":"initGame"})", R"({"t":"startGame"})"},
         R"([{"t":"initGame"},{"t":"startGame"}])"},
        {"empty log", {}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        war->actionList.clear();
        war->additional = nullptr;
        // Playback state is static and outlives a case, so batches still queued from the previous
        // one would break the expected size of 1.
        ResetStatesForTests({"ServerToClient"});
        // Held playback leaves the replay in the queue, where the checks below can read it as a
        // single batch.
        HoldPlayback();
        for (const char* r : c.log) MapLogic::SetActionList(Parse(r));
        MapLogic::StartRePlay();
        ASSERT_EQ(ServerToClient::waitRunOrders.size(), 1u);
        EXPECT_EQ(ServerToClient::waitRunOrders.front().ToJson(), c.played);
        // The context was set to null above, so StartRePlay has to create the object before it can
        // add its key.
        EXPECT_EQ(war->additional.ToJson(), R"({"autoBtnHide":1})");
        // The log itself stays whole.
        EXPECT_EQ(war->actionList.size(), c.log.size());
    }
    // The battle's context keeps what it held.
    war->additional = Parse(R"({"city":"c1"})");
    MapLogic::StartRePlay();
    EXPECT_EQ(war->additional.ToJson(), R"({"city":"c1","autoBtnHide":1})");
}

TEST_F(MapLogicGensTest, ReplayListThatIsNotAListOfResultsIsRefused) {
    MapLogic::doStarReplayActList(JsonData(nullptr));
    EXPECT_EQ(logs.Count(platform::LogType::Error, "[MapLogic] the replay is not a list of results: null"),
              1);
    // The last two lists open with a valid result and are still refused whole: one bad entry means
    // that nothing reaches playback, not even the entries before it.
    const char* lists[] = {"{}", R"({"t":"move"})", "[1]", R"([{"t":"move"},[]])", R"([{"t":"move"},null])"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        // Cleared for each list so that the count of 1 below belongs to this list alone.
        logs.Clear();
        MapLogic::doStarReplayActList(Parse(list));
        EXPECT_TRUE(handedBack.empty());
        EXPECT_FALSE(ServerToClient::IsTaking());
        EXPECT_EQ(logs.Count(platform::LogType::Error, "[MapLogic] the replay"), 1);
    }
}

// ---- reinforcements

TEST_F(MapLogicGensTest, JoinersArriveWithObjectsAndTheirWaits) {
    // The "at once" fields describe the moment Start returns, before any frame has passed. With
    // six joiners nobody is centred by then, because the last one has not been reached.
    const struct {
        const char* name;
        int count;
        bool stepByStep;
        int joinedAtOnce;
        bool fx;
        std::vector<int> centredAtOnce;
    } cases[] = {
        // Four at once, the fifth is the last: the camera goes only to it.
        {"five", 5, false, 5, false, {1104}},
        // After the fifth a frame passes before the sixth.
        {"six", 6, false, 5, false, {}},
        // Step by step: each joiner shows its effect and pulls the camera, one after the other.
        {"step by step", 2, true, 1, true, {1100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is built once per test, not per case. Without this rebuild the next case
        // would bring hashes that are already on the board, and such joiners are skipped.
        TearDown();
        SetUp();
        platform::RoutineHandle join =
            platform::RoutineHost::Persistent().Start(MapLogic::JoinGen(JoinResult(c.count, c.stepByStep)));
        EXPECT_EQ(war->teamList[1]->genList.size(), static_cast<size_t>(c.joinedAtOnce));
        EXPECT_EQ(View().Created(), Hashes(1100, c.joinedAtOnce));
        EXPECT_EQ(View().JoinFx(), c.fx ? Hashes(1100, c.joinedAtOnce) : std::vector<int>{});
        EXPECT_EQ(View().Centred(), c.centredAtOnce);
        // Three seconds outlast the waits of each case, so whatever is still missing afterwards
        // was lost and not just late.
        StepFor(3);
        EXPECT_FALSE(join.IsRunning());
        EXPECT_EQ(war->teamList[1]->genList.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(View().Created(), Hashes(1100, c.count));
    }
}

TEST_F(MapLogicGensTest, FiveJoinersWaitTheCameraTheFrameAndTheEnd) {
    platform::RoutineHandle join =
        platform::RoutineHost::Persistent().Start(MapLogic::JoinGen(JoinResult(5, false)));
    // 0.4 s on the last joiner, a frame after the fifth, 0.3 s at the end.
    StepFor(0.6);
    // The two timed waits add up to 0.7 s plus a frame. The routine must still run at 0.6 s and be
    // done by 0.85 s, which fails if either wait is dropped or grows much longer.
    EXPECT_TRUE(join.IsRunning());
    StepFor(0.25);
    EXPECT_FALSE(join.IsRunning());

    // A joiner's object stands on its cell, turned to its facing.
    const GenDataPtr g = war->teamList[1]->genList[2];
    // The general holds its object weakly, so the handle is locked and tested before the transform
    // is read.
    const auto object = g->itemObj.lock();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetTransform().LocalPosition(), MapLogic::GetGridPos(2, 5));
    // The facing counts quarter turns: a toward of 1 is 90 degrees about y.
    EXPECT_FLOAT_EQ(object->GetTransform().LocalEulerAngles().y, g->toward * 90.0f);
}

TEST_F(MapLogicGensTest, JoinSkipsWhatCannotJoinAndKeepsTheCameraWhenAsked) {
    AddGen(1, "here", {4, 4});  // hash 1000
    // Three unusable entries come before the good one: a hash already on the board, a side that
    // does not exist and an entry that does not read. Each must be skipped with its own log line
    // without ending the pass, or "ok" would never join.
    const JsonData result =
        Parse(R"({"t":"joinGen","genList":[)" + GenText("same", R"("flag":1,"hash":1000)") + "," +
              GenText("far", R"("flag":5,"hash":5000)") + R"(,{"id":3},)" +
              GenText("ok", R"("flag":0,"hash":7,"XY":[1,2])") + "]}");
    MapLogic::creatGenNoCam = true;
    platform::RoutineHandle join = platform::RoutineHost::Persistent().Start(MapLogic::JoinGen(result));
    StepFor(2);
    EXPECT_FALSE(join.IsRunning());
    ASSERT_EQ(war->teamList[0]->genList.size(), 1u);
    EXPECT_EQ(war->teamList[0]->genList[0]->id, "ok");
    EXPECT_EQ(war->teamList[1]->genList.size(), 1u);
    // The general already there gets its object with the joiner's pass; nobody pulls the camera.
    EXPECT_EQ(View().Created(), (std::vector<int>{7, 1000}));
    EXPECT_TRUE(View().Centred().empty());
    EXPECT_EQ(logs.Count(platform::LogType::Warning, "is on the board already"), 1);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "names no side"), 1);
    EXPECT_EQ(logs.Count(platform::LogType::Error, "does not read"), 1);
}

TEST_F(MapLogicGensTest, PlaybackPlaysJoinGenIntoTheBoardCopy) {
    // The engine's battle is its own record here, as in a live battle.
    ServerLogic::warData = std::make_shared<WarData>();
    JsonData batch = JsonData::NewArray();
    batch.AddJsonData(Parse(R"({"t":"round","nowRound":2})"));
    batch.AddJsonData(JoinResult(1, false));
    ServerToClient::TakeOrders(batch);
    ServerToClient::TakeOrders(
        Parse(R"([{"t":"joinGen","genList":[)" + GenText("late", R"("flag":0,"hash":9,"XY":[0,0])") + "]}]"));
    // The second batch waits for the first.
    EXPECT_EQ(ServerToClient::waitRunOrders.size(), 1u);
    // No frame has been stepped yet: the first batch has run up to the wait inside its join, so
    // its joiner is on the board while side 0 is still empty.
    ASSERT_EQ(war->teamList[1]->genList.size(), 1u);
    EXPECT_TRUE(war->teamList[0]->genList.empty());
    StepFor(2);
    ASSERT_EQ(war->teamList[0]->genList.size(), 1u);
    EXPECT_EQ(war->teamList[0]->genList[0]->id, "late");
}

// ---- removal and tear-down

TEST_F(MapLogicGensTest, GenDieTakesOneGeneralOrReleasesEveryObject) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    const GenDataPtr b = AddGen(1, "b", {2, 2});
    const GenDataPtr c = AddGen(1, "c", {3, 3});
    platform::RoutineHandle create =
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false));
    // With both flags false, creation finishes inside Start, so the objects can be used without
    // stepping a frame.
    EXPECT_FALSE(create.IsRunning());
    ASSERT_FALSE(b->itemObj.expired());

    // The cases share one board and run in order, so the counts carry over. Side 1 starts with b
    // and c; b leaves alive (1 left, 0 dead), c dies (0 left, 1 dead), and naming b again changes
    // neither list.
    const struct {
        const char* name;
        GenDataPtr gen;
        bool toLive;
        size_t left1, dead1;
    } cases[] = {
        {"leaves alive", b, true, 1, 0},
        {"dies", c, false, 0, 1},
        {"not on the board", b, false, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        MapLogic::GenDie(k.gen, k.toLive);
        EXPECT_EQ(war->teamList[1]->genList.size(), k.left1);
        EXPECT_EQ(war->teamList[1]->dieGenList.size(), k.dead1);
        EXPECT_TRUE(k.gen->itemObj.expired());
    }
    EXPECT_FALSE(a->itemObj.expired());
    // A null general stands for all of them: the objects are released, but the generals stay in
    // their team lists, as the size check below shows.
    MapLogic::GenDie(nullptr, false);
    EXPECT_TRUE(a->itemObj.expired());
    EXPECT_EQ(war->teamList[0]->genList.size(), 1u);
}

TEST_F(MapLogicGensTest, ClearWarDataPutsTheSelectionBackAndDropsTheBattle) {
    war->isEntrance = 1;
    const GenDataPtr g = AddGen(0, "g", {3, 2});
    g->adapt = 0;
    platform::RoutineHandle create =
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false));
    MapLogic::ClickReadyRun(0, 0, true);
    ASSERT_TRUE(MapLogic::IsSelGen());
    // This strong reference keeps the instance alive past the tear-down, so IsDestroyed can still
    // be asked at the end.
    const auto object = g->itemObj.lock();
    ASSERT_TRUE(object);
    // Cleared with the model put back: from where a preview left it onto its cell.
    object->GetTransform().SetLocalPosition(MapLogic::GetGridPos(5, 2));
    MapLogic::ClearSelect(true);
    EXPECT_EQ(object->GetTransform().LocalPosition(), MapLogic::GetGridPos(3, 2));
    // ClearSelect has just dropped the selection, so the general is picked again to give
    // ClearWarData one to clear.
    MapLogic::ClickReadyRun(0, 0, true);
    MapLogic::ClearWarData();
    EXPECT_FALSE(MapLogic::IsSelGen());
    EXPECT_EQ(MapLogic::warData, nullptr);
    // `object` still holds the instance, so the handle reads as expired because the tear-down
    // reset it, not because the last owner went away.
    EXPECT_TRUE(g->itemObj.expired());
    EXPECT_TRUE(object->IsDestroyed());
    // The battle record outlives MapLogic's pointer through `war`, and the tear-down does not
    // empty its team lists.
    EXPECT_EQ(war->teamList[0]->genList.size(), 1u);
}

}  // namespace tez::test
