/*
 * Loads whole textures for an image group and puts them on the element's own graphic. Request
 * fetches a name and passes the result to Placed only while the element lives and still wants it;
 * PutPicture keeps the shown asset in shown_, and GiveBackShown releases it. A designer's preview
 * holds the group back until editorShow goes off.
 */
#include "ui/controls/RawImageGroupControl.h"

#include "app/LaunchManager.h"
#include "app/ResManager.h"

namespace tez {

using platform::RawImage;

RawImage* RawImageGroupControl::image() const {
    return Object() != nullptr ? Object()->GetComponent<RawImage>() : nullptr;
}

void RawImageGroupControl::BuildList() {
    SetImageIndex(imageIndex, true, true);
    // nowEditorShow remembers the last state applied, so this runs on a change only. The pass that
    // switches the preview off hides the graphic, resets the index and ends without rebuilding;
    // switching it on forgets the current names and goes on to RebuildList.
    if (editorShow != nowEditorShow) {
        nowEditorShow = editorShow;
        if (RawImage* raw = image()) raw->SetEnabled(editorShow);
        if (!editorShow) {
            if (RawImage* raw = image()) raw->SetTexture(nullptr);
            imageIndex = 0;
            return;
        }
        nowImageGroupName.clear();
        nowImageName.clear();
    }
    RebuildList();
}

void RawImageGroupControl::Request(const std::string& name) {
    ResManager::LoadAssetAsync(
        name, platform::AssetType::Texture,
        [life = std::weak_ptr<int>(life_), this, name](const ResManager::Asset& asset) {
            if (asset == nullptr) return;
            // The life token is tested first because Wanted reads the element, which may be gone
            // by now. A texture that comes too late is released here, as nothing else holds on to
            // it.
            if (life.expired() || !Wanted(name)) {
                ResManager::Release(asset);
                return;
            }
            Placed(asset);
            isSpriteObtainedByLoading = true;
        },
        true);
}

void RawImageGroupControl::GiveBackShown() {
    if (shown_ != nullptr) ResManager::Release(std::static_pointer_cast<platform::AssetObject>(shown_));
    shown_ = nullptr;
}

// shown_ is overwritten without a release, so the previous asset has to go through GiveBackShown
// first.
void RawImageGroupControl::PutPicture(const std::shared_ptr<platform::AssetObject>& picture) {
    shown_ = platform::AssetAs<platform::TextureAsset>(picture);
    if (RawImage* raw = image()) {
        raw->SetEnabled(true);
        raw->SetTexture(shown_ != nullptr ? shown_->texture : nullptr);
    }
}

bool RawImageGroupControl::PictureSize(float& a, float& b) const {
    int w = 0, h = 0;
    if (!TextureSize(w, h)) return false;
    a = static_cast<float>(w);
    b = static_cast<float>(h);
    return true;
}

bool RawImageGroupControl::TextureSize(int& w, int& h) const {
    const RawImage* raw = image();
    if (raw == nullptr || raw->GetTexture() == nullptr) return false;
    w = raw->GetTexture()->width();
    h = raw->GetTexture()->height();
    return true;
}

void RawImageGroupControl::Start() {
    // A texture of the current name under the replacement path switches the preview off, which
    // lets the code below clear the names and call BuildList.
    if (!nowImageName.empty() && !LaunchManagerVal::RepResPath.empty() &&
        ResManager::ResExists(LaunchManagerVal::RepResPath + nowImageName, platform::AssetType::Texture)) {
        editorShow = false;
    }
    if (editorShow) return;
    nowImageName.clear();
    nowImageGroupName.clear();
    BuildList();
}

}  // namespace tez
