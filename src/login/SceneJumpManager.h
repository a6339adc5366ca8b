// The jump from the login flow into the game: loads the world-map scene behind the loading
// window and keeps that window up until the world-map window or the battle window reports that
// it is ready. Its only state is its two listeners, from the start of a jump to the first ready
// event. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class SceneJumpManager {
  public:
    // The owner key of the listeners.
    static constexpr std::string_view NAME = "SceneJumpManager";
    static constexpr const char* kWorldMapStartDone = "WorldMapPVEMod_START_DONE";
    static constexpr const char* kWarChessInitDone = "WarChessMod_INIT_DONE";
    static constexpr const char* kLoadingMod = "GameLoadingMod";

    static void TryEnterGame();
    // TryEnterGame, then action(true) when there is one; pmObj is not read.
    static void TryEnterGameJson(const TezJson::JsonData& pmObj, const std::function<void(bool)>& action);
    static void TryEnterMainGameUI();
    static void PveModDoneEvt(const std::string& eventName, const std::any& body);
    static void WarChessModDoneEvt(const std::string& eventName, const std::any& body);
    // Takes both listeners away and ends the scene load.
    static void TryEnterMainGameUI_Callback();
};

}  // namespace tez
