#include "login/LoginRegistration.h"

#include <string>

#include "app/launch/LaunchScenes.h"
#include "login/LoginScene.h"
#include "platform/assets/ComponentTypes.h"

namespace tez {

void RegisterLogin() {
    LaunchScenes::buildLogin.Install(&LoginScene::BuildScene);
    platform::ComponentTypes::RegisterOnce<LoginScene>(std::string(LoginScene::ClassName));
}

// The component types go with the platform's reset, the listeners with the event bus's.
void ResetLoginForTests() { LaunchScenes::buildLogin.ResetForTests(); }

}  // namespace tez
