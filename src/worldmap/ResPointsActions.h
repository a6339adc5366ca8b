// The resource-point services' answers from the world map: their configuration hooks and the
// team checks' finished notices.
#pragma once

#include <string>

namespace tez {

void RegisterResPoints();

// The fight preview of a point for the opener; its confirmation attacks, with or without the
// checks again.
void OpenResPointFightPreview(const std::string& opener, const std::string& city, const std::string& id,
                              int lv, int index, bool forceOnConfirm);

}  // namespace tez
