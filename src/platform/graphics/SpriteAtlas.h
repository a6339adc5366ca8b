// An atlas: one texture with named sprites on it. The catalogue addresses a sprite of an atlas
// as the atlas's key followed by the sprite's name in square brackets,
// "Image/UI/Public/Common[bar_bl_0]"; it reads the atlas description (below), loads the texture
// it names and makes the atlas with Create.
//
// The description is UTF-8 text, one statement per line; blank lines and lines starting with
// "#" are skipped, and tokens are separated by spaces or tabs:
//     texture <file>            the texture, relative to the description's folder; once
//     pixelsPerUnit <number>    for every sprite; above 0; optional, 100 by default
//     sprite <name> <x> <y> <width> <height> [pivot <x> <y>] [border <left> <bottom> <right> <top>]
// Sprite rectangles are in the texture's pixels from its bottom-left corner; the pivot is
// normalised within the rectangle (the centre, 0.5 0.5, by default); the border, in pixels, is
// what a sliced image keeps unstretched. Names are unique and hold no "[" or "]". Numbers are
// plain decimals. Anything else is an error naming its line. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace tez::platform {

struct AtlasSpriteEntry {
    std::string name;
    TextureRect rect;
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border;
};

struct AtlasDescription {
    std::string texture;
    float pixelsPerUnit = 100.0f;
    // In the order of the description.
    std::vector<AtlasSpriteEntry> sprites;
};

class SpriteAtlas {
  public:
    // Nothing for a malformed description, with "line N: what is wrong" in `error`.
    static std::optional<AtlasDescription> Parse(std::string_view text, std::string* error = nullptr);
    // The atlas of the description's sprites on `texture`; null for a null texture or a sprite
    // that reaches outside it, with the reason (naming the sprite) in `error`.
    static std::shared_ptr<SpriteAtlas> Create(std::string name, const AtlasDescription& description,
                                               std::shared_ptr<Texture2D> texture,
                                               std::string* error = nullptr);

    // "Atlas[sprite]" split into the atlas's key and the sprite's name; false for a key that
    // names no sprite of an atlas (no brackets, brackets not at the end, an empty part).
    static bool SplitAddress(std::string_view address, std::string_view* atlasKey,
                             std::string_view* spriteName);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
    // In the order of the description.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

  private:
    SpriteAtlas() = default;

    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::size_t, std::less<>> byName_;
};

}  // namespace tez::platform
