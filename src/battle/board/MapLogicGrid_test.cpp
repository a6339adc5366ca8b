/*
 * Checks MapLogic's board work: the movement flood, the route and path walks, the attack area and
 * the danger overlay. Hand-worked boards fix the exact cell values, and random boards compare the
 * walks with the recursive copies below. The MapLogic state is static, so the fixture points
 * warData at its own war object and a test usually floods first, then reads routes, paths or
 * markers derived from that flood. In the grids a value of 0 or more is movement points left, -1
 * is not reached, -2 a teammate's cell, and -100 downwards encodes generals of other teams.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/testing/BattleRulesTestFixture.h"
#include "config/GameCFG.h"

namespace tez::test {

using TezJson::JsonData;
using Grid = MapLogic::WorkGrid;

namespace {

// ---- the walks exactly as the rules describe them, recursion and all

void StepCaseLiteral(int n, int x, int y, Grid& grid) {
    // n is the points left on entering (x, y). A cell is overwritten when n beats the value it
    // holds, so revisits end and the best remainder wins whatever the visiting order. The +x, -x
    // and +y neighbours recurse, and the last one, -y, is taken by the loop itself.
    const WarData& w = *MapLogic::warData;
    while (n >= 0) {
        // Grid indices start at 0 while board cells start at (minX, minY), so with minX = -2 the
        // cell x = 1 is column 3.
        const int i = x - w.minX, j = y - w.minY;
        if (i < 0 || i >= static_cast<int>(grid.size()) || j < 0 || j >= static_cast<int>(grid[i].size()))
            return;
        const int a = grid[i][j];
        // Two stops in one: the cell was already reached with at least as many points, or it holds
        // a marker below -99, such as a general of another team. A -1 or a -2 passes, so empty
        // cells and teammates' cells get flooded.
        if (a >= n || a < -99) return;
        grid[i][j] = n;
        const int visits[3][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}};
        for (const auto& v : visits) {
            const int m = n - BasicDataLogic::GetUseStepNum(w, v[0], v[1]);
            if (m >= 0) StepCaseLiteral(m, v[0], v[1], grid);
        }
        // y moves before the cost is taken, because the price is that of the cell being entered.
        // An unaffordable step makes n negative and ends the loop, matching the m >= 0 test of the
        // other directions.
        y -= 1;
        n -= BasicDataLogic::GetUseStepNum(w, x, y);
    }
}

bool Inside(const Grid& g, int x, int y) {
    return x >= 0 && x < static_cast<int>(g.size()) && y >= 0 && y < static_cast<int>(g[x].size());
}

void FindPathCaseLiteral(Grid& d, int x, int y, int val) {
    // Fills d with the number of steps from the first cell, using tmpGridRoute as the map of
    // passable cells: a value of 0 or more was reached by the flood. Here x and y index the grids
    // directly, without the minX and minY shift.
    while (Inside(d, x, y) && Inside(MapLogic::tmpGridRoute, x, y) && MapLogic::tmpGridRoute[x][y] >= 0) {
        // -1 means no step count yet. An equal count also returns, so a cell is rewritten just for
        // a strictly shorter way and the recursion ends.
        if (d[x][y] != -1 && d[x][y] <= val) return;
        d[x][y] = val;
        FindPathCaseLiteral(d, x - 1, y, val + 1);
        FindPathCaseLiteral(d, x + 1, y, val + 1);
        FindPathCaseLiteral(d, x, y + 1, val + 1);
        y -= 1;
        val += 1;
    }
}

void FindPathListCaseLiteral(const Grid& d, int x, int y, int val, std::vector<GridCell>& out) {
    // Walks from the destination down the step counts to 0, taking in turn the neighbours whose
    // count is exactly one lower.
    while (Inside(d, x, y)) {
        if (d[x][y] != val || d[x][y] == -1) return;
        // out is one shared walk, not a set of branches. Once the first branch has appended a cell
        // of count 0, no later branch can offer a lower count, so they add nothing. A walk already
        // in the list restricts the new one in the same way: its last cell must have a higher
        // count.
        if (!out.empty() && !(val < d[out.back().x][out.back().y])) return;
        out.push_back(GridCell{x, y});
        FindPathListCaseLiteral(d, x + 1, y, val - 1, out);
        FindPathListCaseLiteral(d, x - 1, y, val - 1, out);
        FindPathListCaseLiteral(d, x, y + 1, val - 1, out);
        y -= 1;
        val -= 1;
    }
}

// Checked before cells are read, so a grid of the wrong shape fails instead of crashing.
testing::AssertionResult HasShape(const Grid& g, std::size_t cols, std::size_t rows) {
    if (g.size() != cols) return testing::AssertionFailure() << g.size() << " columns, not " << cols;
    for (std::size_t x = 0; x < cols; ++x) {
        if (g[x].size() != rows)
            return testing::AssertionFailure()
                   << "column " << x << " has " << g[x].size() << " cells, not " << rows;
    }
    return testing::AssertionSuccess();
}

// Turns the JSON step list into plain pairs in list order, so an expected route can be written as
// literals.
std::vector<std::pair<int, int>> RouteCells() {
    std::vector<std::pair<int, int>> cells;
    for (const JsonData& step : MapLogic::moveRouteList.Elements())
        cells.emplace_back(step["x"].ToInt(), step["y"].ToInt());
    return cells;
}

class MapLogicGridTest : public BattleRulesTest {
  protected:
    void SetUp() override {
        BattleRulesTest::SetUp();
        // The block list is created here because Block appends through the pointer. MapLogic
        // shares the war object, so changes a test makes to war later are seen by the next
        // MapLogic call.
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        MapLogic::warData = war;
    }
    // A general with `points` movement points (bow troops have 4).
    GenDataPtr AddMover(int team, GridCell xy, int points) {
        GenDataPtr g = AddGen(team, "g1", xy);
        g->adapt = 0;
        // The adjustment is relative to the base of 4: 6 points give +2, and 0 points give -4, a
        // general that cannot leave its cell.
        g->stepNumAdj = points - 4;
        return g;
    }
    void Block(std::initializer_list<GridCell> cells) {
        for (GridCell c : cells) war->blockGrid->push_back(c);
    }
    // The cast holds because the fixture runs MapLogic on the headless view. It gives access to
    // the recorded markers, which the view interface is not used for here.
    HeadlessBoardView& View() { return static_cast<HeadlessBoardView&>(MapLogic::View()); }
};

}  // namespace

// ---- reach

TEST_F(MapLogicGridTest, OpenBoardReachLosesTwoPointsPerCell) {
    // A step costs 2, so 6 points reach three cells: distance 1 leaves 4, distance 2 leaves 2,
    // distance 3 leaves 0, and distance 4 would need 8 and stays -1.
    GenDataPtr g = AddMover(0, {3, 2}, 6);
    const Grid& grid = MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 6; ++y) {
            const int d = std::abs(x - 3) + std::abs(y - 2);
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(grid[x][y], d <= 3 ? 6 - 2 * d : -1);
        }
    }
    EXPECT_EQ(MapLogic::nowSelGenData, g);
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{3, 2}));
    // Without teammates the route grid and the result are equal. They differ on teammates' cells,
    // as the next test shows.
    EXPECT_EQ(MapLogic::tmpGridRoute, grid);
}

TEST_F(MapLogicGridTest, EnemiesAndBlocksStopTheFloodTeammatesDoNot) {
    GenDataPtr g = AddMover(0, {3, 2}, 6);
    AddGen(0, "mate", {2, 2});
    AddGen(1, "e0", {7, 5});
    AddGen(1, "e1", {4, 2});
    Block({{3, 1}});
    const Grid& grid = MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    ASSERT_TRUE(HasShape(MapLogic::tmpGridRoute, 8, 6));
    // A general of another team is stored as -100 - 65536 * team - index in its list. e1 is the
    // second general of team 1, hence the extra -1, while e0 has index 0.
    EXPECT_EQ(grid[4][2], -100 - 65536 - 1);
    EXPECT_EQ(grid[7][5], -100 - 65536);
    EXPECT_EQ(grid[3][1], MapLogic::blockGridVal);
    // Beyond the enemy and the block only the long way round is left.
    EXPECT_EQ(grid[5][2], -1);
    EXPECT_EQ(grid[4][1], -1);
    // Reached through (3,3) in two steps, 6 - 4 = 2. Going on to (5,3) leaves 0, so (5,2) behind
    // the enemy would cost 8 and stays -1.
    EXPECT_EQ(grid[4][3], 2);
    // The teammate's cell is no destination but the flood went through it.
    EXPECT_EQ(grid[2][2], -2);
    // The route grid keeps the points left on the teammate's cell, 6 - 2 = 4, so a walk can still
    // be traced through it after the result grid has marked it -2.
    EXPECT_EQ(MapLogic::tmpGridRoute[2][2], 4);
    EXPECT_EQ(grid[1][2], 2);
    EXPECT_EQ(grid[0][2], 0);
    EXPECT_EQ(MapLogic::tmpGridRoute[4][2], -100 - 65536 - 1);
    EXPECT_EQ(MapLogic::tmpGridRoute[3][1], MapLogic::blockGridVal);
}

TEST_F(MapLogicGridTest, StunnedGeneralReachesOnlyItsCell) {
    GenDataPtr g = AddMover(0, {3, 2}, 6);
    // With this buff id in the slot the 6 points count as none: the start holds 0 rather than 6,
    // and its neighbours, at cost 2, stay -1.
    g->buffIDArr[4] = "buffB_XY";
    const Grid& grid = MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y) EXPECT_EQ(grid[x][y], x == 3 && y == 2 ? 0 : -1);
}

// Clamping writes back to the generals: x 9 becomes 7 and y -3 becomes 0 on an 8 by 6 board. It
// covers the mover's own team, while an enemy off the board keeps its position.
TEST_F(MapLogicGridTest, SelectedGeneralAndTeammatesAreClampedIntoTheBoard) {
    GenDataPtr g = AddMover(0, {9, -3}, 4);
    GenDataPtr mate = AddGen(0, "mate", {-1, 8});
    GenDataPtr enemy = AddGen(1, "e", {20, 20});
    const Grid& grid = MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    EXPECT_EQ(g->XY, (GridCell{7, 0}));
    EXPECT_EQ(mate->XY, (GridCell{0, 5}));
    EXPECT_EQ(enemy->XY, (GridCell{20, 20}));
    EXPECT_EQ(MapLogic::nowSelMoveXY, (GridCell{7, 0}));
    EXPECT_EQ(grid[7][0], 4);
    EXPECT_EQ(grid[0][5], -2);
}

TEST_F(MapLogicGridTest, RoutingGridResetsTheStartButNotABlockedOne) {
    AddGen(1, "e", {5, 5});
    // The mover's own team is not written: its cell is empty and the flood passes.
    AddGen(0, "own", {2, 3});
    // Kept by value, since the same variable takes the results of the later calls. The start holds
    // the full 4 points and the own general's cell below it counts as empty, 4 - 2 = 2.
    Grid grid = MapLogic::GetRoutingGrid(0, 4, 2, 2);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    EXPECT_EQ(grid[2][2], 4);
    EXPECT_EQ(grid[2][3], 2);
    EXPECT_EQ(grid[5][5], -100 - 65536);
    Block({{1, 1}});
    // A blocked start keeps its block value, which stops the flood on its first cell, so the
    // neighbour (1,2) remains -1.
    grid = MapLogic::GetRoutingGrid(0, 4, 1, 1);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    EXPECT_EQ(grid[1][1], MapLogic::blockGridVal);
    EXPECT_EQ(grid[1][2], -1);
    // A general's cell as start: team 1 floods from its own general's cell.
    grid = MapLogic::GetRoutingGrid(1, 2, 5, 5);
    ASSERT_TRUE(HasShape(grid, 8, 6));
    EXPECT_EQ(grid[5][5], 2);
    // Seen from team 1, the general of team 0 with index 0 is written as -100 - 0 - 0.
    EXPECT_EQ(grid[2][3], -100);
}

TEST_F(MapLogicGridTest, DangerReachKeepsTheSelectionAndFloodsFromTheUnresetStart) {
    GenDataPtr sel = AddMover(0, {0, 0}, 4);
    GenDataPtr e = AddMover(1, {5, 3}, 4);
    AddGen(1, "mate", {5, 4});
    AddGen(0, "target", {4, 3});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], sel);
    // A copy, because the comparison below must show that the danger reach left the shared grid of
    // the selected general untouched.
    const Grid before = MapLogic::tmpGrid;
    Grid route;
    const Grid g = MapLogic::GetCanRunGrid_DangerArea(1, 0, *war->teamList[1], *e, route);
    ASSERT_TRUE(HasShape(g, 8, 6));
    EXPECT_EQ(g[5][3], 4);
    // The mate's cell shows the points left, 4 - 2 = 2, and not -2: in the danger reach teammates
    // are not marked, which is also why the route grid equals the result.
    EXPECT_EQ(g[5][4], 2);
    // The target is the second general of team 0, after sel: -100 - 0 - 1.
    EXPECT_EQ(g[4][3], -101);
    EXPECT_EQ(g[0][0], -100);
    EXPECT_EQ(route, g);
    EXPECT_EQ(MapLogic::nowSelGenData, sel);
    EXPECT_EQ(MapLogic::tmpGrid, before);
    // A start that holds an enemy stays below -99 and nothing is flooded.
    e->XY = GridCell{4, 3};
    // The enemy's marker at the start is not reset here, unlike in the routing grid, so the flood
    // stops at once and the neighbour (4,4) keeps -1.
    const Grid none = MapLogic::GetCanRunGrid_DangerArea(1, 0, *war->teamList[1], *e, route);
    ASSERT_TRUE(HasShape(none, 8, 6));
    EXPECT_EQ(none[4][3], -101);
    EXPECT_EQ(none[4][4], -1);
}

// A grid wider than the board has cells off it, which cost 10000 to enter.
TEST_F(MapLogicGridTest, CellsOffTheBoardCostTenThousand) {
    struct Case {
        int points;
        int offBoardValue;  // of (8, 2), one step off the board
        int offBoardBelow;  // of (8, 3), entered from (7, 3)
    };
    // The board ends at x = 7, so column 8 is off it. With 10002 points, (8,2) is entered for
    // 10000 and keeps 2. (7,3) has 10000 left, so (8,3) gets 0. With 9999 the same step would give
    // -1 and is not taken.
    const Case cases[] = {{6, -1, -1}, {9999, -1, -1}, {10002, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Grid grid(9, std::vector<int>(6, -1));
        MapLogic::StepCase(c.points, 7, 2, grid);
        EXPECT_EQ(grid[8][2], c.offBoardValue);
        EXPECT_EQ(grid[8][3], c.offBoardBelow);
        EXPECT_EQ(grid[7][2], c.points);
        Grid literal(9, std::vector<int>(6, -1));
        StepCaseLiteral(c.points, 7, 2, literal);
        EXPECT_EQ(grid, literal);
    }
    Grid grid(8, std::vector<int>(6, -1));
    // A start outside the grid and a negative number of points must both leave the grid as it was.
    MapLogic::StepCase(6, 8, 2, grid);
    MapLogic::StepCase(-1, 3, 2, grid);
    EXPECT_EQ(grid, Grid(8, std::vector<int>(6, -1)));
}

// The flood, written without recursion, leaves exactly the grids of the recursion.
TEST_F(MapLogicGridTest, FloodMatchesTheRecursionOnRandomBoards) {
    // The fixed seed makes the same boards come up on each run with the same library, so the
    // traced round number is enough to find a failing board again.
    std::mt19937 rng(20260);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        war->minX = pick(-3, 3);
        // Boards run from 1 by 1 to 16 by 12 cells, with origins from -3 to 3, so an index that
        // forgets the minX or minY shift shows up.
        war->maxX = war->minX + pick(0, 15);
        war->minY = pick(-3, 3);
        war->maxY = war->minY + pick(0, 11);
        war->blockGrid->clear();
        const int cols = war->maxX - war->minX + 1, rows = war->maxY - war->minY + 1;
        for (int b = pick(0, cols * rows / 4); b > 0; --b)
            war->blockGrid->push_back({war->minX + pick(0, cols - 1), war->minY + pick(0, rows - 1)});
        war->teamList.resize(3);
        // resize adds null teams, which are filled here. Teams that already exist are emptied so
        // that no general of an earlier round stays on the board.
        for (auto& t : war->teamList) {
            if (!t) t = std::make_shared<TeamData>();
            t->genList.clear();
        }
        for (int k = pick(0, 8); k > 0; --k) {
            auto gen = std::make_shared<GenData>();
            // The x range goes one column past either side, so some generals stand off the board
            // and the code must cope with them. The start cell below is drawn the same way.
            gen->XY = {war->minX + pick(-1, cols), war->minY + pick(0, rows - 1)};
            war->teamList[pick(0, 2)]->genList.push_back(gen);
        }
        const int team = pick(0, 2);
        // 128 points are more than an open 16 by 12 board needs from corner to corner, 26 steps or
        // 52 points. These rounds therefore flood far and overwrite often.
        const int points = pick(0, 3) == 0 ? 128 : pick(0, 30);
        const int sx = war->minX + pick(-1, cols), sy = war->minY + pick(0, rows - 1);
        Grid fast = MapLogic::GetRoutingGrid(team, points, sx, sy);
        // The same base without a flood (no points), flooded by the recursion.
        Grid literal = MapLogic::GetRoutingGrid(team, -1, sx, sy);
        StepCaseLiteral(points, sx, sy, literal);
        ASSERT_EQ(fast, literal);
        // Sometimes a grid wider or taller than the board, whose extra cells cost 10000.
        if (pick(0, 3) == 0) {
            // One extra column, then one extra cell in each column, including the new one, so the
            // grid remains rectangular.
            fast.emplace_back(rows, -1);
            for (auto& column : fast) column.push_back(-1);
            literal = fast;
        }
        // Further floods into the same grid from other cells.
        for (int again = pick(1, 3); again > 0; --again) {
            // One time in six the flood has 10000 to 10008 points, enough to step off the board
            // with a few left. Otherwise it stays below the price of leaving.
            const int n = pick(0, 5) == 0 ? 10000 + pick(0, 8) : pick(0, 24);
            // Both ranges end one cell past the board. On a widened grid that is a real cell, on a
            // normal one it lies outside and the flood must do nothing.
            const int x = war->minX + pick(0, cols), y = war->minY + pick(0, rows);
            MapLogic::StepCase(n, x, y, fast);
            StepCaseLiteral(n, x, y, literal);
            ASSERT_EQ(fast, literal);
        }
    }
}

// ---- route back to the start

TEST_F(MapLogicGridTest, MoveRouteRunsBackToTheStartWithTieBreaks) {
    // The routes start at the asked cell and climb to neighbours with more points left until none
    // is higher. From (1,1), worth 2, both (2,1) and (1,2) hold 4, and the +x one is taken.
    GenDataPtr g = AddMover(0, {2, 2}, 6);
    AddGen(0, "mate", {3, 3});
    Block({{2, 4}});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    struct Case {
        const char* name;
        int x, y;
        std::vector<std::pair<int, int>> route;
    };
    const Case cases[] = {
        {"two along +x", 4, 2, {{4, 2}, {3, 2}, {2, 2}}},
        {"+x before +y", 1, 1, {{1, 1}, {2, 1}, {2, 2}}},
        {"-x before -y, through a teammate", 4, 3, {{4, 3}, {3, 3}, {2, 3}, {2, 2}}},
        {"-x before +y", 3, 1, {{3, 1}, {2, 1}, {2, 2}}},
        {"the start alone", 2, 2, {{2, 2}}},
        {"off the board", -1, 2, {{-1, 2}, {0, 2}, {1, 2}, {2, 2}}},
        {"unreachable", 7, 5, {{7, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GetMoveRoute appends to the list, so each case starts from an empty one.
        MapLogic::moveRouteList = JsonData::NewArray();
        MapLogic::GetMoveRoute(c.x, c.y);
        EXPECT_EQ(RouteCells(), c.route);
    }
    EXPECT_EQ(logs.Count(platform::LogType::Error), 0);
}

TEST_F(MapLogicGridTest, MoveRouteFromABlockedCellIsLoggedAndStillBuilt) {
    GenDataPtr g = AddMover(0, {2, 2}, 6);
    Block({{2, 3}});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    MapLogic::GetMoveRoute(2, 3);  // no list yet: one is made
    // The first higher neighbour in the order +x, -x, +y, -y wins, not the highest. From the
    // blocked cell the route goes to (3,3), worth 2, although the start with 6 points is directly
    // adjacent. It then climbs through (3,2), worth 4, to (2,2).
    EXPECT_EQ(RouteCells(), (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}, {3, 2}, {2, 2}}));
    EXPECT_TRUE(logs.Contains("检查一下啊，这个怎么有人在禁行里面：2, 3"));
    // Appends to what the list already holds.
    MapLogic::GetMoveRoute(2, 2);
    // Four cells of the first route plus the start alone.
    EXPECT_EQ(MapLogic::moveRouteList.Count(), 5);
    // Column 8 lies outside the grid and reads as -1, like a cell not reached.
    EXPECT_EQ(MapLogic::GetTmpGrid(8, 0), -1);
    EXPECT_EQ(MapLogic::GetTmpGrid(2, 2), 6);
}

// ---- shortest walk

TEST_F(MapLogicGridTest, FindPathStepsBackThroughPlusXMinusXPlusYMinusY) {
    // 10 points reach five steps, so the corner (7,5), eight steps away, yields an empty path. A
    // blocked destination is different: it yields itself alone.
    GenDataPtr g = AddMover(0, {2, 2}, 10);
    Block({{3, 3}});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    struct Case {
        const char* name;
        int destX, destY;
        std::vector<GridCell> path;
    };
    const Case cases[] = {
        {"-x then -y", 4, 4, {{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}}},
        {"+x first", 0, 0, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"-x, then +y", 4, 1, {{4, 1}, {3, 1}, {2, 1}, {2, 2}}},
        {"around the block", 3, 4, {{3, 4}, {2, 4}, {2, 3}, {2, 2}}},
        {"the start", 2, 2, {{2, 2}}},
        {"blocked", 3, 3, {{3, 3}}},
        {"out of reach", 7, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The walk continues whatever the list already holds, and a leftover start cell with count
        // 0 would keep new cells out.
        MapLogic::pathListTmp.clear();
        MapLogic::FindPath(2, 2, c.destX, c.destY);
        EXPECT_EQ(MapLogic::pathListTmp, c.path);
    }
}

TEST_F(MapLogicGridTest, FindPathPassesMatchTheRecursionOnRandomReaches) {
    std::mt19937 rng(777);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    war->maxX = 11;
    war->maxY = 9;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        war->blockGrid->clear();
        for (int b = pick(0, 30); b > 0; --b) war->blockGrid->push_back({pick(0, 11), pick(0, 9)});
        const int sx = pick(0, 11), sy = pick(0, 9);
        // The route grid is set directly, because both versions of the step count read it to learn
        // which cells can be passed.
        MapLogic::tmpGridRoute = MapLogic::GetRoutingGrid(0, pick(0, 20), sx, sy);
        Grid fast = BasicDataLogic::GetSelGrid(*war, -1);
        ASSERT_TRUE(HasShape(fast, 12, 10));
        Grid literal = fast;
        MapLogic::FindPathCase(fast, sx, sy, 0);
        FindPathCaseLiteral(literal, sx, sy, 0);
        ASSERT_EQ(fast, literal);
        // The walk pass, also onto a list that holds an earlier walk.
        std::vector<GridCell> expected;
        // In about a third of the rounds the list already holds one random cell, so the comparison
        // with the last listed cell is exercised as well.
        if (pick(0, 2) == 0) expected.push_back({pick(0, 11), pick(0, 9)});
        MapLogic::pathListTmp = expected;
        const int dx = pick(0, 11), dy = pick(0, 9);
        // The walk begins with the destination's own count. A destination that was not reached has
        // -1, and the walk then adds nothing.
        MapLogic::FindPathListCase(fast, dx, dy, fast[dx][dy]);
        FindPathListCaseLiteral(literal, dx, dy, literal[dx][dy], expected);
        ASSERT_EQ(MapLogic::pathListTmp, expected);
    }
}

}  // namespace tez::test

namespace tez::test {

// ---- area of the planned attack

TEST_F(MapLogicGridTest, PuGongAreaMarksEnemiesAndSkipsBlockedAndOffBoardCells) {
    GenDataPtr g = AddMover(0, {0, 2}, 4);
    AddGen(1, "e", {1, 2});
    Block({{0, 3}});
    MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
    // From the stand cell (0,2) the five offsets give the enemy at (1,2), the cell (-1,2) off the
    // board, the blocked (0,3), and the free cells (0,1) and (2,2). That leaves three markers, one
    // of them of the attack kind.
    MapLogic::nowSelAreaList = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}};
    MapLogic::ShowPuGongArea();
    EXPECT_EQ(View().CellsOf(MapLogic::P_CanAtt), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(View().CellsOf(MapLogic::P_CanPG), (std::vector<std::pair<int, int>>{{0, 1}, {2, 2}}));
    ASSERT_EQ(MapLogic::canRunAreaGridList.size(), 3u);
    for (BoardMarker m : MapLogic::canRunAreaGridList) EXPECT_TRUE(View().Live().at(m).fadingIn);
    // Shown again from another stand cell: the old markers go first.
    MapLogic::nowSelMoveXY = {5, 5};
    MapLogic::ShowPuGongArea();
    EXPECT_EQ(View().CellsOf(MapLogic::P_CanPG),
              (std::vector<std::pair<int, int>>{{6, 5}, {4, 5}, {5, 4}, {7, 5}}));
    EXPECT_TRUE(View().CellsOf(MapLogic::P_CanAtt).empty());
    MapLogic::ClearCanRunAreaGridList();
    EXPECT_TRUE(MapLogic::canRunAreaGridList.empty());
    EXPECT_TRUE(View().Live().empty());
}

// The first case meets every condition and each other case breaks exactly one, so a missing check
// fails under its own name.
TEST_F(MapLogicGridTest, PuGongAreaIsShownOnlyToThePlayerStepping) {
    struct Case {
        const char* name;
        bool isAuto;
        int stepping;
        int aiType;
        bool shown;
    };
    const Case cases[] = {
        {"player's step", false, 0, 0, true},
        {"automatic play", true, 0, 0, false},
        {"the other side's step", false, 1, 0, false},
        {"machine-controlled general", false, 0, 1, false},
    };
    GenDataPtr g = AddMover(0, {3, 3}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLogic::GetCanRunGrid(0, 0, *war->teamList[0], g);
        MapLogic::nowSelAreaList = {{1, 0}};
        MapLogic::isAuto = c.isAuto;
        war->nowRoundStep = c.stepping;
        g->aiType = c.aiType;
        MapLogic::ShowPuGongArea();
        EXPECT_EQ(MapLogic::canRunAreaGridList.size(), c.shown ? 1u : 0u);
        // Markers are removed between cases. Otherwise one left from a shown case could be counted
        // in the next.
        MapLogic::ClearCanRunAreaGridList();
    }
}

TEST_F(MapLogicGridTest, CaseInNowSelAreaReadsTheAttackGrid) {
    EXPECT_FALSE(MapLogic::CaseInNowSelArea({1, 1}));
    MapLogic::tmpAttGrid = BasicDataLogic::GetSelGrid(*war, -1);
    ASSERT_TRUE(HasShape(MapLogic::tmpAttGrid, 8, 6));
    // The size of the value does not matter: 0 and 131073 both count as inside the area, while -1
    // does not. Cells outside the grid, or a missing war, also give false.
    MapLogic::tmpAttGrid[1][1] = 65536 * 2 + 1;
    MapLogic::tmpAttGrid[0][0] = 0;
    EXPECT_TRUE(MapLogic::CaseInNowSelArea({1, 1}));
    EXPECT_TRUE(MapLogic::CaseInNowSelArea({0, 0}));
    EXPECT_FALSE(MapLogic::CaseInNowSelArea({2, 1}));
    EXPECT_FALSE(MapLogic::CaseInNowSelArea({8, 1}));
    EXPECT_FALSE(MapLogic::CaseInNowSelArea({-1, 0}));
    MapLogic::warData = nullptr;
    EXPECT_FALSE(MapLogic::CaseInNowSelArea({1, 1}));
}

// ---- danger overlay

namespace {

class MapLogicDangerTest : public MapLogicGridTest {
  protected:
    // The small skill table replaces the configuration before InitCFG runs. With side 0 as the
    // user, generals of team 1 are the ones whose threat is drawn.
    void SetUp() override {
        MapLogicGridTest::SetUp();
        // pg: the four neighbours; far: aims three cells up (+y) and hits the cells either side of
        // that facing.
        GameCFG::SetConfigForTests("warChessSkill", Parse(R"({
          "skillObj":{
            "pg":{"type":0,"mode":0,"selAreaID":["near4"]},
            "far":{"type":0,"mode":0,"MP":2,"selAreaID":["ahead3"],
                   "effArr":[{"runAreaID":"sides"},{"runAreaID":"friends"},{"runAreaID":"all"},{"runAreaID":""}]},
            "passive":{"type":1,"mode":0,"MP":1,"selAreaID":["near4"]},
            "noArea":{"type":0,"mode":1,"MP":1}
          },
          "areaObj":{
            "near4":{"target":8,"area":[[1],[3],[2],[4]]},
            "ahead3":{"target":8,"area":[[2,2,2]]},
            "sides":{"target":9,"area":[[2],[4]],"reDirection":1},
            "friends":{"target":4,"area":[[4]]},
            "all":{"target":8,"area":[[-1]]}
          },
          "effectObj":{},"effectiveObj":{},"effectivePointObj":{},"aniObj":{},"summonObj":{}})"));
        BasicDataLogic::InitCFG(true);
        war->userTeamIndex = 0;
    }
    // The danger cells as the overlay placed them, in placing order.
    std::vector<std::pair<int, int>> Shown() {
        std::vector<std::pair<int, int>> cells;
        for (BoardMarker m : MapLogic::dangerAreaGridList) {
            const auto& mk = View().Live().at(m);
            cells.emplace_back(mk.x, mk.y);
        }
        return cells;
    }
};

}  // namespace

TEST_F(MapLogicDangerTest, BasicAttackThreatensOneCellBeyondTheReach) {
    // 2 points allow one step, so the reach is small enough to list by hand. The expected cells
    // are in order of x, then y, which is also the order in which the markers are placed.
    GenDataPtr e = AddMover(1, {5, 3}, 2);
    e->skillIDArr[0] = "pg";
    AddGen(0, "mine", {5, 4});
    Block({{4, 3}});
    MapLogic::ShowDangerArea();
    ASSERT_TRUE(MapLogic::dangerAreaIsShow);
    // Reach: (5,3) and (6,3), (5,2); (5,4) is the player's general, (4,3) blocked. Hit from
    // those: their neighbours, the player's general included, the blocked cell not.
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{
                           {4, 2}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 4}, {7, 3}}));
    // (5,2): -y (5,1), -x (4,2), +x (6,2), +y (5,3) are all danger cells.
    for (BoardMarker m : MapLogic::dangerAreaGridList) {
        const auto& mk = View().Live().at(m);
        if (mk.x == 5 && mk.y == 2) {
            EXPECT_EQ(mk.path, "Prefab/Main/WarChess/P_Danger4.prefab");
            // The marker is turned by 180 on top of the angle GetGridDangerPath gives: piece 4 has
            // angle 0 there and 180 here, and piece 5 for a closed -x and +x has 90 there and 270
            // here.
            EXPECT_EQ(mk.angle, 180);
        }
        if (mk.x == 7 && mk.y == 3) {
            // -x (6,3) closed and +x off the board: piece 5 at 90.
            EXPECT_EQ(mk.path, "Prefab/Main/WarChess/P_Danger5.prefab");
            EXPECT_EQ(mk.angle, 270);
        }
    }
}

TEST_F(MapLogicDangerTest, ReadyCooldownSkillsAddTheirHitCells) {
    struct Case {
        const char* name;
        int userTeam;
        int lastUse;
        std::vector<std::pair<int, int>> cells;
    };
    const std::vector<std::pair<int, int>> stand{{1, 2}};
    // Aimed at (1, 5); facing +y, the sides are -x and +x.
    const std::vector<std::pair<int, int>> withSkill{{0, 5}, {1, 2}, {1, 5}, {2, 5}};
    const Case cases[] = {
        {"ready for side 1", 0, -2, withSkill},
        {"cooling down for side 1", 0, -1, stand},
        // Side 0 steps first in a round, so it is ready a round earlier.
        {"ready for side 0", 1, -1, withSkill},
        {"cooling down for side 0", 1, 0, stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting clears MapLogic's static state, the war pointer included, so it is set again.
        // The war object itself survives, which is why the generals are cleared by hand.
        ResetStatesForTests({"MapLogic"});
        MapLogic::warData = war;
        for (auto& t : war->teamList) t->genList.clear();
        war->userTeamIndex = c.userTeam;
        const int side = 1 - c.userTeam;
        // With 0 points the general stays on (1,2), so further cells in the result come from the
        // skill and not from movement.
        GenDataPtr e = AddMover(side, {1, 2}, 0);
        e->flag = side;
        e->skillIDArr[1] = "far";
        e->skillIDArr[2] = "passive";
        e->skillIDArr[3] = "noArea";
        // Slot 1 is the skill under test. The skills in slots 2 and 3 were last used long ago, so
        // their absence comes from the passive type and the missing area, not from a cooldown.
        e->skillRunRound = {0, c.lastUse, -9, -9};
        MapLogic::ShowDangerArea();
        EXPECT_EQ(Shown(), c.cells);
    }
}

TEST_F(MapLogicDangerTest, OverlayTogglesAndReusesItsMarkers) {
    GenDataPtr e = AddMover(1, {3, 3}, 0);
    e->skillIDArr[0] = "pg";
    e->skillIDArr[1] = "unknown";
    MapLogic::nowSelAreaList = {{0, 1}};
    MapLogic::ShowDangerArea();
    // The general cannot move, so the overlay is its own cell and the four neighbours. The unknown
    // skill is logged and adds nothing.
    EXPECT_EQ(MapLogic::dangerAreaGridList.size(), 5u);
    EXPECT_TRUE(logs.Contains("unknown"));
    // The selected general's attack area is not replaced by the enemy's.
    EXPECT_EQ(MapLogic::nowSelAreaList, (MapLogic::CellList{{0, 1}}));
    // Counts the markers taken from the view so far. An equal count after the refresh proves that
    // the five old markers were moved rather than new ones taken.
    const int taken = View().TakenCount();
    // A refresh after a played result keeps the overlay, rebuilt from the same markers.
    e->XY = {4, 3};
    MapLogic::ShowDangerArea_Ref();
    EXPECT_TRUE(MapLogic::dangerAreaIsShow);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{3, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 3}}));
    EXPECT_EQ(View().TakenCount(), taken);
    EXPECT_TRUE(MapLogic::tmpDangerDic.empty());
    // Hidden: the markers wait in the map until the window releases them.
    MapLogic::ShowDangerArea();
    EXPECT_FALSE(MapLogic::dangerAreaIsShow);
    EXPECT_TRUE(MapLogic::dangerAreaGridList.empty());
    EXPECT_EQ(View().Live().size(), 5u);
    MapLogic::ClearTmpDangerDic();
    EXPECT_TRUE(View().Live().empty());
    EXPECT_TRUE(MapLogic::tmpDangerDic.empty());
    // Not shown: a refresh does nothing.
    MapLogic::ShowDangerArea_Ref();
    EXPECT_FALSE(MapLogic::dangerAreaIsShow);
}

TEST_F(MapLogicGridTest, DangerPiecesFollowTheClosedSides) {
    // mx, my, px and py say whether the neighbour on -x, -y, +x or +y closes that side. n equals
    // the number of closed sides, except that two opposite ones use piece 5 while two adjacent
    // ones use piece 2.
    struct Case {
        bool mx, my, px, py;
        int n;
        float angle;
    };
    const Case cases[] = {
        {false, false, false, false, 0, 0},  {true, false, false, false, 1, 180},
        {false, true, false, false, 1, 90},  {false, false, true, false, 1, 0},
        {false, false, false, true, 1, 270}, {true, true, false, false, 2, 90},
        {false, true, true, false, 2, 0},    {false, false, true, true, 2, 270},
        {true, false, false, true, 2, 180},  {false, true, false, true, 5, 0},
        {true, false, true, false, 5, 90},   {false, true, true, true, 3, 0},
        {true, false, true, true, 3, -90},   {true, true, false, true, 3, -180},
        {true, true, true, false, 3, -270},  {true, true, true, true, 4, 0},
    };
    // A shifted origin checks the conversion: the cell (11, 21) must read show[1][1].
    war->minX = 10;
    war->minY = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mx) + std::to_string(c.my) + std::to_string(c.px) +
                     std::to_string(c.py));
        Grid show(3, std::vector<int>(3, 0));
        show[1][1] = 1;
        show[0][1] = c.mx;
        show[1][0] = c.my;
        show[2][1] = c.px;
        show[1][2] = c.py;
        // 99 is no expected angle, so the check also fails when the call leaves the angle unset.
        float angle = 99;
        EXPECT_EQ(MapLogic::GetGridDangerPath(11, 21, show, angle),
                  "Prefab/Main/WarChess/P_Danger" + std::to_string(c.n) + ".prefab");
        EXPECT_EQ(angle, c.angle);
    }
    // Off the grid counts as closed: a lone corner cell closes -x and -y.
    float angle = 0;
    // (10, 20) is show[0][0]. Its -x and -y neighbours are outside and the other two hold 0, which
    // matches the row with mx and my set: piece 2 at 90.
    EXPECT_EQ(MapLogic::GetGridDangerPath(10, 20, Grid(3, std::vector<int>(3, 0)), angle),
              "Prefab/Main/WarChess/P_Danger2.prefab");
    EXPECT_EQ(angle, 90);
}

TEST(MapLogicGrid, ListAddItemExcludeDuplicates) {
    MapLogic::CellList list{{1, 2}};
    // A duplicate returns false and leaves the list alone, a new cell is appended and returns
    // true. (1,2) and (2,1) count as different cells.
    EXPECT_FALSE(MapLogic::ListAddItemExcludeDuplicates(list, {1, 2}));
    EXPECT_TRUE(MapLogic::ListAddItemExcludeDuplicates(list, {2, 1}));
    EXPECT_EQ(list, (MapLogic::CellList{{1, 2}, {2, 1}}));
}

}  // namespace tez::test
