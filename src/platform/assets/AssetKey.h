// Keys of the asset catalogue and of the built-in resources: paths relative to their folder,
// "/" between segments, as configuration and server data write them. Keys come from outside, so
// every key is checked before it touches a file: it must stay inside its folder.
#pragma once

#include <string>
#include <string_view>

namespace tez::platform {

class AssetKey {
  public:
    // Why the key is refused, or "" when it is a sound relative path: refused are the empty key,
    // absolute paths, backslashes, drive or scheme colons, control characters, and empty, "." or
    // ".." segments.
    static std::string Refusal(std::string_view key);

    // A sprite of an atlas is addressed "Atlas[name]": true with both parts for that form.
    static bool SplitSprite(std::string_view key, std::string_view& atlas, std::string_view& sprite);

    // The last segment without its extension ("Prefab/UI/LoginMod.prefab" -> "LoginMod").
    static std::string Stem(std::string_view key);
    // The extension of the last segment with its dot, lower case; "" without one.
    static std::string Extension(std::string_view key);
};

}  // namespace tez::platform
