// Board reach floods as the battle AI runs them: the selected general's reach, the route back
// from its farthest cell, and the 128-point distance flood, on boards of 16x12, 32x32 and 50x50.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/board/MapLogic.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace {

using tez::GridCell;

// A board with every seventh cell blocked (a fixed pattern) and six generals per side.
struct Board {
    tez::WarDataPtr war = std::make_shared<tez::WarData>();
    tez::GenDataPtr mover;

    Board(int cols, int rows, int moverPoints) {
        war->maxX = cols - 1;
        war->maxY = rows - 1;
        war->blockGrid = std::make_shared<std::vector<GridCell>>();
        for (int x = 0; x < cols; ++x)
            for (int y = 0; y < rows; ++y)
                if ((x * 3 + y * 5) % 7 == 0 && (x + y) % 2 == 1) war->blockGrid->push_back({x, y});
        for (int flag = 0; flag < 2; ++flag) {
            auto team = std::make_shared<tez::TeamData>();
            team->flag = flag;
            for (int i = 0; i < 6; ++i) {
                auto gen = std::make_shared<tez::GenData>();
                gen->flag = flag;
                gen->adapt = 2;
                gen->XY = {(cols * (i + 1)) / 7, flag == 0 ? rows / 2 - 1 + i % 2 : rows / 2 + 2 + i % 2};
                team->genList.push_back(gen);
            }
            war->teamList.push_back(team);
        }
        mover = war->teamList[0]->genList[2];
        mover->stepNumAdj = moverPoints - tez::WarBasicCfg::adaptStepNum[2];
        tez::MapLogic::warData = war;
    }
};

void SetSize(benchmark::internal::Benchmark* b) {
    b->Args({16, 12})->Args({32, 32})->Args({50, 50});
}

void BM_GetCanRunGrid(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 8);
    const tez::TeamData& team = *board.war->teamList[0];
    for (auto _ : state) {
        benchmark::DoNotOptimize(tez::MapLogic::GetCanRunGrid(0, 2, team, board.mover).data());
    }
    tez::ProgramStateBase::ResetAllForTests();
}
BENCHMARK(BM_GetCanRunGrid)->Apply(SetSize);

void BM_GetMoveRoute(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 8);
    tez::MapLogic::GetCanRunGrid(0, 2, *board.war->teamList[0], board.mover);
    // The reachable cell farthest from the start (fewest points left), first in grid order.
    GridCell far = board.mover->XY;
    int least = tez::MapLogic::GetTmpGrid(far.x, far.y);
    for (int x = 0; x <= board.war->maxX; ++x)
        for (int y = 0; y <= board.war->maxY; ++y)
            if (int v = tez::MapLogic::tmpGrid[x][y]; v >= 0 && v < least) least = v, far = {x, y};
    for (auto _ : state) {
        tez::MapLogic::moveRouteList = TezJson::JsonData::NewArray();
        tez::MapLogic::GetMoveRoute(far.x, far.y);
        benchmark::DoNotOptimize(tez::MapLogic::moveRouteList.Count());
    }
    tez::ProgramStateBase::ResetAllForTests();
}
BENCHMARK(BM_GetMoveRoute)->Apply(SetSize);

// The AI's distance field: blocked cells only, flooded from an enemy's cell.
void BM_DistanceFlood128(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 8);
    const GridCell from = board.war->teamList[1]->genList[3]->XY;
    for (auto _ : state) {
        tez::MapLogic::WorkGrid grid = tez::BasicDataLogic::GetSelGrid(*board.war, -1);
        tez::MapLogic::StepCase(tez::WarBasicCfg::fightAICaseStep, from.x, from.y, grid);
        benchmark::DoNotOptimize(grid.data());
    }
    tez::ProgramStateBase::ResetAllForTests();
}
BENCHMARK(BM_DistanceFlood128)->Apply(SetSize);

}  // namespace
