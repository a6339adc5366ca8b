/*
 * Runs the launch scene as one routine: configuration, player's consent, SDK prompts around the
 * SDK start, then the next scene. The dialog's answer comes through a callback that sets a flag,
 * which the routine polls each frame.
 */
#include "app/launch/TestSDK.h"

#include <functional>
#include <string>

#include "app/LaunchManager.h"
#include "app/launch/DialogManager.h"
#include "core/Logger.h"
#include "login/base/CommonSDK.h"
#include "login/base/PrivacyAgreement.h"
#include "login/base/SDK_Object.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/scene/Scenes.h"

namespace tez {

namespace {

// The routine holds no `this`: it finds its component through the object's handle.
TestSDK* Alive(const std::weak_ptr<platform::SceneObject>& object) {
    // Gives null once the object is gone or marked destroyed, so callers must test the result
    // after every wait.
    auto locked = object.lock();
    return locked && !locked->IsDestroyed() ? locked->GetComponent<TestSDK>() : nullptr;
}

platform::Routine AskSdkPrivacy() {
    CommonSDK::showPrivace();
    while (!CommonSDK::isPrivace) co_await platform::NextFrame();
}

}  // namespace

void TestSDK::Start() {
    platform::Application::SetNeverSleep(true);
    routine_ = platform::RoutineHost::OnObject(Object()).Start(StartIE());
}

platform::Routine TestSDK::StartIE() {
    const std::weak_ptr<platform::SceneObject> self = Object()->Handle();
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    bool loaded = false;
    // Built before the co_await: GCC 12 destroys a lambda written inside one twice.
    std::function<void(bool)> done = [&loaded](bool ok) { loaded = ok; };
    co_await LaunchManager::InitLaunchConfig(done);
    while (!loaded) co_await platform::NextFrame();
    Logger::Warning("[初始化] LaunchManager.InitLaunchConfig总消耗（秒）：" +
                    std::to_string(platform::Engine::RealtimeSinceStartup() - startedAt));

    TestSDK* me = Alive(self);
    if (me == nullptr) co_return;
    me->isGameStart = false;
    // Holding a shared pointer keeps this configuration alive across the waits below, even if
    // LaunchManager::config is replaced.
    const std::shared_ptr<LaunchBaseConfig> config = LaunchManager::config;
    if (config->userPrivicy.empty() || PrivacyAgreement::GetXieyi()) {
        me->isGameStart = true;
    } else {
        platform::SceneObject* sdkObject = platform::SceneObject::Find(SDK_Object::kObjectName);
        DialogManager* dialog = sdkObject ? sdkObject->GetComponent<DialogManager>() : nullptr;
        if (dialog == nullptr) {
            Logger::Error("[TestSDK] no DialogManager on SDK_Object: the consent cannot be asked");
            co_return;
        }
        // Captures the handle, not the component, so an answer arriving after destruction is
        // dropped.
        dialog->ShowAndroidDialog([self](int result) {
            if (TestSDK* alive = Alive(self)) alive->DialogCallback(result);
        });
        while (true) {
            // Looked up again each frame, since the component may vanish while the dialog is open.
            me = Alive(self);
            if (me == nullptr) co_return;
            if (me->isGameStart) break;
            co_await platform::NextFrame();
        }
    }

    if (config->sdkPrivace) co_await AskSdkPrivacy();
    co_await LaunchManager::InitSDK();
    // Separate from the flag before InitSDK: with both set, the SDK is asked once before its start
    // and once after.
    if (config->sdkPrivace1) co_await AskSdkPrivacy();
    GameContinue();
}

void TestSDK::DialogCallback(int result) {
    if (result == 1) {
        PrivacyAgreement::SetXieyi(1);
        isGameStart = true;
    } else if (result == 0) {
        platform::Application::Quit();
    }
}

void TestSDK::GameContinue() {
    const auto& scenes = platform::Scenes::BuiltInList();
    // Index 1 is used below, so two scenes are the minimum.
    if (scenes.size() < 2) {
        Logger::Error("[TestSDK] no scene 1 to load");
        return;
    }
    (void)platform::Scenes::LoadAsync(scenes[1]);
}

}  // namespace tez
