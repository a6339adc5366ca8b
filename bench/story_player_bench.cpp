// The story players' frame pass when no jump is pending: 1,000 running players, each with its
// frame callback registered, stepped one frame (TimeTaskManager.Tick). Goal: under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/TimeTaskManager.h"
#include "story/StoryPlayer.h"

namespace {

constexpr int kPlayers = 1000;

void BM_ThousandIdlePlayersOneFrame(benchmark::State& state) {
    std::vector<std::shared_ptr<tez::StoryPlayer>> players;
    players.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        players.push_back(std::make_shared<tez::StoryPlayer>());
        players.back()->Init();
    }
    for (auto _ : state) tez::TimeTaskManager::Tick();
    state.counters["players"] = kPlayers;
    for (auto& player : players) player->Clear();
    tez::TimeTaskManager::ResetForTests();
}
BENCHMARK(BM_ThousandIdlePlayersOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
