// Template paths as keys of the asset catalogue. A key is relative to the catalogue's root and
// never leaves it: no absolute path, no drive or scheme, no ".." segment. AssetExists stands in
// for the shell's ResManager.ResExists (an asset file under the shipped asset folder) until
// the shell's asset catalogue exists.
#pragma once

#include <string_view>

namespace tez::config::internal {

bool IsCatalogueKey(std::string_view key);
// False for anything that is not a catalogue key.
bool AssetExists(std::string_view key);

}  // namespace tez::config::internal
