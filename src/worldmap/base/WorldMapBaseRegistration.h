// The world map's low part: the reward tables' current map answered by RCurMapInfo; the current map
// (with its hooks) and the map window's shared state to reset. Start-up calls RegisterWorldMapBase
// once, in layer order (main/Startup.h); its state goes back after each test on its own.
#pragma once

namespace tez {

void RegisterWorldMapBase();

}  // namespace tez
