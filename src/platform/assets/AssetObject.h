// What the asset catalogue hands out: one object per loaded key and type, shared by every load
// of that key until the last use is released. Each type is a record of what the game reads of it;
// pictures, sprites and materials hold the graphics types (Texture2D, Sprite, Material).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/AudioSource.h"
#include "platform/media/SkeletonData.h"

namespace tez::platform {

enum class AssetType {
    Template,
    Texture,
    Sprite,
    Material,
    Text,
    Font,
    FontAsset,
    SpriteAsset,
    SkeletonData,
    Scene,
    AnimatorController,
    AudioClip
};

// "Template", "Texture", ...: the name used in errors and logs.
const char* AssetTypeName(AssetType type);

class AssetObject {
  public:
    AssetObject(AssetType type, std::string key, std::string name);
    virtual ~AssetObject();
    AssetObject(const AssetObject&) = delete;
    AssetObject& operator=(const AssetObject&) = delete;

    AssetType Type() const { return type_; }
    // The key it was loaded by (the built-in path for built-in resources).
    const std::string& Key() const { return key_; }
    // The object's name: a template's root element, a sprite's name, else the file's stem.
    // Callers may rename it (the sprite cache names sprites after their image name).
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Asset objects alive in the process, for tests that check nothing is kept or leaked.
    static int LiveCount() { return live_; }

  private:
    AssetType type_;
    std::string key_;
    std::string name_;
    static inline int live_ = 0;  // kept: counts the objects alive, which a reset does not end
};

// A text file as it is (UTF-8).
class TextAsset final : public AssetObject {
  public:
    TextAsset(std::string key, std::string name, std::string text)
        : AssetObject(AssetType::Text, std::move(key), std::move(name)), text(std::move(text)) {}
    std::string text;
};

// A PNG or JPG picture, decoded into a readable texture named after the file's stem.
class TextureAsset final : public AssetObject {
  public:
    TextureAsset(std::string key, std::string name, std::shared_ptr<Texture2D> texture)
        : AssetObject(AssetType::Texture, std::move(key), std::move(name)), texture(std::move(texture)) {}
    std::shared_ptr<Texture2D> texture;
};

// A sprite: a whole picture as one sprite, or a sprite of an atlas ("Atlas[name]") on the atlas's
// texture, made through SpriteAtlas.
class SpriteObject final : public AssetObject {
  public:
    SpriteObject(std::string key, std::string name, std::shared_ptr<Sprite> sprite)
        : AssetObject(AssetType::Sprite, std::move(key), std::move(name)), sprite(std::move(sprite)) {}
    // The atlas key, or the picture's own key.
    std::string textureKey;
    std::shared_ptr<Sprite> sprite;
};

// A material made from its registered shader, with the file's values set. Callers that change
// values work on a Clone.
class MaterialAsset final : public AssetObject {
  public:
    MaterialAsset(std::string key, std::string name, std::shared_ptr<Material> material)
        : AssetObject(AssetType::Material, std::move(key), std::move(name)), material(std::move(material)) {}
    // A copy of the material (Material::Copy) under the same key and name.
    std::shared_ptr<MaterialAsset> Clone() const;

    std::shared_ptr<Material> material;
    // Texture properties: the texture key each names ("" for none); the caller loads them.
    std::map<std::string, std::string> textures;
};

// A font file (Font) or a rich-text font asset (FontAsset): the bytes, undecoded, the name of the
// material its texts draw with (the name + " Material", as the font tools name it) and, for a font
// asset, the family of the installed font it draws with.
class FontData final : public AssetObject {
  public:
    FontData(AssetType type, std::string key, std::string name)
        : AssetObject(type, std::move(key), std::move(name)) {}
    std::vector<uint8_t> bytes;
    std::string material;
    std::string family;
};

// The inline sprites of rich text: a sheet texture and the sprite names it holds, in order, with
// the code point each stands for (an emoji sheet), 0 for none.
class SpriteSheetAsset final : public AssetObject {
  public:
    SpriteSheetAsset(std::string key, std::string name)
        : AssetObject(AssetType::SpriteAsset, std::move(key), std::move(name)) {}
    // The index in `sprites`, or -1.
    int GetSpriteIndexFromName(std::string_view sprite) const;
    int GetSpriteIndexFromUnicode(char32_t codePoint) const;
    // A sprite stands for the code point, so the text can show it.
    bool HasGlyph(char32_t codePoint) const { return GetSpriteIndexFromUnicode(codePoint) >= 0; }

    // A copy under the same key and name; the copy's material is a copy too (null stays null).
    std::shared_ptr<SpriteSheetAsset> Clone() const;

    std::string texture;
    std::vector<std::string> sprites;
    // Beside `sprites`; shorter when the last sprites stand for no code point.
    std::vector<char32_t> unicodes;
    // What its sprites draw with; null draws with the UI default.
    std::shared_ptr<Material> material;
};

// Skeleton data of the skeletal-animation runtime: its bounds and the animations it has, with
// their durations; a skeleton graphic takes it as its SkeletonData.
class SkeletonDataAsset final : public AssetObject, public SkeletonData {
  public:
    SkeletonDataAsset(std::string key, std::string name)
        : AssetObject(AssetType::SkeletonData, std::move(key), std::move(name)) {}
};

// An animator controller: its states with their lengths and curves; an animator takes it as its
// AnimatorController.
class AnimatorControllerAsset final : public AssetObject, public AnimatorController {
  public:
    AnimatorControllerAsset(std::string key, std::string name)
        : AssetObject(AssetType::AnimatorController, std::move(key), std::move(name)) {}
};

// A sound file as the audio stand-in knows it: the clip's name (the file's stem) and length.
class AudioClipAsset final : public AssetObject {
  public:
    AudioClipAsset(std::string key, std::string name, std::shared_ptr<const AudioClip> clip)
        : AssetObject(AssetType::AudioClip, std::move(key), std::move(name)), clip(std::move(clip)) {}
    std::shared_ptr<const AudioClip> clip;
};

// The records by type; null for another type.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<AssetObject>& asset) {
    return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace tez::platform
