/*
 * Switches scenes in a coroutine, one switch at a time. LoadScene records the request and starts
 * CoLoadScene, which waits for the loading window, loads the scene, waits for a live scene root
 * and lets that root load its own content before Finish ends the switch. The non-empty
 * loadingSceneName marks a switch in progress. As objects can be destroyed while the coroutine is
 * suspended, it tests their weak handles after waiting and before it touches them again.
 */
#include "ui/framework/GameSceneManager.h"

#include "app/GameInfoBase.h"
#include "app/ResManager.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::Engine;

namespace {

std::string Seconds() {
    return TextFormat::FloatToText(static_cast<float>(Engine::RealtimeSinceStartup()));
}

}  // namespace

void GameSceneManager::OpenLoadingWindow(const std::shared_ptr<ModPar_GameLoadingMod>& par,
                                         const std::string& opener) {
    UIClass::OpenUIMod("GameLoadingMod", par, opener, true);
}

// The value is stored as well as sent on, because CoLoadScene reads it back for its base and its
// log lines.
void GameSceneManager::progress(float value) {
    _progress = value;
    setLoadingProgress(value, kGlobalKey);
}

// Keeps a weak handle beside the raw pointer, as the pointer alone can't tell whether the root
// still exists. Null, or a root without an object, leaves the handle empty, and
// loadingTezSceneBase then answers null.
void GameSceneManager::SetLoadedTezSceneBase(TezSceneBase* scene) {
    loadingRoot_ = scene;
    loadingRootObject_ = scene != nullptr && scene->Object() != nullptr
                             ? scene->Object()->Handle()
                             : std::weak_ptr<platform::SceneObject>{};
}

TezSceneBase* GameSceneManager::loadingTezSceneBase() const {
    const auto object = loadingRootObject_.lock();
    return object != nullptr && !object->IsDestroyed() ? loadingRoot_ : nullptr;
}

void GameSceneManager::LoadScene(const std::string& name, std::optional<LoadingMod> loading,
                                 bool waitOutSetComplete) {
    Logger::Info("------LoadScene------:" + name);
    Logger::Info("t4:" + Seconds());
    // A request made during a switch is dropped, not queued. Finish clears the name and so lets
    // the next one in.
    if (!loadingSceneName.empty()) {
        Logger::Info("场景正在加载中:" + loadingSceneName);
        return;
    }
    loadingSceneName = name;
    loadingMod = std::move(loading);
    if (loadingMod) {
        waitingLoadingModSignal = loadingMod->waitSignal;
        if (loadingMod->param != nullptr) loadingMod->param->globalKey = kGlobalKey;
        showLoadingMod(loadingMod->param, kGlobalKey);
    }
    // Cleared before the coroutine starts, so that a completion left over from an earlier switch
    // can't end this one's wait.
    caseOutSetComplete = false;
    UIClass::StartRoutine(CoLoadScene(Object()->Handle(), name, waitOutSetComplete)).Detach();
}

// Two ways to be ready: with waitSignal set, the loadingModReady flag alone decides; otherwise the
// topmost window must bear the name given in loadingMod.
bool GameSceneManager::IsLoadingModReady() {
    if (waitingLoadingModSignal) return loadingModReady;
    TezModBase* top = UIClass::GetTopUIModBase();
    if (top == nullptr || !loadingMod) return false;
    Logger::Info("ui = " + top->Object()->Name() + "    " + top->MODNAME);
    if (top->MODNAME != loadingMod->name) return false;
    Logger::Info("IsLoadingModReady 2");
    return true;
}

// The name and the handle are taken by value, so they live in the coroutine's frame and outlast
// the caller's arguments.
platform::Routine GameSceneManager::CoLoadScene(std::weak_ptr<platform::SceneObject> life, std::string name,
                                                bool waitOutSetComplete) {
    // The manager lives across scenes; a test or a shutdown may still take it away.
    const auto gone = [&life] {
        const auto object = life.lock();
        return object == nullptr || object->IsDestroyed();
    };
    Logger::Info("CoLoadScene 0");
    if (loadingMod) {
        while (!IsLoadingModReady()) {
            co_await platform::NextFrame();
            if (gone()) co_return;
        }
    }
    Logger::Info("CoLoadScene 00");
    co_await platform::WaitSeconds(1);
    if (gone()) co_return;

    Logger::Info("CoLoadScene 1");
    Notice::DispatchEvent(SCENE_LOAD_START, name);
    Logger::Info("CoLoadScene 2");
    progress(0);
    UIClass::CloseAllUIMod(2);
    UIClass::PositiveCloseAllPendingUIMode();
    const float base = _progress;
    Logger::Info("CoLoadScene:" + name);
    // Forgets the previous root before loading starts; otherwise the wait for a root further down
    // could end at once with the old one.
    SetLoadedTezSceneBase(nullptr);

    // Without game info the type is 0, the plain load through Scenes.
    const int loadSceneType = GameInfoBase::gameInfo != nullptr ? GameInfoBase::gameInfo->LoadSceneType : 0;
    if (loadSceneType == 1) {
        nowScene = ResManager::LoadSceneAsync("Scenes/" + name + ".scene", platform::LoadSceneMode::Single,
                                              true, 100);
        while (nowScene != nullptr && !nowScene->IsDone()) {
            co_await platform::NextFrame();
            if (gone()) co_return;
        }
        oldScene = nowScene.Get();
        Logger::Warning("t6:" + Seconds());
    } else if (loadSceneType == 0) {
        // A single load unloads the scene it replaces.
        const std::shared_ptr<const platform::SceneLoad> load = platform::Scenes::LoadAsync(name);
        while (!load->IsDone()) {
            // With a base of 0, a load progress of 0.5 shows as 10.
            progress(base + load->Progress() * 20);
            Logger::Info("CoLoadScene:" + TextFormat::FloatToText(_progress));
            co_await platform::NextFrame();
            if (gone()) co_return;
        }
    } else {
        // Nothing loads: the switch ends, so later switches are not refused for the whole run.
        Logger::Warning("LoadSceneType Error:" + std::to_string(loadSceneType));
        Finish();
        co_return;
    }

    // A finished load is not enough: the steps below need a root that has been set through
    // SetLoadedTezSceneBase and whose object is alive.
    while (loadingTezSceneBase() == nullptr) {
        co_await platform::NextFrame();
        if (gone()) co_return;
    }
    TezSceneBase* root = loadingTezSceneBase();
    // The root can go while the manager stays, so it has a handle of its own, tested after the
    // waits that come before root is used again.
    std::weak_ptr<platform::SceneObject> rootLife = root->Object()->Handle();
    const auto rootGone = [&rootLife] {
        const auto object = rootLife.lock();
        return object == nullptr || object->IsDestroyed();
    };
    // Built first: GCC 12 destroys a capturing lambda written inside a co_await twice.
    auto report = [this, base](float value) { progress(base + value * 29); };
    // The root reports its own loading through this function: with a base of 0, a report of 0.5
    // shows as 14.5.
    co_await root->OnLoadWhatYouWant(report);
    if (gone() || rootGone()) co_return;

    progress(98);
    Logger::Info("CoLoadScene4: AA progress = " + TextFormat::FloatToText(_progress));
    root->OnCompleted();
    Logger::Info("CoLoadScene5: OnCompleted 00");
    while (true) {
        Logger::Info("CoLoadScene5.0:       OnCompleted CaseOnCompleted ~~~~");
        // Asked before the first wait, so a root that is already done costs no extra frame.
        if (root->CaseOnCompleted()) break;
        co_await platform::NextFrame();
        if (gone() || rootGone()) co_return;
    }

    Notice::DispatchEvent(SCENE_LOAD_COMPLETED, name);
    progress(99);
    Logger::Info("CoLoadScene6: progress = 40");
    UIClass::nowScene = root;
    Logger::Info("CoLoadScene8");

    if (waitOutSetComplete) {
        const double noted = Engine::RealtimeSinceStartup();
        while (!caseOutSetComplete) {
            co_await platform::NextFrame();
            if (gone()) co_return;
            // After 15 seconds this logs an error on each frame, but the wait goes on until
            // caseOutSetComplete is set.
            if (Engine::RealtimeSinceStartup() - noted >= 15) Logger::Error("为何长时间未完成！！！！");
        }
    }
    Finish();
}

// Also called when the load type is unknown, so it relies on neither a scene nor a root being
// there.
void GameSceneManager::Finish() {
    progress(100);
    setLoadingComplete(kGlobalKey);
    loadingSceneName.clear();
    SetLoadedTezSceneBase(nullptr);
    loadingMod.reset();
}

void GameSceneManager::FixedUpdate() {
    UIClass::RunMod();
    // A hidden UI comes back at the first touch.
    UIClass::CaseShowAllUIByTouch();
}

// Finish leaves both scene handles in place; they are let go here.
void GameSceneManager::ResetForTests() {
    loadingModReady = false;
    nowScene.reset();
    oldScene.reset();
}

}  // namespace tez
