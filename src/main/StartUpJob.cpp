#include "main/StartUpJob.h"

#include <algorithm>
#include <memory>

#include "app/ApplicationConfigure.h"
#include "app/ConfigPack.h"
#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "app/launch/GameStart.h"
#include "app/launch/LaunchScenes.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/PreResLoadCFG.h"
#include "login/base/SDK_Object.h"
#include "login/base/SdkApi.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::NativeBridge;

namespace {

// Markers of the engine log that open a stage: the start-up's own progress lines.
constexpr const char* kSceneOneAwake = "GameStart Awake ";
constexpr const char* kLogoDecided = "配置化启动参数start0：";
constexpr const char* kSettingsRead = "[初始化] CookieUtils.初始化";
constexpr const char* kRebuildStarts = "开始拷贝工程目录配置";
constexpr const char* kRebuildWritten = "写入配置文件到硬盘完毕";
constexpr const char* kCacheChecked = "InitEnterGamePreparing 0 Time: ";
constexpr const char* kSyncAsked = "[Configure] startReqCfg:";
constexpr const char* kPreloaded = " check UIClass.preloadResDone";
// Each reply of an init request, failed ones with " err = True" and the error after "rtnJson = ".
constexpr const char* kInitReply = "get_init_web_js：";
constexpr const char* kInitReplyFailed = " err = True rtnJson = ";

bool Has(const std::string& message, const char* marker) {
    return message.find(marker) != std::string::npos;
}

// The templates the preload table lists, as the preload reads them.
std::vector<std::string> PreloadList() {
    std::vector<std::string> paths;
    const TezJson::JsonData list = PreResLoadCFG::GetPreResInfoCFG();
    if (list.IsNull() || !list.IsObject() || !list.ContainsKey("Start")) return paths;
    const TezJson::JsonData start = list["Start"];
    if (start.IsNull() || !start.IsArray()) return paths;
    for (const TezJson::JsonData& each : start.Elements()) {
        if (!each.IsNull() && each.IsString()) paths.push_back(each.ToString());
    }
    return paths;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

StartUpJob::StartUpJob(std::ostream& out) : out_(out) {}

StartUpJob::~StartUpJob() = default;

void StartUpJob::Begin(const std::vector<std::string>& initUrls) {
    LaunchManager::initAddressOverride = initUrls;
    // No package channel in the manifest: the launch configuration's source stays.
    NativeBridge::Script(std::string(SDK_Object::kMetaDataClass), "GetMetaData",
                         [](const auto&) { return std::string(); });
    // A generic SDK that answers every function at once (used by runs that name "android_common").
    NativeBridge::Script(
        std::string(NativeBridge::kActivity), std::string(SdkApi::kActivityMethod), [](const auto& args) {
            NativeBridge::SendMessage(
                std::string(SDK_Object::kObjectName), "CallBackFromAndroid",
                R"({"funName":")" + (args.empty() ? std::string() : args.at(0)) + R"(","code":"0"})");
            return std::string();
        });
    logHook_ = platform::EngineLog::AddLogMessageReceived(
        [this](const std::string& message, const std::string&, platform::LogType) { OnLog(message); });
    // Before the start-up's own listeners: the stage line comes before what follows the sync.
    refreshedSub_ = Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED,
                                        NoticeCallback::Of<&StartUpJob::OnRefreshed>(this), 1);
    refreshErrorSub_ = Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED_ERROR,
                                           NoticeCallback::Of<&StartUpJob::OnRefreshError>(this), 1);
    LaunchScenes::Register();
    progressAt_ = platform::Engine::RealtimeSinceStartup();
    (void)platform::Scenes::LoadAsync(LaunchScenes::kLaunch);
}

double StartUpJob::SecondsSinceProgress() const {
    return platform::Engine::RealtimeSinceStartup() - progressAt_;
}

std::string StartUpJob::Waiting() const {
    const auto printed = [this](const char* stage) {
        return std::any_of(lines_.begin(), lines_.end(),
                           [stage](const std::string& l) { return l.starts_with(stage); });
    };
    if (lines_.empty()) return "waiting for the launch configuration";
    if (!printed("app information")) {
        if (initFailures_ == 0) return "waiting for the init server: no answer yet";
        return "waiting for the init server: " + std::to_string(initFailures_) +
               (initFailures_ == 1 ? " try failed, last: " : " tries failed, last: ") + initError_;
    }
    return "waiting for the stage after \"" + lines_.back() + "\"";
}

bool StartUpJob::Done() {
    if (done_) return true;
    ReportSlideshow();
    if (!fontsReported_ && LaunchManager::initFontDone) {
        fontsReported_ = true;
        const auto& fonts =
            GameInfoBase::gameInfo ? GameInfoBase::gameInfo->fontList : std::vector<std::string>{};
        Print(LaunchManager::initFontError.empty()
                  ? "fonts: " + std::to_string(fonts.size()) + " loaded (" + Join(fonts) + ")"
                  : "fonts: failed (" + LaunchManager::initFontError + "), going on with the built-in fonts");
    }
    // The fonts start with the login load: start-up is over when both are.
    if (fontsReported_ && platform::Scenes::ActiveSceneName() == LaunchScenes::kLogin) {
        done_ = true;
        Print(kLoginLine);
    }
    return done_;
}

// The slideshow's line once it has ended, counting the pictures that were shown.
void StartUpJob::ReportSlideshow() {
    if (!slideshow_ || logoReported_) return;
    platform::SceneObject* root = platform::SceneObject::Find(LaunchScenes::kGameStart);
    const GameStart* start = root != nullptr ? root->GetComponent<GameStart>() : nullptr;
    if (start == nullptr || !start->logoShowComplete) return;
    logoReported_ = true;
    const std::vector<std::string>& shown = start->logoPicturesShown;
    std::vector<std::string> missing;
    for (std::string_view picture : GameStart::kLogoPictures) {
        if (std::find(shown.begin(), shown.end(), picture) == shown.end()) missing.emplace_back(picture);
    }
    std::string line =
        "logo: slideshow of " + std::to_string(shown.size()) + (shown.size() == 1 ? " picture" : " pictures");
    if (!missing.empty()) line += " (" + Join(missing) + " did not load)";
    Print(line);
}

// Why the cache check failed, from the pack's own record of it.
std::string StartUpJob::CacheFailure() {
    const ConfigPack::Failure& failure = ConfigPack::LastFailure();
    const std::string pack = platform::AppPaths::StreamingAssetsPath() + "/" + failure.folder;
    switch (failure.kind) {
        case ConfigPack::Failure::Kind::CacheNotWritable:
            cacheNotWritable_ = true;
            return "the cache " + failure.folder + " cannot be written: " + failure.error;
        case ConfigPack::Failure::Kind::PackMissing:
            return "the built-in pack " + pack + " is missing";
        case ConfigPack::Failure::Kind::PackDamaged:
            return "the built-in pack " + pack + " is damaged: " + failure.error;
        case ConfigPack::Failure::Kind::None:
            break;
    }
    return "the configuration store did not become ready";
}

void StartUpJob::Print(const std::string& line) {
    // Start-up stops at a failed stage: what the same frame still logs is not printed.
    if (failed_) return;
    lines_.push_back(line);
    progressAt_ = platform::Engine::RealtimeSinceStartup();
    out_ << line << "\n" << std::flush;
}

void StartUpJob::OnLog(const std::string& message) {
    // Once at the login, the markers belong to the way into the game (its configuration re-sync).
    if (done_) return;
    if (Has(message, kInitReply)) {
        if (const size_t at = message.find(kInitReplyFailed); at != std::string::npos) {
            ++initFailures_;
            initError_ = message.substr(at + std::string_view(kInitReplyFailed).size());
        }
    } else if (Has(message, kSceneOneAwake)) {
        const auto& config = LaunchManager::config;
        Print("launch configuration: source " + (config ? config->source : std::string("(none)")) +
              ", version " + (config ? config->appVersion : std::string()) + ", logo type " +
              std::to_string(config ? config->logoType : 0));
    } else if (Has(message, kLogoDecided)) {
        Print("app information: configuration server " + ApplicationConfigure::CFG_SRV_HOST() + ", notice " +
              ApplicationConfigure::NOTICE_SRV_HOST());
        // The slideshow's line follows once it has run (ReportSlideshow).
        slideshow_ = LaunchManager::config && LaunchManager::config->logoType < 1;
        if (!slideshow_) Print("logo: none");
    } else if (Has(message, kSettingsRead)) {
        Print("settings: ready");
    } else if (Has(message, kRebuildStarts)) {
        rebuilt_ = true;
        const std::string& why = ConfigPack::LastRebuildReason();
        Print("configuration cache: rebuilding from the built-in pack" +
              (why.empty() ? "" : " (" + why + ")") + " ...");
    } else if (Has(message, kRebuildWritten)) {
        Print("configuration cache: rebuilt");
        cacheReported_ = true;
    } else if (Has(message, kCacheChecked) && !cacheReported_) {
        cacheReported_ = true;
        // The cache check has ended: without a readable cache there are no tables to go on with.
        if (!Configures::bufferInitComplete) {
            Print("configuration cache: failed (" + CacheFailure() + ")");
            failed_ = true;
        } else if (!rebuilt_) {
            Print("configuration cache: reused from the last start");
        }
    } else if (Has(message, kSyncAsked)) {
        Print("configuration sync: asking " + ApplicationConfigure::CFG_SRV_HOST() + " ...");
    } else if (Has(message, kPreloaded)) {
        // Logged once the preload has ended, whatever its outcome: the outcome is the window
        // manager's, the list the preload table's.
        if (!UIClass::preloadResDone) {
            Print("templates: preload failed (" +
                  (UIClass::preloadResError.empty() ? std::string("not done") : UIClass::preloadResError) +
                  "), going on");
        } else if (const std::vector<std::string> listed = PreloadList(); !listed.empty()) {
            // A batch that finds only some of its templates still succeeds: count what came.
            std::vector<std::string> missing;
            for (const std::string& path : listed) {
                if (BridgingClass::Current().TryGetUICompAsset(path) == nullptr) missing.push_back(path);
            }
            Print(missing.empty() ? "templates: preloaded (" + std::to_string(listed.size()) + ")"
                                  : "templates: preloaded " + std::to_string(listed.size() - missing.size()) +
                                        " of " + std::to_string(listed.size()) + " (" + Join(missing) +
                                        " did not load), going on");
        } else {
            Print(GameCFG::GetConfig(std::string(PreResLoadCFG::PRELOAD_RES)).IsNull()
                      ? "templates: none to preload (no table " + std::string(PreResLoadCFG::PRELOAD_RES) +
                            ")"
                      : std::string("templates: none to preload"));
        }
    }
}

void StartUpJob::OnRefreshError(const std::string&, const std::any&) {
    if (done_) return;
    syncFailed_ = true;
    Print("configuration sync: failed (GAME_CONFIGS_REFRESHED_ERROR), going on with the cached tables");
}

void StartUpJob::OnRefreshed(const std::string&, const std::any&) {
    if (!syncFailed_ && !done_) Print("configuration sync: done");
}

}  // namespace tez
