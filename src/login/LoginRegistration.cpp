#include "login/LoginRegistration.h"

#include <algorithm>
#include <string>

#include "login/GameLoadingMod.h"
#include "login/LoginScene.h"
#include "login/SceneKey.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

void RegisterLogin() {
    // The start-up scenes leave a name registered already as it is, so this root stays.
    const auto& scenes = platform::Scenes::BuiltInList();
    if (std::find(scenes.begin(), scenes.end(), SceneKey::Login) == scenes.end())
        platform::Scenes::Register(SceneKey::Login, &LoginScene::BuildScene);
    platform::ComponentTypes::RegisterOnce<LoginScene>(std::string(LoginScene::ClassName));
    // the shared loading screen and the loaders' three calls
    WindowClasses::Register<GameLoadingMod>(GameLoadingMod::kModName);
    platform::ComponentTypes::RegisterOnce<GameLoadingMod>(GameLoadingMod::kModName);
    GameSceneManager::showLoadingMod.Install(&GameLoadingMod::ShowLoadingMod);
    GameSceneManager::setLoadingProgress.Install(&GameLoadingMod::SetProgress);
    GameSceneManager::setLoadingComplete.Install(&GameLoadingMod::SetComplete);
}

// The scenes and component types go with the platform's reset, the listeners with the event bus's,
// the window classes with the framework's.
void ResetLoginForTests() {
    GameSceneManager::showLoadingMod.ResetForTests();
    GameSceneManager::setLoadingProgress.ResetForTests();
    GameSceneManager::setLoadingComplete.ResetForTests();
    GameLoadingMod::ResetForTests();
}

}  // namespace tez
