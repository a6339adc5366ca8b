// Stage-script kinds that change the battle: each writes the board's copy and the engine's own
// copy alike (the engine keeps a battle of its own here, its generals the board's twins by hash),
// walks and creations run across frames, and the sample stage's script leaves both copies
// agreeing for the engine's next pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SceneBoardView.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/WarGenCon.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Shader.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/MessageManager.h"

namespace tez::test {
namespace {

using platform::LogType;
using TezJson::JsonData;

// Reads the whole file in binary mode, so the UTF-8 text reaches the JSON parser byte for byte. A
// file that cannot be opened yields an empty string and no error here; the failure then shows up
// later, at the parse or in the test's expectations.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the messages shown since the last ResetForTests whose text equals the "client data out of
// step with the server" notice exactly. The comparison yields 0 or 1, which is added to n, so a
// differently worded message is not counted.
int DataErrors() {
    int n = 0;
    for (const auto& m : MessageManager::shown) n += m.msg == "客户端数据与服务器没有对齐，需要重置关卡。";
    return n;
}

// Both copies' generals: the same hashes on the same sides in the same order, each at the same
// cell with the same id, facing, life and AI type.
void ExpectCopiesAgree(const WarData& board, const WarData& engine) {
    // The size checks are ASSERTs because the loops index both lists with one counter. A failed
    // ASSERT returns from this helper only, so the calling test carries on with its next
    // statement.
    ASSERT_EQ(board.teamList.size(), engine.teamList.size());
    for (size_t t = 0; t < board.teamList.size(); ++t) {
        // Names the side in each failure inside this pass; the per-general checks add the index or
        // the id, so one report line is enough to find the general.
        SCOPED_TRACE("team " + std::to_string(t));
        const auto& b = board.teamList[t];
        const auto& e = engine.teamList[t];
        EXPECT_EQ(b->teamName, e->teamName);
        ASSERT_EQ(b->genList.size(), e->genList.size());
        for (size_t i = 0; i < b->genList.size(); ++i) {
            const GenData& x = *b->genList[i];
            const GenData& y = *e->genList[i];
            EXPECT_EQ(x.hash, y.hash) << i;
            EXPECT_EQ(x.id, y.id) << i;
            EXPECT_EQ(x.XY, y.XY) << x.id;
            EXPECT_EQ(x.toward, y.toward) << x.id;
            EXPECT_EQ(x.life, y.life) << x.id;
            EXPECT_EQ(x.aiType, y.aiType) << x.id;
        }
        // The dead are compared by hash and order alone, so a difference in, say, their life or
        // cell goes unnoticed here. Order matters: the same generals buried in another sequence
        // fail.
        ASSERT_EQ(b->dieGenList.size(), e->dieGenList.size());
        for (size_t i = 0; i < b->dieGenList.size(); ++i)
            EXPECT_EQ(b->dieGenList[i]->hash, e->dieGenList[i]->hash);
    }
}

// Fixture for one battle held twice: war is the board's copy, from the base class, and engine is
// the one ServerLogic works on. engine is empty until SplitCopies or the test itself fills it, so
// Twin may be used only after that.
class MapLogicActionGenTest : public BoardTest {
  protected:
    // The base SetUp has to come first, as the lines below write to war. The config is registered
    // for each test anew because TearDown wipes it.
    void SetUp() override {
        BoardTest::SetUp();
        RegisterConfig();
        MessageManager::ResetForTests();
        // Deployment over, cells 1.5 x 5 units wide.
        war->isEntrance = 1;
        war->gridSize = 1.5f;
    }
    // The messages and the config tables are static and would outlast the test, so they are reset
    // here, before the base class takes down the board.
    void TearDown() override {
        MessageManager::ResetForTests();
        GameCFG::ResetForTests();
        BoardTest::TearDown();
    }
    // The engine takes a copy of its own, as in a live battle, and every general its object.
    void SplitCopies() {
        // Add and adjust the generals before calling this. The clone takes the lists as they
        // stand, so a general added afterwards would exist on the board alone and have no twin.
        // Tests read itemObj straight after this call without running a frame, so they rely on
        // CreatItem making the objects in its first step.
        engine = war->Clone(true);
        ServerLogic::warData = engine;
        platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();
    }
    // Sends one script action and returns the record of its callback. Walks and creations call
    // back frames later, so tests keep the returned Answer and ask it again after RunSeconds; it
    // has to see calls made after Run has returned.
    static Answer Run(const std::string& json) {
        Answer answer;
        MapLogic::WarChessAction(Parse(json), answer.Callback());
        return answer;
    }
    // Pairs by hash, not by id, because the two copies are separate objects and an id can be
    // rewritten by "ChangeGen" with "re_id". It searches the engine's battle as it is now, so a
    // twin is still found after it has changed sides.
    GenDataPtr Twin(const GenDataPtr& gen) const { return BasicDataLogic::GetGenData(gen->hash, *engine); }
    // Where the general's board object stands, as opposed to XY, the cell in the data. The weak
    // pointer is dereferenced unchecked, so the general must have its object: call SplitCopies
    // first. The two differ while a walk is running.
    static platform::Vector3 ModelAt(const GenData& gen) {
        return gen.itemObj.lock()->GetTransform().LocalPosition();
    }
    // Counts cover everything since the fixture was built, SetUp included, or since the last
    // log.Clear(). A test that expects exactly one line after earlier actions therefore clears the
    // log first.
    int Errors(const std::string& containing) const { return log.Count(LogType::Error, containing); }
    int Infos(const std::string& containing) const { return log.Count(LogType::Log, containing); }

    LogCapture log;
    WarDataPtr engine;
};

// ---- "MoveGen"

TEST_F(MapLogicActionGenTest, MoveGenToATakenCellWalksToTheNearestFreeOneAndImmCallsBackAtOnce) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    AddGen(1, "b", {5, 3});
    AddGen(1, "c", {6, 3});  // the first offset taken too: the second, (0, 1)
    SplitCopies();
    const Answer moved = Run(R"({"t": "MoveGen", "teamIndex": 0, "id": "a", "dX": 5, "dY": 3, "imm": 1})");
    EXPECT_EQ(moved.Last(), true);
    // The data arrives before the model: both copies hold the end cell as soon as the action
    // returns. From the wanted (5, 3), the offset (1, 0) gives (6, 3), where c stands, and (0, 1)
    // gives (5, 4), which is free.
    EXPECT_EQ(a->XY, (GridCell{5, 4}));
    EXPECT_EQ(Twin(a)->XY, (GridCell{5, 4}));
    EXPECT_NE(ModelAt(*a), MapLogic::GetGridPos(5, 4));  // still walking
    EXPECT_EQ(Infos("开始移动，不是瞬移"), 1);
    RunSeconds(3);
    EXPECT_EQ(ModelAt(*a), MapLogic::GetGridPos(5, 4));
    EXPECT_EQ(moved.Count(), 1u);  // the walk's end reports nothing more
}

TEST_F(MapLogicActionGenTest, AWalkWithoutAModelEndsAtOnceWithBothCopiesAtTheDestination) {
    // The walk goes east along row 1, which alone would leave the facing at 0; "dir" 1 must win in
    // both copies.
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    engine = war->Clone(true);
    ServerLogic::warData = engine;  // no board objects: every step at once
    std::vector<GridCell> seen;
    MapLogic::WarChessAction(
        Parse(R"({"t": "MoveGen", "teamIndex": 0, "id": "a", "dX": 3, "dY": 1, "dir": 1})"), [&](bool ok) {
            EXPECT_TRUE(ok);
            // Taken inside the callback, so it proves that both copies were finished before the
            // caller was told. The two facings are packed into a GridCell only to compare
            // everything at once. If the callback never ran, seen would stay empty and the check
            // below would fail.
            seen = {a->XY, Twin(a)->XY, {a->toward, Twin(a)->toward}};
        });
    EXPECT_EQ(seen, (std::vector<GridCell>{{3, 1}, {3, 1}, {1, 1}}));
}

TEST_F(MapLogicActionGenTest, MoveGenPathsFollowTheRoutingGridOrTheStraightLShape) {
    // The wall fills column 3 from row 0 to row 5, the board's last row, so no free way leads from
    // column 1 to column 5. That is what makes the destination (5, 2) unreachable in the third
    // case.
    AddGen(0, "a", {1, 1});
    // A wall of the other side across column 3.
    for (int y = 0; y <= 5; ++y) AddGen(1, "w" + std::to_string(y), {3, y});
    using Path = std::vector<GridCell>;
    // Paths are listed from the destination back to the start, so each one ends in (1, 1). The
    // straight path to (2, 2) first takes row 2, (2, 2) and (1, 2), then column 1, (1, 2) and (1,
    // 1), which is why the corner appears twice.
    const struct {
        const char* name;
        GridCell t;
        bool routing;
        Path path;
    } cases[] = {
        {"routed, neighbours in order x-1, x+1, y-1, y+1", {2, 2}, true, {{2, 2}, {1, 2}, {1, 1}}},
        {"routing off: the destination's row, then the start column",
         {2, 2},
         false,
         {{2, 2}, {1, 2}, {1, 2}, {1, 1}}},
        {"unreachable: the straight path, the corner twice",
         {5, 2},
         true,
         {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {1, 2}, {1, 1}}},
        {"back along the row", {0, 0}, false, {{0, 0}, {1, 0}, {1, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two equally short ways join (1, 1) and (2, 2); the first case pins the choice to the one
        // through (1, 2). The unreachable case passes straight through the wall's cell (3, 2), as
        // the straight path pays no heed to who stands there.
        EXPECT_EQ(MapLogic::MoveGenPath(0, {1, 1}, c.t, c.routing), c.path);
    }
}

TEST_F(MapLogicActionGenTest, MoveGenPlacesOnItsStartAndADirectionOutlastsTheWalk) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    const GenDataPtr b = AddGen(0, "b", {0, 4});
    SplitCopies();
    // Only a start: placed there at once, no walk.
    const Answer placed = Run(R"({"t": "MoveGen", "teamIndex": 0, "id": "a", "sX": 2, "sY": 2})");
    EXPECT_EQ(placed.Last(), true);
    EXPECT_EQ(a->XY, (GridCell{2, 2}));
    EXPECT_EQ(Twin(a)->XY, (GridCell{2, 2}));
    EXPECT_EQ(ModelAt(*a), MapLogic::GetGridPos(2, 2));
    EXPECT_EQ(Infos("开始移动"), 0);

    // A walk east with "dir" 3: the walk turns the general east at each step, then it faces 3
    // in both copies; the callback comes at the walk's end.
    const Answer walked =
        Run(R"({"t": "MoveGen", "teamIndex": 0, "id": "b", "dX": 4, "dY": 4, "dir": 3, "speed": 2})");
    EXPECT_FALSE(walked.Last());
    // The engine's copy has its final facing as soon as the action returns, while the board's copy
    // gets there only when the walk ends. In between the two differ, so ExpectCopiesAgree belongs
    // after the walk.
    EXPECT_EQ(Twin(b)->toward, 3);
    RunSeconds(0.3);
    EXPECT_EQ(b->toward, 0);  // walking east
    RunSeconds(3);
    EXPECT_EQ(walked.Last(), true);
    // The callback must come once in all, not once per step or a second time on arrival.
    EXPECT_EQ(walked.Count(), 1u);
    EXPECT_EQ(b->toward, 3);
    EXPECT_EQ(Twin(b)->toward, 3);
    EXPECT_EQ(ModelAt(*b), MapLogic::GetGridPos(4, 4));
    ExpectCopiesAgree(*war, *engine);
}

// Without "dir" the walk leaves the general facing its last step (turned by "back"); the engine's
// copy, whose directional skill areas read the facing, ends the same, also after an "imm" walk.
TEST_F(MapLogicActionGenTest, AWalkWithoutADirectionLeavesBothCopiesFacingItsLastStep) {
    // Each start facing differs from the expected one, 1 against 0 and 0 against 1, so a walk that
    // never touched the facing would fail both rows. The second row also answers early through
    // "imm", and its facing still has to be right at the end.
    const struct {
        const char* id;
        GridCell at;
        int toward;
        const char* action;
        int after;
    } cases[] = {
        {"e", {1, 1}, 1, R"({"t": "MoveGen", "teamIndex": 0, "id": "e", "dX": 4, "dY": 1})", 0},
        {"n",
         {6, 1},
         0,
         R"({"t": "MoveGen", "teamIndex": 0, "id": "n", "dX": 6, "dY": 3, "back": 2, "imm": 1})",
         1},
    };
    std::vector<GenDataPtr> gens;
    for (const auto& c : cases) {
        gens.push_back(AddGen(0, c.id, c.at));
        gens.back()->toward = c.toward;
    }
    // The facings are set before the copies are split, so both start from the same value and a
    // later difference can only come from the walk.
    SplitCopies();
    std::vector<Answer> answers;
    // Both walks start before any frame runs, so they are under way at the same time and neither
    // may disturb the other's facing or callback.
    for (const auto& c : cases) answers.push_back(Run(c.action));
    RunSeconds(4);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(answers[i].Count(), 1u);
        EXPECT_EQ(answers[i].Last(), true);
        // Shows that the model has arrived before the facing is judged; otherwise a facing from
        // the middle of a walk could pass for the final one.
        EXPECT_EQ(ModelAt(*gens[i]), MapLogic::GetGridPos(gens[i]->XY.x, gens[i]->XY.y))
            << "the walk is over";
        EXPECT_EQ(gens[i]->toward, cases[i].after);
    }
    ExpectCopiesAgree(*war, *engine);
}

TEST_F(MapLogicActionGenTest, MoveGenFindsItsGeneralByIdOrCellOrFailsWithItsError) {
    AddGen(0, "a", {1, 1});
    AddGen(0, "a2", {2, 1});
    SplitCopies();
    // The general is searched for only on the side the action names. Side 7 fails although "a"
    // exists on side 0, and side -1 fails although the cell (1, 1) is occupied. Indexes outside
    // the list on either end must give the ordinary not-found error rather than read past it.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"t": "MoveGen", "teamIndex": 0, "dX": 3, "dY": 3})",
         "MoveGen_WarChessAction 没有武将信息id或genX、genY节点"},
        {R"({"t": "MoveGen", "teamIndex": 0, "genX": 4, "genY": 4, "dX": 3, "dY": 3})",
         "MoveGen_WarChessAction 根据genX、genY没有能找到武将"},
        {R"({"t": "MoveGen", "teamIndex": 0, "id": "zz", "dX": 3, "dY": 3})",
         "MoveGen_WarChessAction 没有找到武将id：zz"},
        // A side the battle does not have finds nobody.
        {R"({"t": "MoveGen", "teamIndex": 7, "id": "a", "dX": 3, "dY": 3})",
         "MoveGen_WarChessAction 没有找到武将id：a"},
        {R"({"t": "MoveGen", "teamIndex": -1, "genX": 1, "genY": 1, "dX": 3, "dY": 3})",
         "MoveGen_WarChessAction 根据genX、genY没有能找到武将"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Two error texts occur twice in the table, so without this each repeated row would count
        // its predecessor's error as well and find 2 instead of 1.
        log.Clear();
        EXPECT_EQ(Run(c.json).Last(), false);
        EXPECT_EQ(Errors(c.error), 1);
    }
    // A speed of 0 walks at 1 rather than never arriving.
    const Answer still = Run(R"({"t": "MoveGen", "teamIndex": 0, "id": "a", "dX": 1, "dY": 3, "speed": 0})");
    RunSeconds(1);
    EXPECT_EQ(still.Last(), true);
    // By its cell, placed with "imm".
    EXPECT_EQ(
        Run(R"({"t": "MoveGen", "teamIndex": 0, "genX": 2, "genY": 1, "dX": 2, "dY": 3, "imm": 1})").Last(),
        true);
    // Entry 1 is "a2", which stood on (2, 1), the cell named by "genX" and "genY". Checking both
    // copies shows that a search by cell picks the same general in each.
    EXPECT_EQ(war->teamList[0]->genList[1]->XY, (GridCell{2, 3}));
    EXPECT_EQ(engine->teamList[0]->genList[1]->XY, (GridCell{2, 3}));
}

// ---- "CreatGen"

TEST_F(MapLogicActionGenTest, DelayedCreationsWaitForTheNextAndAllJoinBothCopiesTogether) {
    AddGen(0, "a", {0, 0});
    SplitCopies();
    const Answer first = Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "g1", "diff": 1, "x": 5, "y": 1,
                                 "delayCreat": 1, "life": 700, "showName": "援军"})");
    const Answer second = Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "g2", "diff": 1, "x": 5, "y": 2,
                                  "delayCreat": 1, "adapt": 2, "isRun": true, "aiType": 1})");
    EXPECT_EQ(first.Last(), true);
    EXPECT_EQ(second.Last(), true);
    // A delayed creation answers true at once although nobody has joined yet: true means it has
    // been queued. Neither copy may change before the creation without "delayCreat" arrives.
    EXPECT_TRUE(war->teamList[1]->genList.empty());
    EXPECT_TRUE(engine->teamList[1]->genList.empty());
    // The third lands on the second's cell: moved to a free one.
    const Answer third = Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "c1", "diff": 1, "x": 5, "y": 2,
                                 "extSkillNum": 1, "skillID": ["s2", "s3"]})");
    EXPECT_FALSE(third.Last());
    // The queue is static, so it has to be empty again once the batch has been handed over;
    // entries left behind would be created a second time with the next general.
    EXPECT_TRUE(MapLogic::creatGenListJson.IsNull());
    EXPECT_TRUE(MapLogic::creatGenReturnDatas.IsNull());
    // The engine's copy already holds all three while the third action is still unanswered. The
    // board's list is checked only after frames have run.
    ASSERT_EQ(engine->teamList[1]->genList.size(), 3u);
    RunSeconds(2);
    EXPECT_EQ(third.Last(), true);
    EXPECT_EQ(third.Count(), 1u);
    // The delayed action gave its answer when it was queued, so finishing the batch must not call
    // it back again.
    EXPECT_EQ(first.Count(), 1u);
    ASSERT_EQ(war->teamList[1]->genList.size(), 3u);
    ExpectCopiesAgree(*war, *engine);
    const auto& joined = war->teamList[1]->genList;
    EXPECT_EQ(joined[0]->life, 700);
    EXPECT_EQ(joined[0]->showName, "援军");
    EXPECT_EQ(joined[1]->adapt, 2);
    EXPECT_TRUE(joined[1]->isRun);
    // The action set only "isRun"; isAtt is expected to be switched on along with it.
    EXPECT_TRUE(joined[1]->isAtt);
    EXPECT_EQ(joined[1]->aiType, 1);
    // The first two generals keep their cells (5, 1) and (5, 2). The third asked for (5, 2) as
    // well and gets the first offset, (6, 2). Generals queued in the same batch therefore count as
    // occupying their cells.
    EXPECT_EQ(joined[2]->XY, (GridCell{6, 2}));
    EXPECT_EQ(joined[2]->skillIDArr[2], "s2");
    EXPECT_EQ(joined[2]->skillIDArr[3], "s3");
    // Created together: one at a time only for a single general.
    EXPECT_TRUE(View().JoinFx().empty());
    // A side the battle does not have creates nothing.
    log.Clear();
    EXPECT_EQ(Run(R"({"t": "CreatGen", "teamIndex": 4, "id": "g1", "diff": 1, "x": 1, "y": 1})").Last(),
              false);
    EXPECT_EQ(Errors("CreatGen_WarChessAction 没有这个阵营：4"), 1);
    EXPECT_TRUE(MapLogic::creatGenListJson.IsNull());
    // Without the engine's battle nothing creates the general: reported false, not done.
    ServerLogic::warData = nullptr;
    EXPECT_EQ(Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "g1", "diff": 1, "x": 1, "y": 1})").Last(),
              false);
    EXPECT_EQ(Errors("CreatGen_WarChessAction 没有战斗数据，无法创建武将：g1"), 1);
    EXPECT_TRUE(MapLogic::creatGenListJson.IsNull());
}

// ---- changes

TEST_F(MapLogicActionGenTest, ChangeGenWritesBothCopiesAndMovesTheGeneralToItsNewSide) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    AddGen(0, "keep", {2, 1});
    AddGen(1, "e", {5, 5});
    SplitCopies();
    // Holding the object alive makes the comparison below meaningful: its address cannot be freed
    // and reused by a rebuilt one in the meantime.
    const auto object = a->itemObj.lock();
    EXPECT_EQ(Run(R"({"t": "ChangeGen", "teamIndex": 0, "id": "a", "re_teamIndex": 1, "re_showName": "降将",
                      "re_life": 321, "re_maxLife": 400, "re_moveRound": 2, "re_hideUI": 1})")
                  .Last(),
              true);
    ASSERT_EQ(war->teamList[0]->genList.size(), 1u);
    ASSERT_EQ(war->teamList[1]->genList.size(), 2u);
    // Compared as pointers: the same general is moved, not replaced by a copy, so references held
    // elsewhere stay good. It joins behind "e", hence index 1, and the engine's copy must use the
    // same index because orders name generals by their place in the list.
    EXPECT_EQ(war->teamList[1]->genList[1], a);
    EXPECT_EQ(a->flag, 1);
    const GenDataPtr twin = Twin(a);
    EXPECT_EQ(engine->teamList[1]->genList[1], twin);
    EXPECT_EQ(twin->flag, 1);
    for (const GenData* g : {a.get(), twin.get()}) {
        EXPECT_EQ(g->showName, "降将");
        EXPECT_EQ(g->maxLife, 400);
        EXPECT_EQ(g->moveRound, 2);
        EXPECT_EQ(g->hideUI, 1);
    }
    EXPECT_EQ(a->itemObj.lock(), object);  // the model is kept
    ExpectCopiesAgree(*war, *engine);
    // A side that does not exist is not a side to move to.
    log.Clear();
    // The general now belongs to side 1, so that is where this action looks for it. With two sides
    // the valid targets are 0 and 1; for 2 the action must fail before it takes the general off
    // its present side, which the unchanged flag confirms.
    EXPECT_EQ(Run(R"({"t": "ChangeGen", "teamIndex": 1, "id": "a", "re_teamIndex": 2})").Last(), false);
    EXPECT_EQ(Errors("ChangeGen_WarChessAction 没有这个阵营：2"), 1);
    EXPECT_EQ(a->flag, 1);
}

TEST_F(MapLogicActionGenTest, SmallKindsWriteBothCopiesAndReportWhetherTheyFoundTheGeneral) {
    const GenDataPtr a = AddGen(0, "a", {1, 1});
    const GenDataPtr e = AddGen(1, "e", {5, 5});
    SplitCopies();
    // Stands in for the battle window and counts the full refreshes only: refUI(false) adds 0.
    struct Window : BoardWindow {
        int topBars = 0;
        void refUI(bool full) override { topBars += full; }
    } window;
    // Declared after window, so it is destroyed first, and the slot goes before the window it was
    // filled with.
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const int& topBars = window.topBars;

    EXPECT_EQ(
        Run(R"({"t": "ChangeGenSkill", "teamIndex": 0, "id": "a", "skill": "cd", "skillIndex": 2})").Last(),
        true);
    EXPECT_EQ(Run(R"({"t": "SetGenCameraFollow", "teamIndex": 0, "id": "a", "val": 0})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "SetAI", "teamIndex": 1, "id": "e", "ai": 2})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "SetGenDest", "teamIndex": 1, "id": "e", "dX": 2, "dY": 3})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "SetGenDest", "teamIndex": 1, "id": "e", "dX": 4, "dY": 3})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "Toward", "teamIndex": 0, "id": "a", "dir": 2})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "ReTeamName", "teamIndex": 1, "teamName": "曹军"})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "GenCanAni", "teamIndex": 0, "id": "a", "val": 0})").Last(), true);
    EXPECT_EQ(Run(R"({"t": "GenHideWeapon", "teamIndex": 0, "id": "a", "hide": 1})").Last(), true);
    for (const GenData* g : {a.get(), Twin(a).get()}) {
        EXPECT_EQ(g->skillIDArr[2], "cd");
        EXPECT_EQ(g->cfol, 0);
    }
    EXPECT_EQ(e->aiType, 2);
    EXPECT_EQ(Twin(e)->aiType, 2);
    for (const WarData* w : {war.get(), engine.get()}) {
        // Destinations are kept on the side, not on the general, as pairs whose second part is the
        // cell. Two were set for "e", (2, 3) and then (4, 3); a single entry with the later cell
        // shows that a new one replaces the old one instead of piling up.
        const auto& dest = w->teamList[1]->destPoint;
        ASSERT_EQ(dest.size(), 1u);
        EXPECT_EQ(dest[0].second, (GridCell{4, 3}));
        EXPECT_EQ(w->teamList[1]->teamName, "曹军");
    }
    EXPECT_EQ(a->toward, 2);
    // Because of this difference ExpectCopiesAgree would fail from here on, so this test compares
    // single fields instead.
    EXPECT_EQ(Twin(a)->toward, 0);  // the board's copy only
    // Exactly one of the successful actions above asks for a full refresh. The same count is
    // checked again at the end, after the failing ones, which may not add to it.
    EXPECT_EQ(topBars, 1);
    // Without "dX" and "dY" the action removes the destination instead of setting one, in both
    // copies.
    EXPECT_EQ(Run(R"({"t": "SetGenDest", "teamIndex": 1, "id": "e"})").Last(), true);
    EXPECT_TRUE(war->teamList[1]->destPoint.empty());
    EXPECT_TRUE(engine->teamList[1]->destPoint.empty());
    EXPECT_EQ(Run(R"({"t": "SelGen", "id": "a"})").Last(), true);
    EXPECT_EQ(MapLogic::nowSelGenData, a);

    // Ways to fail. "a" on side 1 and "e" on side 0 do exist, but on the other side, so they are
    // not found. Skill index 4 is refused although the general is there. The rows with nullptr
    // report false without a word in the log.
    const struct {
        const char* json;
        const char* error;  // none: no log
    } missing[] = {
        {R"({"t": "ChangeGen", "teamIndex": 0, "id": "zz"})", "ChangeGen_WarChessAction 没有找到武将id：zz"},
        {R"({"t": "ChangeGenSkill", "teamIndex": 0, "id": "zz", "skill": "cd", "skillIndex": 1})",
         "ChangeGenSkill_WarChessAction 没有找到武将id：zz"},
        {R"({"t": "ChangeGenSkill", "teamIndex": 0, "id": "a", "skill": "cd", "skillIndex": 4})",
         "ChangeGenSkill_WarChessAction 技能位置错误：4"},
        {R"({"t": "Toward", "teamIndex": 1, "id": "a", "dir": 1})",
         "Toward_WarChessAction 没有找到武将id：a"},
        {R"({"t": "SelGen", "teamIndex": 3, "id": "a"})", "SelGen_WarChessAction 没有找到武将id：a"},
        {R"({"t": "SetGenDest", "teamIndex": 0, "id": "zz", "dX": 1, "dY": 1})", nullptr},
        {R"({"t": "SetGenCameraFollow", "teamIndex": 0, "id": "zz", "val": 1})", nullptr},
        {R"({"t": "SetAI", "teamIndex": 0, "id": "e", "ai": 1})", "SetAI_WarChessAction 没有找到武将id：e"},
        {R"({"t": "GenDoAct", "teamIndex": 0, "id": "zz", "act": "win"})",
         "GenDoAct_WarChessAction 没有找到武将id：zz"},
        {R"({"t": "GenHideWeapon", "teamIndex": 0, "id": "zz", "hide": 1})",
         "没有找到id为 zz 的武将，无法隐藏武器。"},
        {R"({"t": "GenCanAni", "teamIndex": 0, "id": "zz", "val": 1})",
         "GenCanAni_WarChessAction 没有找到武将id：zz"},
        {R"({"t": "ReTeamName", "teamIndex": 2, "teamName": "x"})",
         "ReTeamName_WarChessAction 没有这个阵营：2"},
    };
    for (const auto& c : missing) {
        SCOPED_TRACE(c.json);
        log.Clear();
        EXPECT_EQ(Run(c.json).Last(), false);
        // Counts errors of any text, so an additional, unrelated error fails the row too; the
        // check below then confirms the wording.
        EXPECT_EQ(log.Count(LogType::Error), c.error ? 1 : 0);
        if (c.error) {
            EXPECT_EQ(Errors(c.error), 1);
        }
    }
    EXPECT_EQ(topBars, 1);
}

TEST_F(MapLogicActionGenTest, GenDoActWaitsForTheClipOrItsOwnWait) {
    AddGen(0, "a", {1, 1});
    SplitCopies();
    // With "wait" the answer depends on that time: at 0.4 s it is still open, at 0.6 s the 0.5 s
    // have passed and it has come.
    const Answer waited = Run(R"({"t": "GenDoAct", "teamIndex": 0, "id": "a", "act": "win", "wait": 0.5})");
    RunSeconds(0.4);
    EXPECT_FALSE(waited.Last());
    RunSeconds(0.2);
    EXPECT_EQ(waited.Last(), true);
}

// ---- removal

TEST_F(MapLogicActionGenTest, ClearEnemyKeepsTheWhiteListAndFillsTheDeadListsOnlyWhenAsked) {
    // Both passes share one fixture, so each empties the lists of the pass before and splits the
    // copies anew; otherwise the second would start with the survivors of the first.
    for (const bool dieList : {false, true}) {
        SCOPED_TRACE(dieList);
        for (const TeamDataPtr& team : war->teamList) {
            MapLogic::GenDie(nullptr, false);
            team->genList.clear();
            team->dieGenList.clear();
        }
        AddGen(0, "mine", {0, 0});
        int y = 0;
        // Kept and removed generals alternate, so a removal that skipped the neighbour of a
        // removed entry, or removed the wrong one, would show in the two that are left.
        for (const char* id : {"e1", "keep1", "e2", "keep2", "e3"}) AddGen(1, id, {5, y++});
        SplitCopies();
        const std::string json = std::string(R"({"t": "ClearEnemy", "whiteList": "keep1,keep2")") +
                                 (dieList ? R"(, "addDieList": 1})" : "}");
        EXPECT_EQ(Run(json).Last(), true);
        for (const WarData* w : {war.get(), engine.get()}) {
            const auto& left = w->teamList[1]->genList;
            ASSERT_EQ(left.size(), 2u);
            EXPECT_EQ(left[0]->id, "keep1");
            EXPECT_EQ(left[1]->id, "keep2");
            EXPECT_EQ(w->teamList[0]->genList.size(), 1u);
            const auto& dead = w->teamList[1]->dieGenList;
            ASSERT_EQ(dead.size(), dieList ? 3u : 0u);
            if (dieList) {
                // The list is walked backwards, so "e3" is buried first. Both copies need the same
                // order, since ExpectCopiesAgree compares the dead place by place.
                EXPECT_EQ(dead[0]->id, "e3");  // from the last to the first
            }
        }
        ExpectCopiesAgree(*war, *engine);
        // Also sent when nothing was buried: clearing empty lists still answers true and logs its
        // line once.
        EXPECT_EQ(Run(R"({"t": "ClearDieList"})").Last(), true);
        EXPECT_TRUE(war->teamList[1]->dieGenList.empty());
        EXPECT_TRUE(engine->teamList[1]->dieGenList.empty());
        EXPECT_EQ(Infos("清理完毕。"), 1);
        log.Clear();
    }
}

// ---- special objects

TEST_F(MapLogicActionGenTest, ABlockingObjectOnAGeneralMovesItToTheFirstFreeCellAround) {
    const GenDataPtr a = AddGen(0, "a", {2, 2});
    const GenDataPtr b = AddGen(1, "b", {5, 5});
    AddGen(1, "c", {6, 5});  // (x + 1, y) of b is taken
    SplitCopies();
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "box", "x": 2, "y": 2, "missId": "m1"})").Last(),
              true);
    // The first offset, (1, 0), is free, so "a" goes from (2, 2) to (3, 2) in both copies. Its
    // model stands there at once, without a frame in between: the general is placed, not walked.
    for (const GenData* g : {a.get(), Twin(a).get()}) EXPECT_EQ(g->XY, (GridCell{3, 2}));
    EXPECT_EQ(ModelAt(*a), MapLogic::GetGridPos(3, 2));
    ASSERT_EQ(SpecialObjectInfo::specialObjectInfoList.size(), 1u);
    const auto& box = SpecialObjectInfo::specialObjectInfoList[0];
    EXPECT_EQ(box->path, "StageScenes/SpecialObj/box.prefab");
    EXPECT_EQ(box->caseId, std::optional<std::string>("m1"));
    EXPECT_TRUE(SpecialObjectInfo::CaseBlock(2, 2));

    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "box", "x": 5, "y": 5})").Last(), true);
    // (1, 0) taken, (0, 1) off the board: (-1, 0).
    for (const GenData* g : {b.get(), Twin(b).get()}) EXPECT_EQ(g->XY, (GridCell{4, 5}));
    // One that may be passed over, or a hidden one, moves nobody.
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "fire", "x": 3, "y": 2, "canMove": 1})").Last(),
              true);
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "smoke", "x": 3, "y": 2, "vis": 0})").Last(),
              true);
    EXPECT_EQ(a->XY, (GridCell{3, 2}));
    // Switched off by type, then all shown again.
    EXPECT_EQ(Run(R"({"t": "SpecialObjectRef", "objType": "box", "visible": 0})").Last(), true);
    // An object that is switched off stays in the list but no longer blocks its cell.
    EXPECT_FALSE(SpecialObjectInfo::CaseBlock(2, 2));
    EXPECT_EQ(Run(R"({"t": "SpecialObjectRef"})").Last(), true);

    log.Clear();
    // An unknown type logs an error yet answers true, so the script goes on. Nothing is added: the
    // list holds the two boxes, the fire and the smoke, which makes 4.
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "tower", "x": 1, "y": 1})").Last(), true);
    EXPECT_EQ(Errors("暂不支持创建此类物体：tower"), 1);
    EXPECT_EQ(SpecialObjectInfo::specialObjectInfoList.size(), 4u);
    ExpectCopiesAgree(*war, *engine);
}

TEST_F(MapLogicActionGenTest, EveryTypeHasItsTemplateInTheSampleFolder) {
    // Checks the list of types against the files on disk: a type added to the list without a
    // prefab of the same name fails here, with the type in the message. Only the file's existence
    // is checked, not its content.
    for (std::string_view type : MapLogic::specialObjectTypes)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TEZ_SAMPLE_UI) / "StageScenes/SpecialObj" /
                                            (std::string(type) + ".prefab")))
            << type;
}

TEST_F(MapLogicActionGenTest, ABlockingObjectWithNoFreeCellAroundLeavesTheGeneral) {
    // maxX and maxY are the highest valid indexes, not sizes, so 0 leaves the single cell (0, 0).
    // They are set before the split so that both copies have the same bounds.
    war->maxX = war->maxY = 0;  // a board of one cell
    const GenDataPtr a = AddGen(0, "a", {0, 0});
    SplitCopies();
    // The object is created and the action answers true although the general could not be moved;
    // the error in the log is the only sign that both now share the cell.
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "juma", "x": 0, "y": 0})").Last(), true);
    EXPECT_EQ(Errors("创建禁行物体，正好上面有人，找了两圈，周围不是禁行就是有人，没法儿移动武将了啊！"), 1);
    EXPECT_EQ(a->XY, (GridCell{0, 0}));
}

// ---- battle values

TEST_F(MapLogicActionGenTest, SetWarValRaisesBothCopiesAndLetsTheEngineJudge) {
    AddGen(0, "a", {1, 1});
    AddGen(1, "e", {5, 5});
    SplitCopies();
    // Values are added, not set: "win" with 1 twice gives 2, and "fail" with 3 gives 3. The
    // unknown key "lose" logs an error and changes neither value, yet it still answers true and
    // still sends the engine on its pass.
    const char* actions[] = {
        R"({"t": "SetWarVal", "key": "win", "val": 1})", R"({"t": "SetWarVal", "key": "win", "val": 1})",
        R"({"t": "SetWarVal", "key": "fail", "val": 3})", R"({"t": "SetWarVal", "key": "lose", "val": 5})"};
    for (size_t i = 0; i < std::size(actions); ++i) {
        EXPECT_EQ(Run(actions[i]).Last(), true);
        // Each dispatched an empty order array: the engine ran its pass and handed a batch back.
        RunSeconds(0.1);
        // Exactly one batch for each action, checked inside the loop, so a batch that is missing
        // or doubled is pinned to the action that caused it.
        EXPECT_EQ(handedBack.size(), i + 1);
    }
    EXPECT_EQ(Errors("SetWarVal_WarChessAction 节点错误，key 必须是 win 或者 fail，现在是：lose"), 1);
    for (const WarData* w : {war.get(), engine.get()}) {
        EXPECT_EQ(w->winVal, 2);
        EXPECT_EQ(w->failVal, 3);
    }
}

// ---- through the real registrations on the sample battle

class MapLogicActionSampleTest : public MapLogicActionGenTest {
  protected:
    void SetUp() override {
        // Registers the small test tables first; the loop below then puts the sample tables in
        // their place, name by name, each table being named after its file without the extension.
        MapLogicActionGenTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(TEZ_SAMPLE_TABLES)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            JsonData table = TezJson::JsonMapper::ToObject(ReadText(entry.path()));
            if (name == "genCon") table.Remove("ver");
            GameCFG::SetConfigForTests(name, table);
        }
        // Entries looked up earlier may come from the tables just replaced, so the cache is
        // dropped before InitCFG reads the configuration again.
        GenCFG::ClearCache();
        BasicDataLogic::InitCFG(true);
    }
};

TEST_F(MapLogicActionSampleTest, TheSampleScriptLeavesBothCopiesAgreeingForTheEnginesNextPass) {
    const JsonData stage = WarDataUtils::CreateWarData("", "root0_s1", "", JsonData(nullptr));
    ASSERT_FALSE(stage.IsNull());
    engine = WarData::GetWarData(stage, false);
    ASSERT_NE(engine, nullptr);
    WarChessCombatEvaluation::GetEntranceWarData(engine);
    ServerLogic::warData = engine;
    MapLogic::Init();
    // The other way round from SplitCopies: the engine's battle is built first and the board gets
    // the clone. war still points at the fixture's small battle until the next line, so without
    // that line the checks below would look at the wrong one.
    MapLogic::SetWarData(engine->Clone(true));
    war = MapLogic::warData;
    platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();

    log.Clear();  // what the set-up of a test without the program's assets says
    Answer done;
    MapLogic::WarChessActionArr(
        TezJson::JsonMapper::ToObject(ReadText(std::filesystem::path(TEZ_SAMPLE_SCRIPTS) / "root0_s1.json")),
        done.Callback());
    RunSeconds(5);
    ASSERT_EQ(done.Last(), true);
    const auto& enemy = war->teamList[1]->genList;
    ASSERT_EQ(enemy.size(), 2u);
    EXPECT_EQ(enemy[0]->id, "g_xiahoudun");
    EXPECT_EQ(enemy[0]->XY, (GridCell{2, -1}));
    EXPECT_EQ(enemy[0]->toward, 2);
    EXPECT_EQ(enemy[1]->id, "g_caocao");
    EXPECT_EQ(enemy[1]->XY, (GridCell{3, 1}));
    // The expected skill is read from the table rather than written out, so the test follows a
    // change in the sample data.
    EXPECT_EQ(enemy[1]->skillIDArr[2], GenCFG::GetGenCFG("g_caocao")->skillId);
    EXPECT_EQ(war->teamList[1]->teamName, "曹操军");
    ExpectCopiesAgree(*war, *engine);

    // A general changes sides in both copies.
    ASSERT_EQ(
        Run(R"({"t": "ChangeGen", "teamIndex": 1, "id": "g_xiahoudun", "re_teamIndex": 0, "re_life": 500})")
            .Last(),
        true);
    // The player's side had three generals; the one changing sides makes four. It joins at the
    // end, so entry 0, used for the order below, is still the same general.
    ASSERT_EQ(war->teamList[0]->genList.size(), 4u);
    ExpectCopiesAgree(*war, *engine);

    // The engine's next pass: the player's first general steps beside its cell, the step ends;
    // the board plays the results on its copy without a data error.
    const GenDataPtr first = war->teamList[0]->genList[0];
    const GridCell to{first->XY.x + 1, first->XY.y};
    // One batch with the move and the end of the step, both for round 0 and side 0. "genIndex" 0
    // is a place in genList, so the engine moves the right general only if both copies list their
    // generals in the same order.
    JsonData orders = TezJson::JsonMapper::ToObject(
        R"([{"t": "move", "nowRound": 0, "teamIndex": 0, "genIndex": 0, "moveRouteList": [{"x": )" +
        std::to_string(to.x) + R"(, "y": )" + std::to_string(to.y) +
        R"(}]}, {"t": "roundOver", "nowRound": 0, "teamIndex": 0}])");
    ServerToClient::DispatchOrders(orders);
    RunSeconds(5);
    EXPECT_EQ(first->XY, to);
    EXPECT_EQ(war->nowRoundStep, 1);
    EXPECT_EQ(engine->nowRoundStep, 1);
    EXPECT_EQ(DataErrors(), 0);
    // No error; the walk's own line is an info line.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(Infos("开始移动，不是瞬移"), 1);
    ExpectCopiesAgree(*war, *engine);
}

// ---- with the general models of the sample folder

class MapLogicActionModelTest : public GenModelTest {
  protected:
    void SetUp() override {
        GenModelTest::SetUp();
        RegisterConfig();
        // Uses the real scene view, so creating a general here loads its model, and the tests have
        // to wait for that.
        MapLogic::SetView(std::make_shared<SceneBoardView>());
        // The general's board object, as the battle window preloads it.
        Preload({std::string(ZRPathData::itemsPath)});
    }
    void TearDown() override {
        GameCFG::ResetForTests();
        GenModelTest::TearDown();
        // The suites that register the shaders themselves run after this one.
    }
    static Answer Run(const std::string& json) {
        Answer answer;
        MapLogic::WarChessAction(Parse(json), answer.Callback());
        return answer;
    }
};

TEST_F(MapLogicActionModelTest, CreationEndsOnceEveryModelIsLoadedOrHasFailed) {
    // c3's model has a texture that does not exist: its build fails, the creation still ends.
    JsonData models = Parse(ReadText(std::string(TEZ_SAMPLE_TABLES) + "/genModel.json"));
    // Only the texture is missing, the model and the skeleton exist, so the failure comes during
    // the build and not at the table lookup.
    models.SetJsonData("m_nowhere",
                       Parse(R"({"model": "m1001", "texture": "t_missing", "skeleton": "b1002"})"));
    GameCFG::SetConfigForTests("genModel", models);
    ServerLogic::warData = war->Clone(true);
    EXPECT_EQ(
        Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "g1", "diff": 1, "x": 5, "y": 1, "delayCreat": 1})")
            .Last(),
        true);
    EXPECT_EQ(
        Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "c3", "diff": 1, "x": 5, "y": 2, "delayCreat": 1})")
            .Last(),
        true);
    const Answer third = Run(R"({"t": "CreatGen", "teamIndex": 1, "id": "g2", "diff": 1, "x": 5, "y": 3})");
    EXPECT_FALSE(third.Last());
    // Loading takes no fixed number of frames, so the test steps until the answer arrives, with 5
    // as the limit. A creation that waited forever for the failed model would end here, with the
    // log as the message.
    ASSERT_TRUE(StepUntil([&] { return third.Count() > 0; }, 5)) << LogText();
    EXPECT_EQ(third.Last(), true);
    const auto& joined = war->teamList[1]->genList;
    ASSERT_EQ(joined.size(), 3u);
    // The components are dereferenced below, so a missing one has to stop the test here, with the
    // general's id and the log.
    for (const GenDataPtr& g : joined) ASSERT_TRUE(g->warGenCon) << g->id << LogText();
    EXPECT_TRUE(joined[0]->warGenCon->loadDone);
    // The failed model counts as finished: it neither holds the batch back nor turns the answer
    // into false, and the general has joined all the same.
    EXPECT_TRUE(joined[1]->warGenCon->loadFailed);
    EXPECT_TRUE(joined[2]->warGenCon->loadDone);
}

TEST_F(MapLogicActionModelTest, ChangeGenRebuildsTheModelOnlyForANewIdOrTroopType) {
    const GenDataPtr a = AddGen(0, "g1", {1, 1});
    AddGen(1, "c1", {5, 5});
    ServerLogic::warData = war->Clone(true);
    platform::RoutineHost::Persistent().Start(MapLogic::CreatItem(war->teamList, false, false)).Detach();
    // The component appears only in the course of creation, so the condition tests that it is
    // there before it asks for loadDone.
    ASSERT_TRUE(StepUntil([&] { return a->warGenCon && a->warGenCon->loadDone; }, 3));
    // A handle that follows the component's life: it turns null once the component is released,
    // which is how the test later tells a rebuild from a model that was kept.
    const LiveComponent<WarGenCon> built = a->warGenCon;
    EXPECT_EQ(built->modelID_test, "m_guanyu");
    EXPECT_EQ(Run(R"({"t": "ChangeGen", "teamIndex": 0, "id": "g1", "re_teamIndex": 1})").Last(), true);
    EXPECT_EQ(a->warGenCon.Get(), built.Get());  // kept as it was
    EXPECT_TRUE(built->loadDone);
    EXPECT_EQ(Run(R"({"t": "ChangeGen", "teamIndex": 1, "id": "g1", "re_id": "g2"})").Last(), true);
    EXPECT_EQ(built.Get(), nullptr);  // released and replaced on the same object
    WarGenCon* rebuilt = a->warGenCon.Get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->Object(), a->itemObj.lock().get());
    // The action answered true before the new model was loaded: "ChangeGen" does not wait for the
    // rebuild, so the test has to.
    EXPECT_FALSE(rebuilt->loadDone);
    ASSERT_TRUE(StepUntil([&] { return rebuilt->loadDone; }, 3));
    EXPECT_EQ(rebuilt->modelID_test, "m_caocao");
    // The general changed sides before it was rebuilt, so the new model must be built for side 1
    // and not for the side it began on.
    EXPECT_EQ(rebuilt->flag_test, 1);
    EXPECT_EQ(ServerLogic::warData->teamList[1]->genList[1]->id, "g2");
}

}  // namespace
}  // namespace tez::test
