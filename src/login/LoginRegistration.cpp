#include "login/LoginRegistration.h"

#include <algorithm>
#include <string>

#include "login/LoginScene.h"
#include "login/SceneKey.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/scene/Scenes.h"

namespace tez {

void RegisterLogin() {
    // The start-up scenes leave a name registered already as it is, so this root stays.
    const auto& scenes = platform::Scenes::BuiltInList();
    if (std::find(scenes.begin(), scenes.end(), SceneKey::Login) == scenes.end())
        platform::Scenes::Register(SceneKey::Login, &LoginScene::BuildScene);
    platform::ComponentTypes::RegisterOnce<LoginScene>(std::string(LoginScene::ClassName));
}

// The scenes and component types go with the platform's reset, the listeners with the event bus's.
void ResetLoginForTests() {}

}  // namespace tez
