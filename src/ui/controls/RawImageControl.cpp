/*
 * Loads the designer's texture for as long as code has not chosen a picture. The first
 * comma-separated part of textureGUID records which texture was last requested, and the last part
 * is the path to load. Start empties that record and runs UpdateImage, so the texture is requested
 * anew at run time.
 */
#include "ui/controls/RawImageControl.h"

#include <vector>

#include "app/ResManager.h"
#include "core/StringUtils.h"

namespace tez {

namespace {

std::vector<std::string> Split(const std::string& text) {
    return *StringUtils::GetSplitArr(text, ",", false);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? "," : "") + parts[i];
    return text;
}

}  // namespace

void RawImageControl::UpdateImage() {
    if (!nearLoadImageName.empty()) return;  // code has chosen the picture
    std::vector<std::string> parts = Split(textureGUID);
    platform::RawImage* raw = rawImage();
    if (editorShow != nowEditorShow) {
        nowEditorShow = editorShow;
        if (raw != nullptr) raw->SetEnabled(editorShow);
        if (editorShow) {
            // With the record emptied, the comparison below no longer matches a set texture, so it
            // is loaded again.
            parts[0].clear();
        } else if (raw != nullptr) {
            raw->SetTexture(nullptr);
        }
    }
    if (texture.empty()) {
        if (raw != nullptr) raw->SetTexture(nullptr);
        textureGUID.clear();
        return;
    }
    // The same texture was already requested, so no second load starts.
    if (parts[0] == texture) return;
    parts[0] = texture;
    textureGUID = Join(parts);
    ResManager::LoadAssetAsync(
        parts.back(), platform::AssetType::Texture,
        [life = std::weak_ptr<int>(life_), this](const ResManager::Asset& asset) {
            if (asset == nullptr) return;
            // The element may have gone, or code may have set its own picture, during the load;
            // the asset is then given back unused.
            if (life.expired() || beCodeLoad || isDestroy) {
                ResManager::Release(asset);
                return;
            }
            ShowLoaded(asset);
        },
        true);
}

void RawImageControl::Start() {
    if (texture.empty() || editorShow) return;
    std::vector<std::string> parts = Split(textureGUID);
    parts[0].clear();
    textureGUID = Join(parts);
    UpdateImage();
}

}  // namespace tez
