/*
 * Supplies the sprite side of an image group: pictures come from the shared sprite cache and each
 * one taken is given back there. shown_ holds the sprite on show so that it can be returned later.
 */
#include "ui/controls/ImageGroupControl.h"

#include "app/LaunchManager.h"
#include "app/ResManager.h"

namespace tez {

using platform::Image;

Image* ImageGroupControl::image() const {
    return Object() != nullptr ? Object()->GetComponent<Image>() : nullptr;
}

void ImageGroupControl::SetImageName(const std::string& names) {
    ImageName = names;
    RebuildList();
}

void ImageGroupControl::Request(const std::string& name) {
    ImageControlBase::CacheSprGet(name, [life = std::weak_ptr<int>(life_), this, name](const auto& sprite) {
        // A failed load leaves the old picture up.
        if (sprite == nullptr) return;
        // The life check comes first, as Wanted reads the element. The cache has counted this
        // sprite for us, so an unwanted one must still be given back.
        if (life.expired() || !Wanted(name)) {
            ImageControlBase::CacheSprDis(sprite);
            return;
        }
        Placed(sprite);
        // Set after Placed, which reads the flag to decide whether the previous picture was a
        // loaded one that has to go back.
        isSpriteObtainedByLoading = true;
    });
}

void ImageGroupControl::GiveBackShown() {
    ImageControlBase::CacheSprDis(shown_);
    // Cleared so that a later call, such as the one on destruction, can't give the same sprite
    // back twice.
    shown_ = nullptr;
}

void ImageGroupControl::PutPicture(const std::shared_ptr<platform::AssetObject>& picture) {
    shown_ = platform::AssetAs<platform::SpriteObject>(picture);
    if (Image* img = image()) img->SetSprite(shown_ != nullptr ? shown_->sprite : nullptr);
}

bool ImageGroupControl::PictureSize(float& a, float& b) const {
    const Image* img = image();
    if (img == nullptr || img->GetSprite() == nullptr) return false;
    a = img->GetSprite()->rect().width;
    b = img->GetSprite()->rect().height;
    return true;
}

bool ImageGroupControl::TextureSize(int& w, int& h) const {
    const Image* img = image();
    if (img == nullptr || img->GetSprite() == nullptr || img->GetSprite()->texture() == nullptr) return false;
    w = img->GetSprite()->texture()->width();
    h = img->GetSprite()->texture()->height();
    return true;
}

void ImageGroupControl::Awake() {
    TezUIBase::Awake();
    Image* img = image();
    if (alphaHitTest && img != nullptr) img->SetAlphaHitTestMinimumThreshold(0.5f);
    // A replacement resource for the designer's sprite is loaded through the asset service.
    if (img != nullptr && img->GetSprite() != nullptr && !nowImageName.empty() &&
        !LaunchManagerVal::RepResPath.empty() &&
        ResManager::ResExists(LaunchManagerVal::RepResPath + nowImageName, platform::AssetType::Sprite)) {
        // Refresh skips a name equal to nowImageName, so it is emptied to make the same name load
        // again. The designer's sprite stays up until the answer arrives.
        nowImageName.clear();
        SetImageIndex(imageIndex, true, true);
    }
}

}  // namespace tez
