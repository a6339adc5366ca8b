// The game-start scene's steps of LaunchManager: they need the configuration tables, the HTTP
// layer, the window framework's style and the text styles, which sit above the shell.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "config/Configures.h"
#include "config/GameCFGSystem.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "net/ShortConnection.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

// The sync's completion, whatever it carries.
struct RefreshWait {
    // InitConfig tests this flag once a frame; it starts true, so only a notice that has really
    // arrived ends the wait.
    bool waiting = true;
    void OnRefreshed(const std::string&, const std::any&) { waiting = false; }
};

// The difference prints with the six decimals of std::to_string: started at 2.5 and asked at 4.0,
// it reads "1.500000".
std::string Seconds(double since) {
    return std::to_string(platform::Engine::RealtimeSinceStartup() - since);
}

}  // namespace

platform::Routine LaunchManager::CheckInitConfig(std::function<void()> compCall) {
    // Shared with the callback, so an answer that comes after this routine has been destroyed
    // still writes to live memory. The callback ignores its bool: either result ends the wait.
    auto done = std::make_shared<bool>(false);
    Configures::InitBuffConfigures([done](bool) { *done = true; });
    while (!*done) co_await platform::NextFrame();
    if (compCall) compCall();
}

platform::Routine LaunchManager::InitConfig() {
    // Both live in the routine's frame: a routine stopped while it waits takes the listener away.
    RefreshWait wait;
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    // Subscribed before Init and the request, so a notice raised during either call is not missed.
    // Declared after `wait`, it is destroyed first, and the callback never points at a dead
    // object.
    NoticeSubscription refreshed = Notice::AddListener(
        "GAME_CONFIGS_REFRESHED", NoticeCallback::Of<&RefreshWait::OnRefreshed>(&wait), 0);
    GameCFGSystem::Init();
    // 1 the released tables, 0 the latest ones.
    Configures::ReqCfgsFromPhpSrv(config && config->debugCfg == 1 ? 0 : 1);
    while (wait.waiting) co_await platform::NextFrame();
    refreshed.Reset();
    checkInitConfigDone = true;
    Logger::Warning("[初始化] Configures.InitBuffConfigures初始化 总消耗（秒）：" + Seconds(startedAt));
}

void LaunchManager::InitNet() {
    ShortConnection::Init();
}

void LaunchManager::InitLog() {
    Logger::Init();
}

void LaunchManager::InitUISytle() {
    UiConfig::Init();
}

platform::Routine LaunchManager::InitFont() {
    // The flag is not cleared here, even after a failure, so the fonts load once. A second call
    // ends at once without waiting; initFontDone is what tells that the work is over.
    if (initFontRunning) co_return;
    initFontRunning = true;
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    Logger::Info("开始加载字体 " + std::to_string(startedAt));
    std::vector<std::string> keys;
    if (GameInfoBase::gameInfo) keys = GameInfoBase::gameInfo->fontList;
    const platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAllAsync(keys, platform::AssetType::Font);
    while (!load->IsDone()) co_await platform::NextFrame();
    Logger::Info("加载字体完成，耗时：" + Seconds(startedAt));
    if (load->Status() != platform::AssetLoadStatus::Succeeded) {
        Logger::Error("字体加载失败");
        // The error is set before initFontDone, which is raised on failure too: whoever waits for
        // the flag goes on and then finds the reason here.
        initFontError = load->Error().empty() ? std::string("the font load failed") : load->Error();
        initFontDone = true;
        co_return;
    }
    std::vector<std::shared_ptr<const platform::AssetObject>> fonts(load->Results().begin(),
                                                                    load->Results().end());
    TextStyleFormat::InitFont(fonts);
    RichTextControl::InitTextimgeGray();
    Logger::Info("[初始化] 字体准备总消耗（秒）：" + Seconds(startedAt));
    // Raised last, so that on success it also covers the text styles and the rich text setup.
    initFontDone = true;
}

}  // namespace tez
