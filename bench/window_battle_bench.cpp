// The sample stage root0_s1 played through the battle window against the embedded stand-in by
// the scripted player's taps, as `tez-client battle` plays it; the configuration start, the
// windows' set-up and the game link are done before the clock runs. Goals, in the process's
// processor time (the stand-in's threads included): the whole battle within 0.75 s ("cpu_s"),
// one frame of the playing window within 0.3 ms on average ("frame_cpu_ms"); "battle_s" and
// "frame_ms" are the same in wall time. Run it on one pinned core (taskset -c 2). One iteration:
// the road builds its windows and its stand-in once.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>

#include "app/LaunchManager.h"
#include "battle/engine/WarData.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "main/BattleJob.h"
#include "main/ConfigStart.h"
#include "main/Startup.h"
#include "main/WindowBattle.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"

namespace {

using namespace tez;

bool StartConfiguration() {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tez-bench-window-" + std::to_string(::getpid()));
    fs::create_directories(data);
    platform::AppPaths::SetPersistentDataPath(data.string());
    platform::AppPaths::SetStreamingAssetsPath(TEZ_BUILT_ASSET_DIR);
    Logger::currentLogLevels = LogLevel::NONE;
    RegisterSubsystems();
    ConfigStart start;
    start.Begin();
    for (int i = 0; i < 300 && start.state() == ConfigStart::State::Waiting; ++i) platform::Engine::Step();
    start.End();
    LaunchManager::IsBanhao();
    return start.state() == ConfigStart::State::Ready;
}

void BM_WindowBattleByTaps(benchmark::State& state) {
    if (!StartConfiguration()) {
        state.SkipWithError("the built-in configuration did not start");
        return;
    }
    BattleJobOptions options;
    options.stageID = "root0_s1";
    options.seed = 1;
    options.tableDir = TEZ_STANDIN_TABLE_DIR;
    options.answerDir = TEZ_STANDIN_ANSWER_DIR;
    double seconds = 0, processor = 0, frames = 0;
    int code = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        MathUtils::random.Seed(options.seed);
        const WarDataPtr battle = BattleJob::CreateBattle(options.stageID, err, code);
        WindowBattle::Timing timing;
        code = battle ? WindowBattle::Play(battle, options, options.stageID, out, err, &timing) : code;
        seconds += timing.seconds;
        processor += timing.processorSeconds;
        frames += static_cast<double>(timing.frames);
        if (code != 0)
            state.SkipWithError(
                ("the battle ended with exit code " + std::to_string(code) + ": " + err.str()).c_str());
    }
    state.counters["battle_s"] = seconds;
    state.counters["frames"] = frames;
    state.counters["frame_ms"] = frames > 0 ? 1000 * seconds / frames : 0;
    state.counters["cpu_s"] = processor;
    state.counters["frame_cpu_ms"] = frames > 0 ? 1000 * processor / frames : 0;
}
BENCHMARK(BM_WindowBattleByTaps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
