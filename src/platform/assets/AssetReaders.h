// Reads a file's bytes into the asset record of a type: the one place that knows the file formats
// (README.md beside this file), shared by the catalogue and the built-in resources. A file that
// does not read raises FormatException with the key and the reason; nothing is half built.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/AssetObject.h"

namespace tez::platform {

class AssetReaders {
  public:
    // Any type but Scene, and but Sprite of an atlas (ReadAtlasSprite).
    static std::shared_ptr<AssetObject> Read(AssetType type, const std::string& key, std::string_view bytes);
    // A file's bytes by its key, or none when there is no readable file.
    using FileReader = std::function<std::optional<std::string>(const std::string& key)>;
    // The sprite `spriteName` of the atlas description at `atlasKey` (SpriteAtlas.h); `key` is the
    // whole "Atlas[name]". The atlas's texture, named relative to the atlas's folder, is read
    // through `readFile`.
    static std::shared_ptr<SpriteObject> ReadAtlasSprite(const std::string& key, const std::string& atlasKey,
                                                         std::string_view spriteName, std::string_view bytes,
                                                         const FileReader& readFile);
    // Why the atlas description does not give the sprite (it does not read, or lists no such
    // sprite); "" when it lists it.
    static std::string AtlasSpriteRefusal(std::string_view bytes, std::string_view spriteName);
};

}  // namespace tez::platform
