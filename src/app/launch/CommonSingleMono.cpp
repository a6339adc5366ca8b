/*
 * Starts the game clock when the component itself starts, logging first.
 */
#include "app/launch/CommonSingleMono.h"

#include "app/GameTime.h"
#include "core/Logger.h"

namespace tez {

void CommonSingleMono::Start() {
    Logger::Info("[CommonSingleMono] Start");
    GameTime::Init();
}

}  // namespace tez
