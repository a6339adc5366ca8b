#include "app/launch/LaunchScenes.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/launch/DialogManager.h"
#include "app/launch/GameStart.h"
#include "app/launch/TestSDK.h"
#include "app/launch/UpdateLoadingMod.h"
#include "login/base/SDK_Object.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/RawImage.h"

namespace tez {

namespace {

void BuildLaunch() {
    platform::SceneObject* sdk = platform::SceneObject::Create(std::string(SDK_Object::kObjectName));
    sdk->AddComponent<SDK_Object>();
    sdk->AddComponent<DialogManager>();
    platform::SceneObject::Create("Main")->AddComponent<TestSDK>();
}

void BuildGameStart() {
    platform::SceneObject::Create("cover")->AddComponent<platform::RawImage>();
    platform::SceneObject::Create("LogoImg")->AddComponent<platform::RawImage>();
    // The in-game log console outlives the scene, unless the app information removes it.
    platform::SceneObject::DontDestroyOnLoad(platform::SceneObject::Create("Reporter"));
    UpdateLoadingMod* loading = platform::SceneObject::Create("UpdateLoadingMod")->AddComponent<UpdateLoadingMod>();
    // The root last: it finds the others when it wakes.
    platform::SceneObject::Create("GameStart")->AddComponent<GameStart>()->loading = loading;
}

void BuildLogin() {
    platform::SceneObject::Create("Login");
}

void RegisterOnce(std::string_view name, const std::function<void()>& builder) {
    const auto& registered = platform::Scenes::BuiltInList();
    if (std::find(registered.begin(), registered.end(), name) != registered.end()) return;
    platform::Scenes::Register(std::string(name), builder);
}

}  // namespace

void LaunchScenes::Register() {
    RegisterOnce(kLaunch, &BuildLaunch);
    RegisterOnce(kGameStart, &BuildGameStart);
    RegisterOnce(kLogin, &BuildLogin);
}

}  // namespace tez
