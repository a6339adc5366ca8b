// Reads a file's bytes into the asset record of a type: the one place that knows the file formats
// (README.md beside this file), shared by the catalogue and the built-in resources. A file that
// does not read raises FormatException with the key and the reason; nothing is half built.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetObject.h"

namespace tez::platform {

class AssetReaders {
  public:
    // Any type but Scene, and but Sprite of an atlas (ReadAtlasSprite).
    static std::shared_ptr<AssetObject> Read(AssetType type, const std::string& key, std::string_view bytes);
    // The sprite `spriteName` of the atlas file at `atlasKey`; `key` is the whole "Atlas[name]".
    static std::shared_ptr<SpriteObject> ReadAtlasSprite(const std::string& key, const std::string& atlasKey,
                                                         std::string_view spriteName, std::string_view bytes);
    // Whether the atlas file lists the sprite (false for a file that does not read).
    static bool AtlasHasSprite(std::string_view bytes, std::string_view spriteName);
};

}  // namespace tez::platform
