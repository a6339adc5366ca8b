/*
 * Runs the logo window from its start to the opening of the first window. One routine waits for
 * the configuration sync and the templates, then checks the elapsed time and getSettingState once
 * a frame.
 */
#include "app/launch/GameLogoMod.h"

#include "app/ApplicationEvent.h"
#include "app/LaunchManager.h"
#include "platform/frame/Engine.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/UIClass.h"

namespace tez {

void GameLogoMod::Start() {
    start_ = StartRoutine(StartIE());
}

// Runs on the window itself: it ends with the window, so it may use `this`.
platform::Routine GameLogoMod::StartIE() {
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    // Not awaited, so the preload runs beside the configuration sync; the wait on preloadResDone
    // joins the two.
    preload_ = StartRoutine(BridgingClass::Current().PreloadRes());
    co_await LaunchManager::InitConfig();
    LaunchManager::InitUISytle();
    ApplicationEvent::Init();
    while (!UIClass::preloadResDone) co_await platform::NextFrame();
    while (true) {
        // The clock began before the loading, so that time counts: settings at 0.2 s open the
        // window at 1.0 s, at 1.5 s at once.
        if (platform::Engine::RealtimeSinceStartup() - startedAt >= kMinSeconds && getSettingState == 1) {
            ReleaseMeWaitingOtherModOpen();
            const auto* par = dynamic_cast<const ModPar_GameLogo*>(modPar.get());
            firstModName = par != nullptr ? par->firstModName : std::string();
            modNameStr = MODNAME;
            OpenFirstMod();
            co_return;
        }
        if (getSettingState == -1) {
            // Without this the message would come again every frame.
            getSettingState = 0;
            MessageManager::ShowMsg(MODNAME, "获取基础配置信息出错，请检查网络后重试。", [] {});
        }
        co_await platform::NextFrame();
    }
}

void GameLogoMod::OpenFirstMod() {
    UIClass::OpenUIMod(firstModName, nullptr, modNameStr);
}

}  // namespace tez
