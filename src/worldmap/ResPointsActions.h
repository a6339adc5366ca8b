// The resource-point services' answers from the world map: their configuration hooks and the
// team checks' finished notices.
#pragma once

namespace tez {

void RegisterResPoints();
void ResetResPointsForTests();

}  // namespace tez
