// For the tests of the program's windows: the configuration read from the built pack as start-up
// reads it, the persistent data in a folder of the test's own; and a fixture that starts the
// program's registrations over it with a phone's screen and the window canvases.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/SingletonComponent.h"
#include "main/ConfigStart.h"
#include "main/Startup.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {

// True when the configuration is ready.
inline bool ReadBuiltPackConfig(const std::string& dataDir) {
    platform::AppPaths::SetPersistentDataPath(dataDir);
    platform::AppPaths::SetStreamingAssetsPath(TEZ_SAMPLE_ASSET_DIR);
    platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_ASSET_DIR);
    ConfigStart config;
    config.Begin();
    PumpFramesUntil([&] { return config.state() != ConfigStart::State::Waiting; }, std::chrono::seconds(60));
    config.End();
    return config.state() == ConfigStart::State::Ready;
}

// Start-up's registrations, the managers' host and a font as the launch scene makes them, the
// built pack's configuration (`ready`), a 1080 x 1920 screen with the game and top canvases.
class BuiltPackWindowTest : public ControlsTest {
  protected:
    BuiltPackWindowTest() {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        log = std::make_unique<LogCapture>();
        platform::SceneObject::DontDestroyOnLoad(
            platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        TextStyleFormat::InitFont({Font(platform::AssetType::FontAsset, "Kai SDF")});
        platform::Screen::SetSize(1080, 1920);
        ready = ReadBuiltPackConfig(data.Path());
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        game = Box("GameCanvas", nullptr, 1080, 1920);
        game->AddComponent<platform::Canvas>();
        UIClass::SetGameCanvas(game);
        platform::SceneObject* top = Box("TopCanvas", nullptr, 1080, 1920);
        top->AddComponent<platform::Canvas>();
        UIClass::SetTopCanvas(top);
        UIClass::SetUiCacheRoot(platform::SceneObject::Create("UICache"));
    }
    ~BuiltPackWindowTest() override {
        ResetSubsystemsForTests();
        TezSceneBase::ResetForTests();
    }

    TempDir data;
    std::unique_ptr<LogCapture> log;
    bool ready = false;
    platform::SceneObject* game = nullptr;
};

}  // namespace tez::test
