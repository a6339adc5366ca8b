// The files behind keys, shared by the catalogue and the built-in resources: where a key's file
// is (never outside its folder), which extensions a type's files have, and reading them whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetObject.h"

namespace tez::platform {

class AssetFiles {
  public:
    // The extensions a type's files carry, lower case with the dot; empty for any (Text).
    static const std::vector<std::string>& Extensions(AssetType type);
    // The file of `key` in `folder`, when the key is sound and the path, links resolved, stays
    // inside the folder; none otherwise, with the reason in `why`.
    static std::optional<std::string> PathOf(const std::string& folder, std::string_view key,
                                             std::string& why);
    // The whole file, or none when it is not a readable regular file.
    static std::optional<std::string> ReadWhole(const std::string& path);
};

}  // namespace tez::platform
