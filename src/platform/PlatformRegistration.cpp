#include "platform/PlatformRegistration.h"

#include "platform/graphics/GameShaders.h"
#include "platform/terrain/TerrainMeshKit.h"

namespace tez::platform {

void RegisterPlatform() {
    // Nothing to install: no library sits below the platform.
    GameShaders::Register();
    TerrainMeshKit::RegisterShaders();
}

}  // namespace tez::platform
