// The world-map scene root's preload of a chapter's map template, which the enter-game sequence
// asks for while the player is still on the login screen; the scene root (worldmap/) answers.
// Default: the map it would preload, logged.
#pragma once

#include <string>

#include "core/Logger.h"
#include "core/ServiceHook.h"

namespace tez {

struct WorldMapPreload {
    static inline ServiceHook<void(const std::string& mapID)> pretreatmentWorldMap{
        "WorldMapPVEScene.PretreatmentWorldMap", [](const std::string& mapID) {
            Logger::Info("WorldMapPVEScene.PretreatmentWorldMap would preload " + mapID);
        }};
};

}  // namespace tez
