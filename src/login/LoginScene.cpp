/*
 * Builds the login scene's root and, once the scene completes, hands control to one of two routes.
 * With CaseDebug set, the openFirstMod hook opens the first window; otherwise a detached coroutine
 * waits, starts the role data and loads the world map behind the loading screen.
 */
#include "login/LoginScene.h"

#include <memory>
#include <string>

#include "login/SceneJumpManager.h"
#include "login/SceneKey.h"
#include "net/Launch.h"
#include "platform/scene/SceneObject.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ModPar_GameLoadingMod.h"
#include "ui/framework/UIClass.h"

namespace tez {

void LoginScene::BuildScene() {
    platform::SceneObject::Create(SceneKey::Login)->AddComponent<LoginScene>();
}

void LoginScene::Awake() {
    // OnCompleted later passes this name to the hook as the opener.
    SCENENAME = Object()->Name();
    TezSceneBase::Awake();
}

void LoginScene::OnCompleted() {
    TezSceneBase::OnCompleted();
    if (CaseDebug) {
        openFirstMod(SCENENAME);
    } else {
        platform::RoutineHost::OnObject(Object()).Start(DirectRoute()).Detach();
    }
    (void)InputManager::instance();
}

void LoginScene::ResolutionChange() {
    TezSceneBase::ResolutionChange();
    if (Launch::isInGame) UIClass::CloseAllUIMod(1);
}

platform::Routine LoginScene::DirectRoute() {
    co_await platform::WaitSeconds(2);
    // The role data has to be started before the world map is loaded below.
    RDataSystem::Init(true);
    co_await platform::WaitSeconds(0.3);
    GameSceneManager::instance()->LoadScene(
        SceneKey::WorldMap,
        GameSceneManager::LoadingMod(std::string(SceneJumpManager::kLoadingMod),
                                     std::make_shared<ModPar_GameLoadingMod>(), false),
        false);
}

}  // namespace tez
