/*
 * Passes start and stop on to GameCFG, ignoring repeated calls by means of a flag.
 */
#include "config/GameCFGSystem.h"

#include "config/GameCFG.h"

namespace tez {

void GameCFGSystem::Init() {
    if (running) return;
    running = true;
    GameCFG::Init();
}

void GameCFGSystem::Dispose() {
    if (!running) return;
    running = false;
    GameCFG::Dispose();
}

}  // namespace tez
