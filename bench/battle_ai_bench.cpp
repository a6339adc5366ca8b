// One AI decision on the shared mid-battle set-up (16 x 12, ten generals a side, four skills
// each), in data-only mode as the whole-battle evaluation runs it. Goal: well under one frame at
// 45 fps; aim under 5 ms.
#include <benchmark/benchmark.h>

#include "BattleBenchSetup.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/ai/WarChessAI.h"
#include "core/MathUtils.h"

namespace {

using namespace tez;

// Argument: the column of side 1's front (2: four columns apart; -1: in contact).
void BM_Decision(benchmark::State& state) {
    bench::BattleBenchSetup::InstallTables();
    const WarDataPtr war = bench::BattleBenchSetup::MakeAndInstallBattle(static_cast<int>(state.range(0)));
    MathUtils::random.Seed(5);
    WarChessAI::isOnlyDataRun = true;
    int gen = 0;
    size_t candidates = 0;
    for (auto _ : state) {
        // Every decision starts from the same battle. The engine gets a copy of its own: a
        // decision without a tried battle returns the engine's battle to the pool.
        state.PauseTiming();
        ServerLogic::SetWarData(war->Clone(false));
        MapLogic::SetWarData(war);
        state.ResumeTiming();
        WarChessAI::CaseAI(war, gen, false);
        candidates += WarChessAI::aiRunInfoList.size();
        gen = (gen + 1) % 10;
    }
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
    WarChessAI::isOnlyDataRun = false;
}
BENCHMARK(BM_Decision)->Arg(2)->Arg(-1)->Unit(benchmark::kMillisecond);

// The copy every try starts from.
void BM_BattleClone(benchmark::State& state) {
    bench::BattleBenchSetup::InstallTables();
    const WarDataPtr war = bench::BattleBenchSetup::MakeBattle();
    for (auto _ : state) {
        WarDataPtr copy = war->Clone(false);
        benchmark::DoNotOptimize(copy.get());
        WarData::DisWarData(copy);
    }
}
BENCHMARK(BM_BattleClone)->Unit(benchmark::kMicrosecond);

}  // namespace
