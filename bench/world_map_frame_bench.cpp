// One frame of the idle campaign map: the sample role's chapter open after the way into the game
// (its window, the team bar over the role's teams, the player's capital with its tip open),
// nothing changing, a frame of 1/30 s of game time after another. Goal: at most 0.1 ms of the
// process's processor time a frame ("frame_cpu_ms"). Run it on one pinned core (taskset -c 2).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "app/LaunchManager.h"
#include "core/Logger.h"
#include "main/ConfigStart.h"
#include "main/SampleSession.h"
#include "main/Startup.h"
#include "main/WindowBattle.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace {

using namespace tez;

constexpr double kFrame = 1.0 / 30;

void Seconds(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) platform::Engine::StepSeconds(kFrame);
}

// The configuration started and the map open and settled; the reason in `why` when not.
bool OpenIdleMap(std::string& why) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("tez-bench-map-" + std::to_string(::getpid()));
    fs::create_directories(data);
    platform::AppPaths::SetPersistentDataPath(data.string());
    platform::AppPaths::SetStreamingAssetsPath(TEZ_BUILT_ASSET_DIR);
    Logger::currentLogLevels = LogLevel::NONE;
    platform::Engine::UseManualClock();
    RegisterSubsystems();
    ConfigStart start;
    start.Begin();
    for (int i = 0; i < 300 && start.state() == ConfigStart::State::Waiting; ++i) platform::Engine::Step();
    start.End();
    LaunchManager::IsBanhao();
    std::ostringstream err;
    if (start.state() != ConfigStart::State::Ready) {
        why = "the built-in configuration did not start";
        return false;
    }
    if (!WindowBattle::SetUpWindows(err) ||
        !SampleSession::OpenWorldMap(TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR, err) ||
        !SampleSession::WaitForWorldMap(30, kFrame)) {
        why = "the map did not open: " + err.str();
        return false;
    }
    const auto capital = WorldMapSupport::cityObjDic.find(RCurMapInfo::GetCapital());
    if (capital == WorldMapSupport::cityObjDic.end() || capital->second == nullptr) {
        why = "the map has no capital";
        return false;
    }
    CityItemUIControl::ShowCityUI(capital->second->cityItemCtrl.Get(), 1, 1, true, false, false);
    // the tip's opening and the map's own timers once round
    Seconds(5);
    return true;
}

void BM_IdleWorldMapFrame(benchmark::State& state) {
    std::string why;
    if (!OpenIdleMap(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    int64_t frames = 0;
    const std::clock_t started = std::clock();
    for (auto _ : state) {
        platform::Engine::StepSeconds(kFrame);
        ++frames;
    }
    const double processor = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
    state.counters["frame_cpu_ms"] = frames > 0 ? 1000 * processor / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_IdleWorldMapFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
