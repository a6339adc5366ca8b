// The names of the game's scenes as the scene loader knows them.
#pragma once

namespace tez {

struct SceneKey {
    static constexpr const char* GameStart = "GameStart";
    static constexpr const char* Login = "Login";
    static constexpr const char* WorldMap = "WorldMapPVE";
};

}  // namespace tez
