// Template paths as keys of the asset catalogue. A key is relative to the catalogue's root and
// never leaves it: no absolute path, no drive or scheme, no ".." segment. Whether an asset
// exists is the shell's ResManager::ResExists.
#pragma once

#include <string_view>

namespace tez::config::internal {

bool IsCatalogueKey(std::string_view key);

}  // namespace tez::config::internal
