// Shared set-up of the login windows' tests: the shell's real settings store in a data folder of
// the test's own, the sample templates through the game's bridge, the framework, controls, shell
// start-up and login registrations, a game canvas and the window queue's scene manager.
#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "app/LaunchTestFixture.h"
#include "app/launch/AppLaunchRegistration.h"
#include "app/launch/BridgingActual.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/ModName.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "login/LoginRegistration.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {

class LoginUiTest : public LaunchTest {
  protected:
    LoginUiTest() {
        CookieUtils::ForceInitDataList(nullptr);
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = "config_channel";
        LaunchManager::config->appVersion = "1.0.0";
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        platform::SceneObject::DontDestroyOnLoad(
            platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::RegisterPlatformAssets();
        RegisterUiFramework();
        RegisterUiControls();
        RegisterAppLaunch();
        RegisterLogin();
        BridgingClass::Install(std::make_shared<BridgingActual>());
        canvas = platform::SceneObject::Create("gameCanvas");
        UIClass::SetGameCanvas(canvas);
        (void)GameSceneManager::instance();
        MessageManager::recordShown = true;
        // The game's font, which the start-up loads before any window.
        auto font =
            std::make_shared<platform::FontData>(platform::AssetType::FontAsset, "Kai SDF", "Kai SDF");
        font->material = "Kai SDF Material";
        TextStyleFormat::InitFont({font});
        log = std::make_unique<LogCapture>();
        // The loading veil, which the start-up preloads.
        Preload({TezModBase::kLockLoadingPath});
    }
    ~LoginUiTest() override {
        if (::testing::Test::HasFailure())
            for (const auto& m : log->Messages())
                std::cerr << "LOG " << static_cast<int>(m.type) << " " << m.message << "\n";
        UIClass::PositiveCloseAllPendingUIMode();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        // The window paths it read from this test's window table, a missing one included.
        ModName::ResetForTests();
        GameInfoBase::ResetForTests();
        LaunchManager::config.reset();
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    // The sample templates loaded into the window manager's list, as the preload does.
    static bool Preload(const std::vector<std::string>& paths) {
        UIClass::PreloadPrefab(paths);
        return StepUntil([&] { return UIClass::PreloadPrefabDone(paths); });
    }

    platform::SceneObject* canvas = nullptr;
    std::unique_ptr<LogCapture> log;
};

}  // namespace tez::test
