// One AI decision on the shared mid-battle set-up (16 x 12, ten generals a side, four skills
// each), in data-only mode as the whole-battle evaluation runs it. The battle window runs a
// decision inside a frame. Goal: a decision in contact (BM_Decision/-1, "decision_ms") within
// 0.25 ms; before the tries shared their copies' records it took about 0.76 ms.
#include <benchmark/benchmark.h>

#include <chrono>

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
    double seconds = 0;
    for (auto _ : state) {
        // Every decision starts from the same battle. The engine gets a copy of its own: a
        // decision without a tried battle returns the engine's battle to the pool.
        state.PauseTiming();
        ServerLogic::SetWarData(war->Clone(false));
        MapLogic::SetWarData(war);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        WarChessAI::CaseAI(war, gen, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        candidates += WarChessAI::aiRunInfoList.size();
        gen = (gen + 1) % 10;
    }
    state.SetLabel(state.range(0) < 0 ? "in contact: the goal's figure" : "sides apart");
    state.counters["candidates"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kAvgIterations);
    // The decision alone, without the set-up between decisions.
    state.counters["decision_ms"] = benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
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
