// The world map's start-up registration: the board's click-rectangle hooks, answered by
// ItemObjDicInfo, and the current map's (RCurMapInfo) tables, texts, listeners and re-entry.
#pragma once

namespace tez {

void RegisterWorldMap();

}  // namespace tez
