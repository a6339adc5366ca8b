// The world map's low part: the reward tables' current map answered by RCurMapInfo; the current
// map (with its hooks) and the map window's shared state to reset. Start-up calls RegisterWorldMapBase once,
// in layer order (main/Startup.h); a test that needs it calls ResetWorldMapBaseForTests first.
#pragma once

namespace tez {

void RegisterWorldMapBase();
// The library's static services back to their start, and what RegisterWorldMapBase installed or
// registered taken out again.
void ResetWorldMapBaseForTests();

}  // namespace tez
