/*
 * Starts the world-map load and ends it from whichever of two notices comes first.
 * TryEnterMainGameUI registers both handlers and then loads; each handler logs its event and runs
 * the shared callback, which removes both handlers and completes the load.
 */
#include "login/SceneJumpManager.h"

#include <memory>

#include "core/Logger.h"
#include "core/Notice.h"
#include "login/SceneKey.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/ModPar_GameLoadingMod.h"

namespace tez {

namespace {

// Adding and removing both build the callback here, so the two compare equal and RemoveListener
// finds the handler.
NoticeCallback PveDone() {
    return NoticeCallback::Of<&SceneJumpManager::PveModDoneEvt>();
}
NoticeCallback WarChessDone() {
    return NoticeCallback::Of<&SceneJumpManager::WarChessModDoneEvt>();
}

}  // namespace

void SceneJumpManager::TryEnterGame() {
    Logger::Info("enter 主界面");
    TryEnterMainGameUI();
}

void SceneJumpManager::TryEnterGameJson(const TezJson::JsonData& /*pmObj*/,
                                        const std::function<void(bool)>& action) {
    // Only starts the load, so the true passed on below means that the jump has begun, not that
    // the world map is ready.
    TryEnterGame();
    if (action) action(true);
}

// The listeners are in place before LoadScene, so a notice raised early in the load is not missed.
void SceneJumpManager::TryEnterMainGameUI() {
    // Static handlers, taken away by identity once either event came.
    Notice::AddListener(NAME, kWorldMapStartDone, PveDone(), 0).Keep();
    Notice::AddListener(NAME, kWarChessInitDone, WarChessDone(), 0).Keep();
    // The loader waits for the ready event's signal, not for the loading window.
    GameSceneManager::instance()->LoadScene(
        SceneKey::WorldMap,
        GameSceneManager::LoadingMod(std::string(kLoadingMod), std::make_shared<ModPar_GameLoadingMod>(),
                                     false),
        true);
}

void SceneJumpManager::PveModDoneEvt(const std::string& eventName, const std::any& /*body*/) {
    Logger::Info("SceneJumpManager: " + eventName);
    TryEnterMainGameUI_Callback();
}

void SceneJumpManager::WarChessModDoneEvt(const std::string& eventName, const std::any& /*body*/) {
    Logger::Info("SceneJumpManager: " + eventName);
    TryEnterMainGameUI_Callback();
}

void SceneJumpManager::TryEnterMainGameUI_Callback() {
    // Both go, whichever event came, so a late second one cannot complete some other load.
    Notice::RemoveListener(NAME, kWorldMapStartDone, PveDone());
    Notice::RemoveListener(NAME, kWarChessInitDone, WarChessDone());
    if (GameSceneManager* manager = GameSceneManager::instance()) manager->SetCustomComplete();
}

}  // namespace tez
