// The world map's shared scene handles, so far their least form: the main camera the battle
// window and the map share, the mask kept while the camera is reduced, the click rectangle's
// template, and the map's basic templates to preload (none yet). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/LiveComponent.h"

namespace tez {

class WorldMapSupport {
  public:
    static inline LiveComponent<platform::Camera> mainCamera;
    // The click rectangle of a city or a team.
    static constexpr std::string_view clickRectPath = "Prefab/Main/WorldMapPVE/ClickRect.prefab";
    // The camera's real mask while a full-screen window reduces it; -1 when none is kept.
    static inline int32_t cullingMaskBackup = -1;

    static std::vector<std::string> GetResPathListBasic() { return {}; }

    static void ResetForTests() {
        mainCamera = nullptr;
        cullingMaskBackup = -1;
    }
};

}  // namespace tez
