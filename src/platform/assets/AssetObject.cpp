#include "platform/assets/AssetObject.h"

#include <algorithm>

namespace tez::platform {

const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Template: return "Template";
        case AssetType::Texture: return "Texture";
        case AssetType::Sprite: return "Sprite";
        case AssetType::Material: return "Material";
        case AssetType::Text: return "Text";
        case AssetType::Font: return "Font";
        case AssetType::FontAsset: return "FontAsset";
        case AssetType::SpriteAsset: return "SpriteAsset";
        case AssetType::SkeletonData: return "SkeletonData";
        case AssetType::Scene: return "Scene";
    }
    return "Unknown";
}

AssetObject::AssetObject(AssetType type, std::string key, std::string name)
    : type_(type), key_(std::move(key)), name_(std::move(name)) {
    ++live_;
}

AssetObject::~AssetObject() { --live_; }

std::shared_ptr<MaterialAsset> MaterialAsset::Clone() const {
    auto copy = std::make_shared<MaterialAsset>(Key(), Name(), Material::Copy(*material));
    copy->textures = textures;
    return copy;
}

bool SkeletonDataAsset::HasAnimation(const std::string& animation) const {
    return std::find(animations.begin(), animations.end(), animation) != animations.end();
}

}  // namespace tez::platform
