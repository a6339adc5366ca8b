// The world map's shared scene handles, so far their least form: the main camera the battle
// window and the map share, the mask kept while the camera is reduced, and the map's basic
// templates to preload (none yet). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/LiveComponent.h"

namespace tez {

class WorldMapSupport {
  public:
    static inline LiveComponent<platform::Camera> mainCamera;
    // The camera's real mask while a full-screen window reduces it; -1 when none is kept.
    static inline int32_t cullingMaskBackup = -1;

    static std::vector<std::string> GetResPathListBasic() { return {}; }

    static void ResetForTests() {
        mainCamera = nullptr;
        cullingMaskBackup = -1;
    }
};

}  // namespace tez
