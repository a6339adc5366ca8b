/*
 * Names the asset types, counts the living asset objects, copies materials and sprite sheets, and
 * looks up inline sprites by name or code point. The copies are new objects built through the
 * ordinary constructors, so they enter the live count too.
 */
#include "platform/assets/AssetObject.h"

#include <algorithm>

namespace tez::platform {

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Template:
            return "Template";
        case AssetType::Texture:
            return "Texture";
        case AssetType::Sprite:
            return "Sprite";
        case AssetType::Material:
            return "Material";
        case AssetType::Text:
            return "Text";
        case AssetType::Font:
            return "Font";
        case AssetType::FontAsset:
            return "FontAsset";
        case AssetType::SpriteAsset:
            return "SpriteAsset";
        case AssetType::SkeletonData:
            return "SkeletonData";
        case AssetType::AnimatorController:
            return "AnimatorController";
        case AssetType::Scene:
            return "Scene";
        case AssetType::AudioClip:
            return "AudioClip";
    }
    return "Unknown";
}

AssetObject::AssetObject(AssetType type, std::string key, std::string name)
    : type_(type), key_(std::move(key)), name_(std::move(name)) {
    ++live_;
}

AssetObject::~AssetObject() {
    --live_;
}

std::shared_ptr<MaterialAsset> MaterialAsset::Clone() const {
    // The material is dereferenced unchecked, so it must be set before cloning.
    auto copy = std::make_shared<MaterialAsset>(Key(), Name(), Material::Copy(*material));
    copy->textures = textures;
    return copy;
}

std::shared_ptr<SpriteSheetAsset> SpriteSheetAsset::Clone() const {
    auto copy = std::make_shared<SpriteSheetAsset>(Key(), Name());
    copy->texture = texture;
    copy->sprites = sprites;
    copy->unicodes = unicodes;
    if (material != nullptr) copy->material = Material::Copy(*material);
    return copy;
}

int SpriteSheetAsset::GetSpriteIndexFromName(std::string_view sprite) const {
    // With duplicate names the first one wins.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i] == sprite) return static_cast<int>(i);
    return -1;
}

int SpriteSheetAsset::GetSpriteIndexFromUnicode(char32_t codePoint) const {
    // Zero marks a sprite without a code point, so searching for it would wrongly match the first
    // such sprite.
    if (codePoint == 0) return -1;
    // The lists may differ in length: with 5 sprites and 3 code points only indices 0 to 2 are
    // searched, and a hit is always a valid sprite index.
    const size_t n = std::min(unicodes.size(), sprites.size());
    for (size_t i = 0; i < n; ++i)
        if (unicodes[i] == codePoint) return static_cast<int>(i);
    return -1;
}

}  // namespace tez::platform
