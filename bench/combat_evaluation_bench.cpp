// A whole forecast on the shared mid-battle set-up (16 x 12, ten generals a side, four skills
// each): simulated battles played by the AI for both sides, frames run back to back on the real
// clock. Goal: all five battles ("battles" = 5) within 0.2 s ("forecast_s", the mean of one whole
// forecast; before the tries shared their copies' records it took about 0.42 s). The log is
// silenced: the refusals it would print are not part of the work measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BattleBenchSetup.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"

namespace {

using namespace tez;

WarDataPtr SetUpBattle() {
    platform::Engine::SetClock(std::make_shared<platform::SteadyClock>());
    Logger::currentLogLevels = LogLevel::NONE;
    bench::BattleBenchSetup::InstallTables();
    MathUtils::random.Seed(11);
    return bench::BattleBenchSetup::MakeAndInstallBattle();
}

// Runs one evaluation of the battle to its report; returns the frames it took.
int RunEvaluation(const WarDataPtr& war) {
    bool reported = false;
    WarChessCombatEvaluation::CombatEvaluation_Start(war, [&reported](int) { reported = true; });
    int frames = 0;
    for (; !reported; ++frames) platform::Engine::RunFrame();
    return frames;
}

void BM_Forecast(benchmark::State& state) {
    const WarDataPtr war = SetUpBattle();
    double battles = 0, frames = 0, worst = 0, total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frames += RunEvaluation(war);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        total += seconds;
        battles += static_cast<double>(WarChessCombatEvaluation::resultArr.size());
    }
    state.SetLabel("the whole forecast: the goal's figure");
    state.counters["battles"] = benchmark::Counter(battles, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["forecast_s"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["worst_s"] = worst;
}
BENCHMARK(BM_Forecast)->Unit(benchmark::kMillisecond)->Iterations(5);

// One simulated battle with its review (every copy a full one, and the replay), as the
// automatic battle plays it. Goal: within a few times one forecast battle (BM_Forecast's time
// over its battles): a review copy shares the log and the start sides with its original, so its
// cost does not grow with the battle (before that: 12 s against 0.14 s).
void BM_ReviewBattle(benchmark::State& state) {
    const WarDataPtr war = SetUpBattle();
    WarChessCombatEvaluation::creatReviewData = true;
    double records = 0;
    for (auto _ : state) {
        RunEvaluation(war);
        records += WarChessCombatEvaluation::reviewJsonData["actionList"].Count();
    }
    WarChessCombatEvaluation::creatReviewData = false;
    state.counters["records"] = benchmark::Counter(records, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReviewBattle)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
