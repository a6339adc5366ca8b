/*
 * Builds a small battle by hand, turns it into a plan, then adds a headless view's marker and
 * route to that same plan. FromBattle is called without a view, so the generals are expected on
 * their own cells; between-cell offsets are not exercised here.
 */
#include "main/BoardSnapshot.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/board/BoardView.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "tests/support/FreshEngine.h"

namespace tez {
namespace {

GenDataPtr General(const char* id, int x, int y, int life) {
    auto g = std::make_shared<GenData>();
    g->id = id;
    g->XY = {x, y};
    g->life = life;
    return g;
}

TEST(BoardSnapshot, TheBattleAndTheViewBecomeAPlan) {
    test::FreshEngine engine;
    WarData battle;
    // Both bounds are inclusive: x from -1 to 1 and y from 0 to 1 make the 6 cells expected below.
    battle.minX = -1, battle.maxX = 1, battle.minY = 0, battle.maxY = 1;
    battle.gridSize = 2;
    battle.blockGrid = std::make_shared<std::vector<GridCell>>(std::vector<GridCell>{{1, 1}});
    for (int side = 0; side < 2; ++side) battle.teamList.push_back(std::make_shared<TeamData>());
    battle.teamList[0]->genList = {General("g1", -1, 0, 100), General("g2", 0, 0, 0)};
    // The empty slot must be skipped, so g3 becomes the plan's third general and still belongs to
    // side 1.
    battle.teamList[1]->genList = {nullptr, General("g3", 1, 0, 5)};

    auto plan = BoardSnapshot::FromBattle(battle, "after round 1");
    EXPECT_EQ(plan.caption, "after round 1");
    ASSERT_EQ(plan.cells.size(), 6u);
    int blocked = 0;
    for (const auto& c : plan.cells) blocked += c.blocked ? 1 : 0;
    EXPECT_EQ(blocked, 1);
    // The fallen general stays where it fell, marked; sides follow the team order.
    ASSERT_EQ(plan.generals.size(), 3u);
    EXPECT_EQ(plan.generals[0].x, -1);
    EXPECT_EQ(plan.generals[0].side, 0);
    EXPECT_FALSE(plan.generals[0].fallen);
    EXPECT_EQ(plan.generals[1].x, 0);
    EXPECT_TRUE(plan.generals[1].fallen);
    EXPECT_EQ(plan.generals[2].x, 1);
    EXPECT_EQ(plan.generals[2].side, 1);
    EXPECT_FALSE(plan.generals[2].fallen);
    // The key names each side, by its team name or its number.
    EXPECT_EQ(plan.sideNames, (std::vector<std::string>{"side 0", "side 1"}));

    HeadlessBoardView view;
    const BoardMarker placed = view.TakeMarker("Prefab/Reach");
    view.PlaceMarker(placed, 0, 1);
    // Taken but never placed, so it must not count among the plan's markers.
    view.TakeMarker("Prefab/Unplaced");
    // Board positions of cells (0, 0) and (1, 1) at grid size 2: 5 x 2 per cell, centres 2.5 x 2 in.
    view.SetRoute({{5, 0, 5}, {15, 0, 15}});
    BoardSnapshot::AddView(view, battle.gridSize, plan);
    ASSERT_EQ(plan.markers.size(), 1u);
    EXPECT_EQ(plan.markers[0].kind, "Prefab/Reach");
    EXPECT_EQ(plan.markers[0].y, 1);
    ASSERT_EQ(plan.route.size(), 2u);
    // (5 - 5) / 10 is 0 and (15 - 5) / 10 is 1; the plan's y comes from the board's z.
    EXPECT_FLOAT_EQ(plan.route[0].x, 0);
    EXPECT_FLOAT_EQ(plan.route[1].y, 1);
}

}  // namespace
}  // namespace tez
