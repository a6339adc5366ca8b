/*
 * Carries start-up from the first scene to the login load in two chained routines. StartIE waits
 * for the app information, decides on the slideshow, loads the settings and checks the
 * configuration cache, then starts GameStartInitEnterGamePreparing, which prepares the remaining
 * services and asks for the login scene. The slideshow runs beside them and meets them in
 * logoShowComplete. Since the root may vanish during a wait, the routines keep a weak handle and
 * fetch the component again through Alive.
 */
#include "app/launch/GameStart.h"

#include <exception>
#include <functional>
#include <memory>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "app/launch/UpdateLoadingMod.h"
#include "config/Configures.h"
#include "config/RU3ConfigPrepare.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/SDK_Object.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

constexpr std::string_view kResolutionChangeEvent = "ResolutionChangeEvent";

// Adding and removing both build the callback here, so that the two stand for the same listener.
NoticeCallback ResolutionListener() {
    return NoticeCallback::Of<&GameStart::ResolutionChange>();
}

// Gives null once the root is destroyed, even while another handle keeps its memory, since a
// successful lock alone does not mean that the object is alive. The pointer is not owned and holds
// good only until the next wait; after that, ask again.
GameStart* Alive(const std::weak_ptr<platform::SceneObject>& root) {
    auto locked = root.lock();
    return locked && !locked->IsDestroyed() ? locked->GetComponent<GameStart>() : nullptr;
}

std::string SecondsSince(double since) {
    return std::to_string(platform::Engine::RealtimeSinceStartup() - since);
}

void LogConfig(std::string_view prefix) {
    if (LaunchManager::config)
        Logger::Info(std::string(prefix) + TezJson::JsonMapper::ToJson(*LaunchManager::config));
}

void DestroyNamed(std::string_view name) {
    if (platform::SceneObject* object = platform::SceneObject::Find(name))
        platform::SceneObject::Destroy(object);
}

}  // namespace

void GameStart::Awake() {
    Logger::Warning("GameStart Awake ");
    SCENENAME = Object()->Name();
    // The bridge has to be in place before the second routine calls PreloadRes and LoadWizard
    // through BridgingClass::Current.
    BridgingClass::Install(std::make_shared<BridgingActual>());
    // The window's template path is a table row: until the configuration store has read its cache
    // no path is known, so the load waits for the cache check of the start routine.
    if (Configures::bufferInitComplete) UIClass::LoadModAsync(std::string(kLoadingMod));
    TezSceneBase::Awake();
}

// The base's start runs inside the start routine, after the app information.
void GameStart::Start() {
    start_ = platform::RoutineHost::OnObject(Object()).Start(StartIE());
}

void GameStart::OnDestroy() {
    Notice::RemoveListener(kResolutionChangeEvent, ResolutionListener());
    TezSceneBase::OnDestroy();
}

platform::Routine GameStart::StartIE() {
    const std::weak_ptr<platform::SceneObject> self = Object()->Handle();
    // The callback and the routine share the flag, so an answer that comes after the routine has
    // ended still writes to live memory.
    auto appInfoOk = std::make_shared<bool>(false);
    // Built before the co_await: GCC 12 destroys a lambda written inside one twice.
    std::function<void(bool)> onAppInfo = [appInfoOk](bool ok) { *appInfoOk = ok; };
    co_await ApplicationConfigure::Prepare(onAppInfo);
    // When the installed game information is null or of another class, the cast gives null and the
    // orientation is left alone.
    if (auto info = std::dynamic_pointer_cast<GameInfo>(GameInfoBase::gameInfo)) info->CaseOri();
    while (!*appInfoOk) co_await platform::NextFrame();

    // From here on members are reached through me, which is last used for the base's start, before
    // the wait for the settings. Code added after that wait has to call Alive again.
    GameStart* me = Alive(self);
    if (me == nullptr) co_return;
    const double logoStart = platform::Engine::RealtimeSinceStartup();
    // A logoType of 0 or less plays the slideshow. Without one, or without a launch configuration,
    // the flag must be set here, because the second routine waits for it before it loads the login
    // scene.
    if (LaunchManager::config && LaunchManager::config->logoType < 1) {
        me->showLogoImgCor = platform::RoutineHost::OnObject(me->Object()).Start(me->ShowLogoImg());
    } else {
        me->logoShowComplete = true;
    }
    LogConfig("配置化启动参数start0：");
    if (platform::Device::Os() == platform::OsKind::Android) platform::NativeBridge::HideSplash();
    const std::string packageSource = SDK_Object::GetAndMeta("source");
    Logger::Info("配置化启动参数source：" + packageSource);
    // Stands between the two logged configurations, so the log shows the source both before and
    // after the package's channel was applied.
    ApplyPackageSource(packageSource);
    LogConfig("配置化启动参数start1：");
    me->TezSceneBase::Start();

    const double cookieStart = platform::Engine::RealtimeSinceStartup();
    auto cookieDone = std::make_shared<bool>(false);
    CookieUtils::ForceInitDataList([cookieDone] { *cookieDone = true; });
    while (!*cookieDone) co_await platform::NextFrame();
    Logger::Warning("[初始化] CookieUtils.初始化 总消耗（秒）：" + SecondsSince(cookieStart));

    // A static handler, taken away by identity in OnDestroy.
    Notice::AddListener(kResolutionChangeEvent, ResolutionListener(), 0).Keep();
    Logger::Warning("GameStart IEnumerator ");
    Logger::Warning("GameStart ResetResolution");
    Logger::Warning("GameStart Start2 Time: " + SecondsSince(logoStart));
    RU3ConfigPrepare::SetCfgSourceStyle();
    co_await LaunchManager::CheckInitConfig(nullptr);
    // The cache check is over, so the template path can be known now even if Awake had to leave
    // this load out.
    UIClass::LoadModAsync(std::string(kLoadingMod));

    UIClass::StartRoutine(GameStartInitEnterGamePreparing(self)).Detach();
    GameInfoBase::AdjustOri();
}

void GameStart::ApplyPackageSource(const std::string& packageSource) {
    if (packageSource.empty() || packageSource == kQuickSdkSource || !LaunchManager::config) return;
    LaunchManager::config->source = packageSource;
}

// Shows the pictures one after another and sets logoShowComplete after the last one's time: 2
// pictures of 1.2 s make 2.4 s. A missing scene object or a picture that fails to load changes
// what is seen but not the timing, so the flag is still set while the root lives.
platform::Routine GameStart::ShowLogoImg() {
    const std::weak_ptr<platform::SceneObject> self = Object()->Handle();
    logoShowComplete = false;
    logoPicturesShown.clear();
    platform::SceneObject* coverObject = platform::SceneObject::Find("cover");
    platform::SceneObject* logoObject = platform::SceneObject::Find("LogoImg");
    platform::RawImage* cover = coverObject ? coverObject->GetComponent<platform::RawImage>() : nullptr;
    logoImg = logoObject ? logoObject->GetComponent<platform::RawImage>() : nullptr;
    if (logoImg != nullptr) logoImg->SetColor(platform::Color{1, 1, 1, 1});
    // One colour for each picture, by index: black with the first, white with the second. Another
    // entry in kLogoPictures needs another colour here, or the index runs past the end.
    const platform::Color coverColors[] = {{0, 0, 0, 1}, {1, 1, 1, 1}};
    for (size_t i = 0; i < std::size(kLogoPictures); ++i) {
        GameStart* me = Alive(self);
        if (me == nullptr) co_return;
        // The previous picture goes before the next one comes.
        if (me->logoImg != nullptr) me->logoImg->SetTexture(nullptr);
        auto picture = platform::BuiltinResources::Load<platform::TextureAsset>(kLogoPictures[i],
                                                                                platform::AssetType::Texture);
        if (picture) me->logoPicturesShown.emplace_back(kLogoPictures[i]);
        if (me->logoImg != nullptr && picture) me->logoImg->SetTexture(picture->texture);
        // The cover was found before the first wait and is held as a plain pointer, so it is
        // touched only while the root lives. The second routine removes it only after the
        // slideshow has ended or the root is gone.
        if (cover != nullptr && Alive(self)) cover->SetColor(coverColors[i]);
        co_await platform::WaitSeconds(kLogoSeconds);
    }
    if (GameStart* me = Alive(self)) me->logoShowComplete = true;
}

void GameStart::ResolutionChange(const std::string&, const std::any&) {
    platform::RectTransform* canvas = UIClass::gameCanvasRectTransform();
    TezUIBase* ui = canvas ? canvas->Object()->GetComponent<TezUIBase>() : nullptr;
    // Without a game canvas, or with one that has no TezUIBase, the event is ignored.
    if (ui == nullptr) return;
    ui->AdjustInfo(true, false);
    ui->AdjustInfo(true);
}

platform::Routine GameStartInitEnterGamePreparing(std::weak_ptr<platform::SceneObject> root) {
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    if (GameStart* me = Alive(root); me != nullptr && me->loading != nullptr) {
        platform::SceneObject::Destroy(me->loading->Object());
        // Cleared along with the window, so that the destroyed object is not reached through this
        // field.
        me->loading = nullptr;
    }
    platform::Engine::SetVSyncCount(1);
    ApplicationState::state = ApplicationState::READY;
    Logger::Warning("InitEnterGamePreparing 0 Time: " + SecondsSince(startedAt));

    // The return of InitConfig is not taken as the end of the sync; checkInitConfigDone decides
    // that.
    co_await LaunchManager::InitConfig();
    while (!LaunchManager::checkInitConfigDone) co_await platform::NextFrame();
    // A failed preload does not stop start-up: the windows load their templates when opened.
    try {
        // An exception here skips LoadWizard as well, and start-up goes on after the catch.
        co_await BridgingClass::Current().PreloadRes();
        // the tutorial's overlays, shown from the first guide on
        co_await BridgingClass::Current().LoadWizard();
    } catch (const std::exception& e) {
        Logger::Error(std::string("GameStart PreloadRes failed: ") + e.what());
    }

    Logger::Warning(" check UIClass.preloadResDone");
    LaunchManager::InitNet();
    // REPORTER belongs to the app information, which the first routine has waited for before it
    // starts this one.
    if (!ApplicationConfigure::REPORTER) DestroyNamed("Reporter");
    LaunchManager::InitLog();
    LaunchManager::InitUISytle();
    Logger::Warning("InitEnterGamePreparing 2 Time: " + SecondsSince(startedAt));
    ApplicationEvent::Init();
    platform::Application::SetNeverSleep(true);
    Logger::Warning("InitEnterGamePreparing 4 Time: " + SecondsSince(startedAt));
    MobileText::Show();

    // The flag is tested before the wait, so if the slideshow is already over the login load
    // follows in the same frame.
    while (true) {
        GameStart* me = Alive(root);
        // A root gone with its scene has no slideshow left to wait for.
        if (me == nullptr || me->logoShowComplete) break;
        co_await platform::NextFrame();
    }
    // A root still alive here has logoShowComplete set, so its slideshow has run through or was
    // never started.
    if (GameStart* me = Alive(root)) me->showLogoImgCor.Stop();
    GameStart::loadScene("Login", std::string(GameStart::kLoadingMod));
    // Detached, so loading the fonts does not delay the removal of the cover.
    platform::RoutineHost::Persistent().Start(LaunchManager::InitFont()).Detach();
    co_await platform::WaitSeconds(1);
    // Does nothing if the cover has already gone with its scene.
    DestroyNamed("cover");
}

}  // namespace tez
