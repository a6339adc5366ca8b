/*
 * Checks how selecting a general on the battle board leads to markers, a previewed move and the
 * orders sent to the battle engine. The tests work on the static state of MapLogic: ClickReadyRun
 * selects a general and marks its reach, CaseGotoGrid previews a cell or confirms it, and a
 * confirm starts a dispatch coroutine whose result is played by the next Engine::Step. Since that
 * state outlives a single case, tests with case tables that select a general rebuild the fixture
 * for each entry. Markers are read back from a headless view, which CountingView wraps where
 * returns or fade values matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CookieUtils.h"
#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ClientToServer.h"
#include "battle/engine/ServerLogic.h"
#include "config/GameCFG.h"
#include "platform/frame/Engine.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// Counts how often each marker is handed back, to catch a marker returned twice.
class CountingView final : public BoardView {
  public:
    BoardMarker TakeMarker(std::string_view path) override { return inner.TakeMarker(path); }
    void ReturnMarker(BoardMarker m) override {
        // Marker 0 means no marker and is left out of the count. A marker's first return creates
        // its entry at 0 before the increment, so one return reads as 1.
        if (m) ++returns[m];
        inner.ReturnMarker(m);
    }
    void PlaceMarker(BoardMarker m, int x, int y) override { inner.PlaceMarker(m, x, y); }
    void TurnMarker(BoardMarker m, float a) override { inner.TurnMarker(m, a); }
    void FadeIn(BoardMarker m, float d, int dx, int dy) override {
        // Keeps the last fade-in asked for each marker, so a test can read the delay and direction
        // that MapLogic worked out.
        fades[m] = Fade{d, dx, dy};
        inner.FadeIn(m, d, dx, dy);
    }
    // Goes through this class's ReturnMarker and not through inner.FadeOut, so a marker that fades
    // out is counted like one handed back directly.
    void FadeOut(BoardMarker m) override { ReturnMarker(m); }
    std::string PathOf(BoardMarker m) const override { return inner.PathOf(m); }
    void SetRoute(const std::vector<platform::Vector3>& p) override { inner.SetRoute(p); }
    void CreatGenObj(const std::shared_ptr<GenData>& g, bool fx) override { inner.CreatGenObj(g, fx); }
    void DisGenObj(GenData& g) override { inner.DisGenObj(g); }
    void CenterOn(const GenData& g, bool now) override { inner.CenterOn(g, now); }
    void PlayGenAni(const GenData& g, std::string_view name, float speed) override {
        inner.PlayGenAni(g, name, speed);
    }

    struct Fade {
        float delay;
        int dirX, dirY;
    };
    // Holds the markers and answers the queries; tests reach through it to ask whether a marker is
    // still in use.
    HeadlessBoardView inner;
    std::map<BoardMarker, int> returns;
    std::map<BoardMarker, Fade> fades;
};

// An 8 x 6 board in its fight (deployment over), the user's side 0 stepping in round 1; the
// board and the engine share the battle.
class MapLogicSelectTest : public BoardTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below change the battle it
        // provides.
        BoardTest::SetUp();
        InstallSkills(SkillTable());
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        // Marks deployment as over; while this is 0, ClickReadyRun selects nothing, as the
        // "deploying" case further down shows.
        war->isEntrance = 1;
    }
    // A bow general (4 points: two cells) with the basic attack and the cooldown skill.
    GenDataPtr Mover(int team, const std::string& id, GridCell xy) {
        GenDataPtr g = AddGen(team, id, xy);
        g->adapt = 0;
        // The position in this list is the skill index used in orders: 0 is the basic attack, 1
        // the skill with a cooldown.
        g->skillIDArr = {"pg", "cd", "", ""};
        return g;
    }
    // Board cells at a distance from (cx, cy) for which `keep` holds, sorted.
    Cells Ring(int cx, int cy, const std::function<bool(int)>& keep) const {
        Cells cells;
        // Walking x and then y upwards gives the sorted order that the comparisons rely on, and
        // the board limits cut off cells outside: distance 3 from (3, 2) includes (6, 2) but not
        // (3, -1).
        for (int x = war->minX; x <= war->maxX; ++x)
            for (int y = war->minY; y <= war->maxY; ++y)
                if (keep(std::abs(x - cx) + std::abs(y - cy))) cells.emplace_back(x, y);
        return cells;
    }
};

}  // namespace

// ---- orders

TEST_F(MapLogicSelectTest, OrdersAreWrittenExactly) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    // Works out the reach from (3, 2) first, since the routes below are traced back through it. A
    // route runs from the destination towards the start, so (5, 2) gives (5, 2), (4, 2).
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    // A second battle state with values unlike the fixture's round 1 and side 0, so the round-over
    // order can show round 4 and side 1 only if it reads its argument.
    WarData later;
    later.nowRound = 4;
    later.nowRoundStep = 1;
    const struct {
        const char* name;
        std::function<JsonData()> make;
        const char* text;
    } cases[] = {
        {"move along the route, start left out",
         [] { return MapLogic::CreatGotoGridJson(5, 2, 1, 0, 0, false); },
         R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":5,"y":2},{"x":4,"y":2}]}])"},
        {"a turning route takes the first higher neighbour",
         [] { return MapLogic::CreatGotoGridJson(4, 3, 1, 0, 0, true); },
         R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":4,"y":3},{"x":3,"y":3}]}])"},
        {"stand-by on the own cell", [] { return MapLogic::CreatGotoGridJson(3, 2, 7, 1, 2, false); },
         R"([{"t":"move","nowRound":7,"teamIndex":1,"genIndex":2,"moveRouteList":[]}])"},
        {"skill",
         [] {
             // The arguments are the target cell, round, team, general and skill index, while the
             // order's text puts the cell last.
             return MapLogic::GetAttJsonData({6, 2}, 3, 1, 2, 1);
         },
         R"({"t":"skill","nowRound":3,"teamIndex":1,"genIndex":2,"useSkillIndex":1,"attX":6,"attY":2})"},
        {"selected general without a target", [] { return MapLogic::GetGotoGridJson(3, 3); },
         R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":3,"y":3}]}])"},
        {"selected general with a target",
         [] {
             MapLogic::nowAttXY = GridCell{5, 2};
             MapLogic::useSkillIndex = 1;
             JsonData orders = MapLogic::GetGotoGridJson(4, 2);
             // The target and skill index are static, so they are put back before the next case
             // builds its orders.
             MapLogic::nowAttXY.reset();
             MapLogic::useSkillIndex = 0;
             return orders;
         },
         R"([{"t":"move","nowRound":1,"teamIndex":0,"genIndex":0,"moveRouteList":[{"x":4,"y":2}]},)"
         R"({"t":"skill","nowRound":1,"teamIndex":0,"genIndex":0,"useSkillIndex":1,"attX":5,"attY":2}])"},
        {"round over of the battle's round and stepping side",
         [&] { return MapLogic::GetRoundOverJson(later); },
         R"([{"t":"roundOver","nowRound":4,"teamIndex":1}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the whole text fixes the order of the keys as well as the values.
        EXPECT_EQ(c.make().ToJson(), c.text);
    }
}

TEST_F(MapLogicSelectTest, CloneFlagGivesAnIndependentRoute) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    for (const bool clone : {true, false}) {
        SCOPED_TRACE(clone ? "clone" : "shared");
        const JsonData orders = MapLogic::CreatGotoGridJson(5, 2, 1, 0, 0, clone);
        // Changes the shared list after the order was built. The route to (5, 2) has two cells, so
        // a cloned order still counts 2 while a shared one sees the extra entry and counts 3. The
        // second pass also shows that the route is built anew, because the 99 from the first pass
        // is gone.
        MapLogic::moveRouteList.AddInt(99);
        EXPECT_EQ(orders[0]["moveRouteList"].Count(), clone ? 2 : 3);
    }
}

// ---- target tests

TEST_F(MapLogicSelectTest, TargetTestsFollowTheTargetBits) {
    // Own side: self (index 0) at (3, 2), a teammate at (4, 2); the enemy at (3, 3).
    AddGen(0, "self", {3, 2});
    AddGen(0, "mate", {4, 2});
    AddGen(1, "foe", {3, 3});
    // An area is a list of offsets from the tested cell; this one holds just (0, 0), the cell
    // itself.
    const MapLogic::CellList self = MapLogic::selfList;
    const MapLogic::CellList around{{1, 0}, {0, 1}};
    const MapLogic::CellList withSelf{{0, 0}, {1, 0}, {0, 1}};
    const struct {
        const char* name;
        int bits;
        const MapLogic::CellList* area;
        GridCell cell;
        bool meets;
        int count;
    } cases[] = {
        {"self with bit 2", 2, &self, {3, 2}, true, 1},
        {"own cell counts as empty", 1, &self, {3, 2}, true, 0},
        {"own cell is no teammate", 4, &self, {3, 2}, false, 0},
        {"teammate with bit 4", 4, &self, {4, 2}, true, 1},
        {"teammate is not empty", 1, &self, {4, 2}, false, 1},
        {"teammate is no enemy", 8, &self, {4, 2}, false, 1},
        {"enemy with bit 8", 8, &self, {3, 3}, true, 1},
        {"enemy is no teammate", 4, &self, {3, 3}, false, 1},
        {"empty cell with bit 1", 1, &self, {0, 0}, true, 0},
        {"empty cell without bit 1", 14, &self, {0, 0}, true, 1},  // (0, 0) offset is the caster
        {"empty cell, generals only", 12, &self, {0, 0}, false, 0},
        {"area meets teammate", 4, &around, {3, 2}, true, 2},
        {"area meets enemy", 8, &around, {3, 2}, true, 2},
        {"area without (0, 0) is no self", 2, &around, {3, 2}, false, 2},
        {"area full of generals is not empty", 1, &around, {3, 2}, false, 2},
        {"area with (0, 0) and bit 2", 2, &withSelf, {3, 2}, true, 3},
        {"area with (0, 0), enemies only", 8, &withSelf, {3, 2}, true, 2},
        {"no bits", 0, &withSelf, {3, 2}, false, 2},
    };
    const TeamData& own = *war->teamList[0];
    const TeamData& enemy = *war->teamList[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bits choose what may be met: 1 an empty cell, 2 the caster, 4 a teammate, 8 an
        // enemy. The 0 is the caster's index in its own team, needed to tell it from a teammate.
        EXPECT_EQ(MapLogic::CaseGenInArea(c.bits, *c.area, c.cell, 0, own, enemy), c.meets);
        // The count does not follow the match: teammates and enemies in the area count whatever
        // the bits are, and the caster adds one only with bit 2 and a (0, 0) offset. For withSelf
        // at (3, 2), bits 8 give 2 and bits 2 give 3.
        EXPECT_EQ(MapLogic::CaseGenInAreaNum(c.bits, *c.area, c.cell, 0, own, enemy), c.count);
    }
    // An empty area meets nothing even with all four bits set.
    EXPECT_FALSE(MapLogic::CaseGenInArea(15, {}, {3, 2}, 0, own, enemy));
    EXPECT_EQ(MapLogic::CaseGenInAreaNum(15, {}, {3, 2}, 0, own, enemy), 0);
}

// ---- selection

TEST_F(MapLogicSelectTest, SelectingMarksReachAttackAndTheSelectedCell) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    GenDataPtr mate = Mover(0, "mate", {3, 3});
    AddGen(1, "foe", {6, 2});
    MapLogic::ClickReadyRun(0, 0, true);

    EXPECT_EQ(MapLogic::nowSelGenData, g);
    EXPECT_TRUE(MapLogic::IsSelGen());
    EXPECT_TRUE(MapLogic::IsSelCanRunGen());
    EXPECT_TRUE(MapLogic::IsStand(3, 2));
    // The teammate standing on (3, 3) makes no difference here; only the selected general's cell
    // is meant.
    EXPECT_FALSE(MapLogic::IsStand(3, 3));
    EXPECT_EQ(MapLogic::gotoGrid, (GridCell{3, 2}));
    // Two cells of reach, the teammate's cell included; one more ring can be hit, the enemy too.
    EXPECT_EQ(CellsOf(MapLogic::canRunGridList), Ring(3, 2, [](int d) { return d <= 2; }));
    EXPECT_EQ(CellsOf(MapLogic::canAttGridList), Ring(3, 2, [](int d) { return d == 3; }));
    // The sizes are asserted before indexing, so a grid that was not filled ends the test instead
    // of reading out of range.
    ASSERT_EQ(MapLogic::tmpAttGrid.size(), 8u);
    ASSERT_EQ(MapLogic::tmpAttGrid[6].size(), 6u);
    // Each entry packs the cell to attack from as x * 65536 + y. The enemy on (6, 2) is three
    // cells away, so it is hit from (5, 2), two steps from the start.
    EXPECT_EQ(MapLogic::tmpAttGrid[6][2], 65536 * 5 + 2);
    for (BoardMarker m : MapLogic::canRunGridList) EXPECT_TRUE(View().Live().at(m).fadingIn);
    EXPECT_EQ(View().CellsOf(MapLogic::nowSelPath), (Cells{{3, 2}}));
    EXPECT_EQ(View().CellsOf("fx0"), (Cells{{3, 2}}));
    // The basic attack around the own cell.
    EXPECT_EQ(CellsOf(MapLogic::canRunAreaGridList), (Cells{{2, 2}, {3, 1}, {3, 3}, {4, 2}}));
    // A player-controlled general is selected: no can-act markers.
    EXPECT_TRUE(View().CellsOf("Prefab/Main/WarChess/P_CanSel.prefab").empty());

    MapLogic::ClearSelect(true);
    EXPECT_FALSE(MapLogic::IsSelGen());
    // The lists in MapLogic and the markers in the view are checked separately, because emptying a
    // list alone would leave its markers on the board.
    EXPECT_TRUE(MapLogic::canRunGridList.empty());
    EXPECT_TRUE(MapLogic::canAttGridList.empty());
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanRun).empty());
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanAtt).empty());
    EXPECT_TRUE(View().CellsOf(MapLogic::nowSelPath).empty());
    // With the selection gone, both generals that can still act get their markers back; one that
    // has acted loses its marker at the next refresh.
    EXPECT_EQ(View().CellsOf("Prefab/Main/WarChess/P_CanSel.prefab"), (Cells{{3, 2}, {3, 3}}));
    mate->isRun = true;
    MapLogic::RefCanSel();
    EXPECT_EQ(View().CellsOf("Prefab/Main/WarChess/P_CanSel.prefab"), (Cells{{3, 2}}));
}

TEST_F(MapLogicSelectTest, CanSelectMarkersBelongToTheirGeneralsAndStayWithTheirView) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    GenDataPtr mate = Mover(0, "mate", {3, 3});
    MapLogic::RefCanSel();
    const int shown = g->canSelObj;
    // A value of 0 would mean that the general has no marker, and the comparisons below would
    // prove nothing.
    ASSERT_NE(shown, 0);
    EXPECT_EQ(View().PathOf(shown), MapLogic::P_CanSel);
    // A refresh places the general's own marker again, on the cell it now stands on.
    g->XY = {4, 2};
    MapLogic::RefCanSel();
    EXPECT_EQ(g->canSelObj, shown);
    EXPECT_EQ(View().CellsOf(MapLogic::P_CanSel), (Cells{{4, 2}, {3, 3}}));
    // Another view: the old markers went with the old one, the new one shows fresh markers.
    auto other = std::make_shared<HeadlessBoardView>();
    MapLogic::SetView(other);
    // Marker numbers belong to the view that gave them out, so changing the view must reset them;
    // a kept number would point at nothing, or at a different marker, in the new view.
    EXPECT_EQ(g->canSelObj, 0);
    MapLogic::RefCanSel();
    EXPECT_EQ(other->CellsOf(MapLogic::P_CanSel), (Cells{{4, 2}, {3, 3}}));
    // Exactly one marker is taken per general, so the refresh after the change leaves no spare
    // ones behind.
    EXPECT_EQ(other->TakenCount(), 2);
    // The other side's step: every marker hidden.
    MapLogic::warData->nowRoundStep = 1;
    MapLogic::RefCanSel();
    EXPECT_TRUE(other->CellsOf(MapLogic::P_CanSel).empty());
    EXPECT_EQ(mate->canSelObj, 0);
}

TEST_F(MapLogicSelectTest, AttackStandCellIsTheNearestThenTheLaterOneThenTheDestination) {
    Mover(0, "g1", {3, 2});
    AddGen(1, "near", {3, 1});  // next to the own cell
    AddGen(1, "far", {5, 3});   // from (4, 3) or (5, 2), both two cells away
    MapLogic::ClickReadyRun(0, 0, true);
    ASSERT_EQ(MapLogic::tmpAttGrid.size(), 8u);
    ASSERT_EQ(MapLogic::tmpAttGrid[3].size(), 6u);
    ASSERT_EQ(MapLogic::tmpAttGrid[5].size(), 6u);
    // The general can hit this enemy without moving, so its own cell (3, 2) at distance 0 wins
    // over cells it would have to walk to.
    EXPECT_EQ(MapLogic::tmpAttGrid[3][1], 65536 * 3 + 2);
    // Both candidates are two steps away, and the tie goes to (5, 2), which comes after (4, 3)
    // when x is walked upwards.
    EXPECT_EQ(MapLogic::tmpAttGrid[5][3], 65536 * 5 + 2);
    MapLogic::SetGotoGrid(4, 3);
    ASSERT_EQ(MapLogic::tmpAttGrid.size(), 8u);
    ASSERT_EQ(MapLogic::tmpAttGrid[5].size(), 6u);
    // Once (4, 3) is the chosen destination and the enemy can be hit from there, it replaces (5,
    // 2), so attacking does not change the player's choice.
    EXPECT_EQ(MapLogic::tmpAttGrid[5][3], 65536 * 4 + 3);
    EXPECT_EQ(MapLogic::gotoGrid, (GridCell{4, 3}));
}

// Being selected, showing the reach and being allowed to act are three separate answers. A general
// of the side that is not stepping can be selected and shows its reach, yet may not act; in
// automatic play the reach stays hidden although the general may act.
TEST_F(MapLogicSelectTest, SelectingDoesNothingOrStopsEarly) {
    const struct {
        const char* name;
        std::function<void(WarData&, GenData&)> prepare;
        bool selected;
        bool reachShown;
        bool mayAct;
    } cases[] = {
        {"deploying", [](WarData& w, GenData&) { w.isEntrance = 0; }, false, false, false},
        {"off the board",
         [](WarData&, GenData& g) {
             g.XY = {-999, 2};
         },
         false, false, false},
        {"no such general", [](WarData& w, GenData&) { w.teamList[0]->genList.clear(); }, false, false,
         false},
        {"automatic play", [](WarData&, GenData&) { MapLogic::isAuto = true; }, true, false, true},
        {"AI general of the stepping side", [](WarData&, GenData& g) { g.aiType = 1; }, true, false, false},
        {"AI stepping side", [](WarData& w, GenData&) { w.teamList[0]->aiType = 1; }, true, false, false},
        {"stunned: only its own cell", [](WarData&, GenData& g) { g.buffIDArr[0] = "buffB_XY"; }, true, true,
         false},
        {"side not stepping", [](WarData& w, GenData&) { w.nowRoundStep = 1; }, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Googletest has already run SetUp and will run TearDown at the end, so tearing down first
        // keeps the calls in pairs and gives each case a new board.
        TearDown();
        SetUp();
        GenDataPtr g = Mover(0, "g1", {3, 2});
        // Runs after the general is placed and before the click, so the click already sees the
        // changed state.
        c.prepare(*war, *g);
        MapLogic::ClickReadyRun(0, 0, true);
        EXPECT_EQ(MapLogic::IsSelGen(), c.selected);
        EXPECT_EQ(!MapLogic::canRunGridList.empty(), c.reachShown);
        EXPECT_EQ(MapLogic::IsSelCanRunGen(), c.mayAct);
    }

    // Selecting the selected general again changes nothing.
    TearDown();
    SetUp();
    Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    // An equal number of taken markers before and after shows that the second click stops before
    // it builds the selection again.
    const int taken = View().TakenCount();
    MapLogic::ClickReadyRun(0, 0, true);
    EXPECT_EQ(View().TakenCount(), taken);
}

TEST_F(MapLogicSelectTest, SelectionEffectGoesBackOnTheNextFrameOnce) {
    auto view = std::make_shared<CountingView>();
    MapLogic::SetView(view);
    Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    const BoardMarker fx = MapLogic::selGenFxObj;
    ASSERT_NE(fx, 0);
    MapLogic::ClearSelect(true);
    // The effect is still waiting to be returned at this point, so a second clear must not queue
    // it again; the count of 1 below checks that.
    MapLogic::ClearSelect(true);
    EXPECT_EQ(view->inner.PathOf(fx), "fx0");
    platform::Engine::Step();
    // An empty path tells that the view no longer has this marker in use.
    EXPECT_EQ(view->inner.PathOf(fx), "");
    EXPECT_EQ(view->returns[fx], 1);

    // A general that has moved gets no effect.
    war->teamList[0]->genList[0]->isRun = true;
    MapLogic::ClickReadyRun(0, 0, true);
    EXPECT_EQ(MapLogic::selGenFxObj, 0);
}

// The delay grows by 0.08 for each step of distance beyond the first, and the direction is the
// sign of the offset on each axis. From (3, 2), the cell (1, 1) is three steps away, which gives 2
// * 0.08 = 0.16 and the direction (-1, -1).
TEST_F(MapLogicSelectTest, MarkersFadeInWavesFromTheOrigin) {
    auto view = std::make_shared<CountingView>();
    MapLogic::SetView(view);
    const struct {
        int ox, oy;
        float delay;
        int dirX, dirY;
    } cases[] = {
        {4, 2, 0, 1, 0}, {2, 2, 0, -1, 0}, {3, 4, 0.08f, 0, 1}, {1, 1, 0.16f, -1, -1}, {6, 5, 0.4f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ox << "," << c.oy);
        const BoardMarker m = view->TakeMarker(MapLogic::P_CanRun);
        MapLogic::AlphaInGrid(m, c.ox, c.oy, 3, 2);
        ASSERT_EQ(view->fades.count(m), 1u);
        EXPECT_FLOAT_EQ(view->fades[m].delay, c.delay);
        EXPECT_EQ(view->fades[m].dirX, c.dirX);
        EXPECT_EQ(view->fades[m].dirY, c.dirY);
        MapLogic::AlphaOutGrid(m);
        EXPECT_EQ(view->returns[m], 1);
    }
    MapLogic::AlphaInGrid(0, 1, 1, 3, 2);
    MapLogic::AlphaOutGrid(0);
    // FadeIn in CountingView records marker 0 too, so a missing entry shows that AlphaInGrid
    // stopped before calling the view. Using count avoids creating the entry, which the []
    // operator would do.
    EXPECT_EQ(view->fades.count(0), 0u);
    EXPECT_EQ(view->returns.count(0), 0u);
}

// ---- confirm and preview

TEST_F(MapLogicSelectTest, FirstTapPreviewsSecondConfirmsTheMove) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);

    // Returns true because a preview starts. The last two arguments are the forced placement and
    // the stand-by confirm.
    EXPECT_TRUE(MapLogic::CaseGotoGrid(5, 2, false, false));
    EXPECT_EQ(MapLogic::gotoGrid, (GridCell{5, 2}));
    // During the preview the route still includes the start cell (3, 2); the orders built from a
    // route leave it out.
    EXPECT_EQ(MapLogic::moveRouteList.ToJson(), R"([{"x":5,"y":2},{"x":4,"y":2},{"x":3,"y":2}])");
    EXPECT_EQ(View().CellsOf(MapLogic::goPointPath), (Cells{{3, 2}}));
    EXPECT_EQ(View().CellsOf(MapLogic::nowSelPath), (Cells{{5, 2}}));
    EXPECT_TRUE(MapLogic::movePreviewCor.IsRunning());
    // The confirm button stays hidden at -1 while the model walks and changes to 1 when the walk
    // has ended.
    EXPECT_EQ(MapLogic::okTipButType, -1);
    platform::Engine::Step();
    EXPECT_FALSE(MapLogic::movePreviewCor.IsRunning());
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{5, 2}));
    EXPECT_EQ(MapLogic::pathListTmp, (std::vector<GridCell>{{5, 2}, {4, 2}, {3, 2}}));
    EXPECT_EQ(MapLogic::okTipButType, 1);
    // The basic attack now shows around the destination.
    EXPECT_EQ(CellsOf(MapLogic::canRunAreaGridList), (Cells{{4, 2}, {5, 1}, {5, 3}, {6, 2}}));

    // A plain second tap is refused: only the stand-by path confirms a bare move.
    EXPECT_FALSE(MapLogic::CaseGotoGrid(5, 2, false, false));
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), false);
    EXPECT_TRUE(MapLogic::IsSelGen());

    // Confirms the previewed cell. The markers go and the button hides at once, but the general
    // itself reaches (5, 2) only when the engine's result is played in the next step.
    MapLogic::StandbyFun();
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
    EXPECT_EQ(MapLogic::okTipButType, -1);
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanRun).empty());
    EXPECT_TRUE(View().CellsOf(MapLogic::goPointPath).empty());
    EXPECT_EQ(MapLogic::nowSelGenData, g);  // stays selected until the result plays
    platform::Engine::Step();
    EXPECT_EQ(g->XY, (GridCell{5, 2}));
    ASSERT_FALSE(PlayedKinds().empty());
    EXPECT_EQ(PlayedKinds().front(), "move");
}

TEST_F(MapLogicSelectTest, ConfirmWithATargetSendsMoveAndSkill) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    GenDataPtr foe = Mover(1, "foe", {6, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    ASSERT_TRUE(MapLogic::CaseGotoGrid(5, 2, false, false));
    platform::Engine::Step();
    MapLogic::nowAttXY = GridCell{6, 2};
    MapLogic::useSkillIndex = 0;
    // With a target set, the second tap on the same cell is enough to confirm, without the
    // stand-by flag. It returns false because no new preview starts, although the orders are sent,
    // and the target is cleared with them.
    EXPECT_FALSE(MapLogic::CaseGotoGrid(5, 2, false, false));
    EXPECT_FALSE(MapLogic::nowAttXY.has_value());
    platform::Engine::Step();
    EXPECT_EQ(g->XY, (GridCell{5, 2}));
    const std::vector<std::string> kinds = PlayedKinds();
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], "move");
    // Looks for the skill anywhere after the move, since other results may be played in between;
    // the size check above keeps begin() + 1 valid.
    EXPECT_NE(std::find(kinds.begin() + 1, kinds.end(), "skill"), kinds.end());
}

TEST_F(MapLogicSelectTest, ConfirmRefusedForCooldownAndSentOnceItIsOver) {
    const struct {
        const char* name;
        int lastUse;
        int nowRound;
        bool sent;
    } cases[] = {
        {"used this round", 1, 1, false},
        {"last round of the cooldown", 1, 3, false},
        {"cooldown over", 1, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Empties the log so that the warning counted below comes from this case alone.
        logs.Clear();
        war->nowRound = c.nowRound;
        GenDataPtr g = Mover(0, "g1", {3, 2});
        Mover(1, "foe", {4, 2});
        // Slot 1 matches the skill index 1 used below. With the last use in round 1, the skill is
        // refused up to round 3 and accepted again in round 4.
        g->skillRunRound[1] = c.lastUse;
        MapLogic::ClickReadyRun(0, 0, true);
        MapLogic::nowAttXY = GridCell{4, 2};
        MapLogic::useSkillIndex = 1;
        EXPECT_FALSE(MapLogic::CaseGotoGrid(3, 2, false, true));
        EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), c.sent);
        // A refused confirm keeps the chosen target and logs one warning, while a sent one clears
        // the target and logs none.
        EXPECT_EQ(MapLogic::nowAttXY.has_value(), !c.sent);
        EXPECT_EQ(logs.Count(platform::LogType::Warning, "该技能[冷却技]正在冷却中"), c.sent ? 0 : 1);
    }
}

// Standing by still uses up the general's turn: the route is empty and the cell stays the same,
// but isRun is set once the result has been played.
TEST_F(MapLogicSelectTest, StandByOnTheOwnCellSendsAnEmptyRoute) {
    GenDataPtr g = Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    // The own cell is the destination from the start; only the stand-by path confirms it.
    EXPECT_FALSE(MapLogic::CaseGotoGrid(3, 2, false, false));
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), false);
    EXPECT_FALSE(MapLogic::CaseGotoGrid(3, 2, false, true));
    EXPECT_EQ(ServerToClient::dispatchOrdersCor.IsRunning(), true);
    EXPECT_EQ(MapLogic::moveRouteList.ToJson(), "[]");
    platform::Engine::Step();
    EXPECT_EQ(g->XY, (GridCell{3, 2}));
    EXPECT_TRUE(g->isRun);
}

TEST_F(MapLogicSelectTest, PreviewFromAnEarlierPreviewWalksTheShortestPath) {
    Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    // The first preview leaves the model on (5, 2) while the general's real cell is still (3, 2),
    // which is why two different paths follow.
    ASSERT_TRUE(MapLogic::CaseGotoGrid(5, 2, false, false));
    platform::Engine::Step();
    ASSERT_TRUE(MapLogic::CaseGotoGrid(4, 3, false, false));
    // The route stays the one from the own cell; the walk goes from (5, 2).
    EXPECT_EQ(MapLogic::moveRouteList.ToJson(), R"([{"x":4,"y":3},{"x":3,"y":3},{"x":3,"y":2}])");
    EXPECT_EQ(View().CellsOf(MapLogic::nowSelPath), (Cells{{4, 3}}));
    platform::Engine::Step();
    // The walk turns through (4, 2) from where the model stands, whereas the route to be sent
    // turns through (3, 3) from the real cell. Mixing them up would send a route that does not
    // begin next to the general.
    EXPECT_EQ(MapLogic::pathListTmp, (std::vector<GridCell>{{4, 3}, {4, 2}, {5, 2}}));
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{4, 3}));

    // A forced preview puts the general there at once, without a walk.
    MapLogic::pathListTmp.clear();
    ASSERT_TRUE(MapLogic::CaseGotoGrid(3, 4, true, false));
    platform::Engine::Step();
    EXPECT_TRUE(MapLogic::pathListTmp.empty());
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{3, 4}));
}

TEST_F(MapLogicSelectTest, FastModePreviewEndsAtOnceWithoutMoving) {
    // The skip setting concerns the enemy's animations, so side 1 has to be the one stepping for
    // fast mode to apply.
    war->nowRoundStep = 1;
    // The player's setting, which the board's registration reads.
    ZRGameSetting::SetSkipEnemyAnimator(true);
    Mover(0, "g1", {0, 0});
    Mover(1, "foe", {3, 2});
    MapLogic::ClickReadyRun(1, 0, true);
    ASSERT_TRUE(MapLogic::IsFastMode());
    EXPECT_TRUE(MapLogic::CaseGotoGrid(4, 2, false, true));
    EXPECT_FALSE(MapLogic::movePreviewCor.IsRunning());
    // The model stays on its own cell and no coroutine starts, yet the button goes straight to 1,
    // as it would after a finished walk.
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{3, 2}));
    EXPECT_EQ(MapLogic::okTipButType, 1);
    // Clears the stored settings so that the skip chosen above does not carry over into later
    // tests.
    CookieUtils::ResetForTests();
}

// A cell's centre lies at 5 * index + 2.5, so (3, 2) becomes x 17.5 and z 12.5. The line runs from
// the start towards the destination, the reverse of moveRouteList, and its points get the small
// lift as their height, the model's point included.
TEST_F(MapLogicSelectTest, RouteLineEndsAtTheWalkingModel) {
    war->gridSize = 1;
    Mover(0, "g1", {3, 2});
    MapLogic::ClickReadyRun(0, 0, true);
    const float lift = 0.01f;
    // Straight on: the destination's point gives way to the model's position.
    MapLogic::CaseMoveRoute(5, 2, {20, 0, 12.5f});
    EXPECT_EQ(View().Route(), (std::vector<platform::Vector3>{
                                  {17.5f, lift, 12.5f}, {22.5f, lift, 12.5f}, {20, lift, 12.5f}}));
    // Round a corner the line keeps every cell and ends at the model.
    MapLogic::CaseMoveRoute(4, 3, {21, 0, 16});
    EXPECT_EQ(View().Route(),
              (std::vector<platform::Vector3>{
                  {17.5f, lift, 12.5f}, {17.5f, lift, 17.5f}, {22.5f, lift, 17.5f}, {21, lift, 16}}));
}

// The selection and the needRoundOver flag are cleared in both cases; only the order to end the
// step depends on the game still running.
TEST_F(MapLogicSelectTest, RoundOverSendsTheStepEndUnlessTheGameIsOver) {
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "game over" : "running");
        TearDown();
        SetUp();
        Mover(0, "g1", {3, 2});
        MapLogic::ClickReadyRun(0, 0, true);
        MapLogic::needRoundOver = true;
        MapLogic::isGameOver = over;
        MapLogic::RoundOverRun();
        EXPECT_FALSE(MapLogic::IsSelGen());
        EXPECT_FALSE(MapLogic::needRoundOver);
        platform::Engine::Step();
        // The step passes from side 0 to side 1 when the order's result is played, so it is read
        // only after Engine::Step.
        EXPECT_EQ(war->nowRoundStep, over ? 0 : 1);
    }
}

}  // namespace tez::test
