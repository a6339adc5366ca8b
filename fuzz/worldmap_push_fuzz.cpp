// libFuzzer target for the world map's pushes, through the handlers the client installs: the
// program's registration, the built pack's tables, the sample account verified and the sample
// role entered, its data services started, the campaign map opened after its start routine and
// the capital's resource-point window open over it (once, before the first input). The input's first byte
// picks "s2c_army_move", "s2c_resPoint_get_info" or "s2c_resPoint_rf_info", the rest is the
// push's "values" as the game link receives it; frames then let the moves walk. Beyond "no
// crash": the map stays open and the resource-point handler still files a point a push gives.
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/TimeTaskManager.h"
#include "core/LogLevel.h"
#include "core/Logger.h"
#include "core/SingletonComponent.h"
#include "fuzz/FuzzBuiltPack.h"
#include "fuzz/FuzzFrames.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "main/SampleSession.h"
#include "main/SampleWindow.h"
#include "main/Startup.h"
#include "net/LongConnection.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/SceneObject.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityResPointListMod.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/base/RCityResPoints.h"

namespace {

using namespace tez;
using platform::Engine;
using tez::fuzz::Fail;

constexpr double kFrame = 0.05;
constexpr const char* kCommands[] = {"s2c_army_move", "s2c_resPoint_get_info", "s2c_resPoint_rf_info"};
constexpr const char* kCheckKey = "rp_fuzz_check";

template <class F>
bool FramesUntil(F done, int seconds) {
    return fuzz::FramesUntil(done, seconds, kFrame, std::chrono::milliseconds(1));
}

void Receive(const std::string& cmd, const std::string& values) {
    LongConnection::ReceiveCommand(R"({"cmd":")" + cmd + R"(","timestamp":1767225600,)" +
                                   R"("millisecond_timestamp":1767225600000,"values":)" + values + "}");
}

void SetUpMap() {
    Logger::currentLogLevels = LogLevel::NONE;
    Engine::UseManualClock(1'767'225'600'000);
    // The timed tasks run on the fixed step, as the program runs them.
    static const platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    RegisterSubsystems();
    platform::EngineLog::SetConsoleEnabled(false);
    platform::AppPaths::SetPersistentDataPath(fuzz::TempFolder("world-map"));
    platform::AppPaths::SetStreamingAssetsPath(TEZ_FUZZ_ASSET_DIR);
    platform::AssetCatalogue::SetRoot(TEZ_FUZZ_ASSET_DIR);
    SampleWindow::SetScreen(1080, 1920);
    platform::SceneObject::DontDestroyOnLoad(
        platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
    // Its game canvas is the windows' canvas.
    platform::SceneObject::Destroy(SampleWindow::Build());
    fuzz::ReadBuiltPackTables();
    std::ostringstream why;
    if (!SampleSession::OpenWorldMap(TEZ_FUZZ_STANDIN_TABLE_DIR, TEZ_FUZZ_STANDIN_ANSWER_DIR, why))
        Fail(why.str());
    // The enter-game sequence starts the data services before the map's scene.
    RDataSystem::Start();
    if (!FramesUntil(
            [] { return WorldMapPVEMod::instance != nullptr && WorldMapPVEMod::instance->isStartDone; }, 60))
        Fail("the world map did not start");
    auto par = std::make_shared<ModPar_CityResPointListMod>();
    par->city = "c_zhuojun";
    UIClass::OpenUIMod(CityResPointListMod::kModName, par, "fuzz", true);
    if (!FramesUntil(
            [] { return UIClass::CaseModOpen(CityResPointListMod::kModName) && !UIClass::ModOpening(); }, 60))
        Fail("the resource-point window did not open");
}

void CheckStillHandled() {
    if (WorldMapPVEMod::instance == nullptr) Fail("the world map closed");
    Receive(kCommands[2], std::string(R"([{"value":{"rps":{")") + kCheckKey +
                              R"(":{"city":"c_zhuojun","id":"wood","lv":0,"i":0}}}}])");
    Engine::StepSeconds(kFrame);
    if (RCityResPoints::instance().GetRpObj(kCheckKey).IsNull()) Fail("a resource point pushed is not filed");
    Receive(kCommands[2], std::string(R"([{"value":{"rps":{")") + kCheckKey + R"(":null}}}])");
    Engine::StepSeconds(kFrame);
    if (!RCityResPoints::instance().GetRpObj(kCheckKey).IsNull()) Fail("a resource point taken away stays");
}

}  // namespace

// Before the first input, outside the per-input time limit: the set-up takes seconds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetUpMap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Receive(kCommands[data[0] % 3], std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    // The moves walk on the clock.
    for (int i = 0; i < 20; ++i) Engine::StepSeconds(kFrame);
    CheckStillHandled();
    return 0;
}
