#include "app/launch/LaunchScenes.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/launch/DialogManager.h"
#include "app/launch/GameStart.h"
#include "app/launch/TestSDK.h"
#include "app/launch/UpdateLoadingMod.h"
#include "core/SingletonComponent.h"
#include "login/base/SDK_Object.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace tez {

namespace {

constexpr int kUILayer = 5;

void BuildLaunch() {
    platform::SceneObject* sdk = platform::SceneObject::Create(std::string(SDK_Object::kObjectName));
    // The native side answers during later scenes too (login, logout, exit).
    platform::SceneObject::DontDestroyOnLoad(sdk);
    sdk->AddComponent<SDK_Object>();
    sdk->AddComponent<DialogManager>();
    platform::SceneObject::Create("Main")->AddComponent<TestSDK>();
}

// What the scene carries for its root to find: the main canvas over the screen, the event system,
// the UI camera with the pool's parking place, and the host of the component singletons (the
// scene root keeps the host across loads, so that no singleton has to make it).
void BuildSceneObjects() {
    platform::SceneObject::Create(std::string(SingletonComponentHost::HostName));
    platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
    canvas->SetLayer(kUILayer);
    canvas->AddComponent<platform::Canvas>();
    platform::RectTransform& rect = platform::RectTransform::Of(*canvas);
    rect.SetAnchors({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(
        {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())});
    platform::SceneObject::Create("EventSystem");
    platform::SceneObject* camera = platform::SceneObject::Create("UICamera");
    camera->SetLayer(kUILayer);
    camera->AddComponent<platform::Camera>();
    platform::SceneObject::Create("UICache", camera)->SetLayer(kUILayer);
}

void BuildGameStart() {
    BuildSceneObjects();
    platform::SceneObject::Create("cover")->AddComponent<platform::RawImage>();
    platform::SceneObject::Create("LogoImg")->AddComponent<platform::RawImage>();
    // The in-game log console outlives the scene, unless the app information removes it.
    platform::SceneObject::DontDestroyOnLoad(platform::SceneObject::Create("Reporter"));
    UpdateLoadingMod* loading =
        platform::SceneObject::Create("UpdateLoadingMod")->AddComponent<UpdateLoadingMod>();
    // The root last: it finds the others when it wakes.
    platform::SceneObject::Create("GameStart")->AddComponent<GameStart>()->loading = loading;
}

void RegisterOnce(std::string_view name, const std::function<void()>& builder) {
    const auto& registered = platform::Scenes::BuiltInList();
    if (std::find(registered.begin(), registered.end(), name) != registered.end()) return;
    platform::Scenes::Register(std::string(name), builder);
}

}  // namespace

void LaunchScenes::BuildBareLogin() {
    platform::SceneObject::Create(std::string(kLogin));
}
void LaunchScenes::BuildBareWorldMap() {
    platform::SceneObject::Create(std::string(kWorldMap));
}

void LaunchScenes::Register() {
    RegisterOnce(kLaunch, &BuildLaunch);
    RegisterOnce(kGameStart, &BuildGameStart);
    RegisterOnce(kLogin, [] { buildLogin(); });
    RegisterOnce(kWorldMap, [] { buildWorldMap(); });
}

}  // namespace tez
