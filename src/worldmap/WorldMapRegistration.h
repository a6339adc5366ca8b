// The world map's start-up registration: so far the board's click-rectangle hooks, answered by
// ItemObjDicInfo.
#pragma once

namespace tez {

void RegisterWorldMap();
void ResetWorldMapForTests();

}  // namespace tez
