// What the asset catalogue hands out: one object per loaded key and type, shared by every load
// of that key until the last use is released. Each type is a plain record of what the game reads
// of it (sizes, names, properties); nothing is drawn. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

enum class AssetType { Template, Texture, Sprite, Material, Text, Font, FontAsset, SpriteAsset, SkeletonData, Scene };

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
    static inline int live_ = 0;
};

// A text file as it is (UTF-8).
class TextAsset final : public AssetObject {
  public:
    TextAsset(std::string key, std::string name, std::string text)
        : AssetObject(AssetType::Text, std::move(key), std::move(name)), text(std::move(text)) {}
    std::string text;
};

// A PNG picture: its size from the image header and the file's bytes, undecoded.
class TextureAsset final : public AssetObject {
  public:
    TextureAsset(std::string key, std::string name) : AssetObject(AssetType::Texture, std::move(key), std::move(name)) {}
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

// A sprite: a rectangle of a texture. A whole picture is a sprite of its own size; a sprite of an
// atlas ("Atlas[name]") has the atlas texture's size and its place in it.
class SpriteObject final : public AssetObject {
  public:
    SpriteObject(std::string key, std::string name) : AssetObject(AssetType::Sprite, std::move(key), std::move(name)) {}
    // The atlas key, or the picture's own key.
    std::string textureKey;
    int textureWidth = 0;
    int textureHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// A material: a shader name and named properties. Callers that change properties work on a copy.
class MaterialAsset final : public AssetObject {
  public:
    MaterialAsset(std::string key, std::string name) : AssetObject(AssetType::Material, std::move(key), std::move(name)) {}
    std::shared_ptr<MaterialAsset> Clone() const;
    bool HasProperty(const std::string& property) const;
    // 0 for a property the material does not have.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }

    std::string shader;
    std::map<std::string, float> floats;
    // Texture properties: the texture key each names ("" for none).
    std::map<std::string, std::string> textures;
};

// A font file (Font) or a rich-text font asset (FontAsset): the bytes, undecoded, and the name of
// the material its texts draw with (the name + " Material", as the font tools name it).
class FontData final : public AssetObject {
  public:
    FontData(AssetType type, std::string key, std::string name) : AssetObject(type, std::move(key), std::move(name)) {}
    std::vector<uint8_t> bytes;
    std::string material;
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

    std::string texture;
    std::vector<std::string> sprites;
    // Beside `sprites`; shorter when the last sprites stand for no code point.
    std::vector<char32_t> unicodes;
};

// Skeleton data of the skeletal-animation runtime: its bounds and the animations it has.
class SkeletonDataAsset final : public AssetObject {
  public:
    SkeletonDataAsset(std::string key, std::string name)
        : AssetObject(AssetType::SkeletonData, std::move(key), std::move(name)) {}
    bool HasAnimation(const std::string& animation) const;
    float width = 0, height = 0, x = 0, y = 0;
    std::vector<std::string> animations;
};

// The records by type; null for another type.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<AssetObject>& asset) {
    return std::dynamic_pointer_cast<T>(asset);
}

}  // namespace tez::platform
