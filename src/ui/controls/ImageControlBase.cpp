/*
 * Turns a requested image name into a shown sprite. SetImageName stores the request and starts a
 * routine, which on the next frame copies the name into ImageName and calls UpdateImage; that
 * empties the graphic and asks CacheSprGet, whose callback places the sprite through SetSprite. A
 * sprite got this way is a counted use, which DestroySprite hands back through CacheSprDis. The
 * cache and the waiting callbacks are shared by all elements, so a callback first checks that its
 * element still lives and still wants that name.
 */
#include "ui/controls/ImageControlBase.h"

#include <utility>

#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "core/Logger.h"
#include "ui/controls/RepeatImage.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::AssetType;
using platform::Image;

Image* ImageControlBase::image() const {
    return Object() != nullptr ? Object()->GetComponentInChildren<Image>(true) : nullptr;
}

void ImageControlBase::SetImageName(const std::string& name) {
    tmpImageName = name;
    // The running routine reads tmpImageName when it wakes, so a second call in the same frame
    // need only store its name: "a" and then "b" applies "b".
    if (tmpCor.IsRunning()) return;
    DisNetSprite();
    if (pending_ == nullptr) pending_ = std::make_shared<PendingName>(PendingName{this, {}, {}});
    tmpCor = UIClass::StartRoutine(ApplyNameIE(pending_));
}

platform::Routine ImageControlBase::ApplyNameIE(std::shared_ptr<PendingName> pending) {
    co_await platform::NextFrame();
    // Null once the destructor has overwritten the shared PendingName; the routine's own
    // shared_ptr keeps that struct readable after the element is gone.
    ImageControlBase* self = pending->self;
    if (self != nullptr) {
        // Let the routine end without its handle before the handle is cleared.
        self->tmpCor.Detach();
        // Cleared before ApplyName, so that a SetImageName made while the name is applied starts a
        // new routine instead of counting on this one.
        self->tmpCor = {};
        if (!self->isDestroy && self->Object() != nullptr && !self->Object()->IsDestroyed()) {
            self->ApplyName();
            co_return;
        }
        pending->imageName = self->ImageName;
        pending->tmpImageName = self->tmpImageName;
    }
    Logger::Warning("ImageControl已经释放，不能更新图片了 ImageName: " + pending->imageName +
                    " tmpImageName: " + pending->tmpImageName);
}

ImageControlBase::~ImageControlBase() {
    // A pending change that outlives the element still says which names it could not apply.
    if (pending_ != nullptr) *pending_ = PendingName{nullptr, ImageName, tmpImageName};
    tmpCor.Detach();
}

void ImageControlBase::ApplyName() {
    ImageName = tmpImageName;
    UpdateImage();
}

void ImageControlBase::UpdateImage() {
    if (nowImageName == ImageName) return;
    // Recorded before SetSprite, so that an UpdateImage reached again through AdjustOtherInfo
    // finds equal names and returns.
    nowImageName = ImageName;
    if (nowImageName == kNoRef) return;
    SetSprite(nullptr);
    // Keeps the empty graphic invisible during the load; SetSprite raises the alpha again once a
    // sprite arrives.
    SetAlpha(image(), 0);
    if (nowImageName.empty()) return;
    const std::string name = nowImageName;
    CacheSprGet(name, [life = std::weak_ptr<int>(life_), this, name](const SpriteRef& sprite) {
        // The answer may come long after the request. A use that can no longer be shown is given
        // back at once; a living element then runs UpdateImage again, which returns at its first
        // line unless ImageName has changed meanwhile.
        if (life.expired() || isDestroy || name != nowImageName) {
            if (sprite != nullptr) CacheSprDis(sprite);
            if (!life.expired() && !isDestroy) UpdateImage();
            return;
        }
        if (sprite == nullptr) {
            SetSprite(nullptr);
            return;
        }
        SetSprite(sprite);
        isSpriteObtainedByLoading = true;
    });
}

void ImageControlBase::CacheSprGet(const std::string& loadPath, SpriteCallback callback) {
    if (const auto it = cacheSprDic.find(loadPath); it != cacheSprDic.end()) {
        if (it->second.has_value()) {
            // Counted before the callback runs, because the callback may give the use straight
            // back: 0, 1, then 0 again.
            ++it->second->times;
            if (callback) callback(it->second->sp);
        } else {
            waiting_[loadPath].push_back(std::move(callback));
        }
        return;
    }
    // The empty entry marks the load as under way before it starts, so further requests for the
    // name queue in waiting_ instead of loading again.
    cacheSprDic.emplace(loadPath, std::nullopt);
    waiting_[loadPath].push_back(std::move(callback));
    ResManager::LoadAssetAsync(
        loadPath, AssetType::Sprite,
        [loadPath](const ResManager::Asset& asset) {
            std::vector<SpriteCallback> callbacks;
            if (const auto w = waiting_.find(loadPath); w != waiting_.end()) {
                // Taken out of the map before any callback runs, since a callback may request
                // another name and so change waiting_.
                callbacks = std::move(w->second);
                waiting_.erase(w);
            }
            const auto sprite = platform::AssetAs<platform::SpriteObject>(asset);
            if (sprite == nullptr) {
                // Answered with nothing, and forgotten so that a later request loads again.
                Logger::Error("ImageControlBase.CacheSprGet 加载失败：" + loadPath);
                cacheSprDic.erase(loadPath);
                for (const SpriteCallback& call : callbacks)
                    if (call) call(nullptr);
                return;
            }
            // CacheSprDis finds the entry by the sprite's name, so the name has to equal the cache
            // key.
            sprite->SetName(loadPath);
            cacheSprDic[loadPath] = CacheSprite{sprite, 0};
            // Goes through the cached branch to count each waiter: the entry starts at 0 and three
            // waiters leave it at 3.
            for (const SpriteCallback& call : callbacks) CacheSprGet(loadPath, call);
        },
        true);
}

void ImageControlBase::CacheSprDis(const SpriteRef& sprite) {
    if (sprite == nullptr) return;
    const auto it = cacheSprDic.find(sprite->Name());
    // The entry must hold this very sprite; an equal name alone would lower the count of another
    // one.
    if (it == cacheSprDic.end() || !it->second.has_value() || it->second->sp != sprite) {
        ResManager::Release(std::static_pointer_cast<platform::AssetObject>(sprite));
        return;
    }
    --it->second->times;
}

void ImageControlBase::SetSprite(const SpriteRef& sprite) {
    Image* img = image();
    // Read before DestroySprite, which may itself empty the graphic and make a plain swap look
    // like a first picture.
    const bool wasEmpty = img == nullptr || img->GetSprite() == nullptr;
    DestroySprite();
    if (img != nullptr) {
        img->SetSprite(sprite != nullptr ? sprite->sprite : nullptr);
        shown_ = sprite;
    }
    AdjustInfo(true);
    // The alpha is touched only when an empty graphic gained a sprite; replacing one sprite by
    // another leaves it as it was.
    if (img == nullptr || !wasEmpty || img->GetSprite() == nullptr) return;
    if (alphaIn && img->IsActiveAndEnabled()) {
        StartAlphaIn(img);
    } else {
        SetAlpha(img, 1);
    }
}

void ImageControlBase::DestroySprite() {
    if (!isSpriteObtainedByLoading || shown_ == nullptr) return;
    // Only what SetSprite placed goes back; a remote picture is the element's own. While the
    // object is being destroyed its graphic is no longer found, but the use still goes back.
    Image* img = image();
    if (img == nullptr || img->GetSprite() == shown_->sprite) {
        if (shown_ != netSprite) CacheSprDis(shown_);
        if (img != nullptr) img->SetSprite(nullptr);
    }
    shown_ = nullptr;
}

void ImageControlBase::SelfAdaption() {
    Image* img = image();
    if (img == nullptr || img->GetSprite() == nullptr || img->GetSprite()->texture() == nullptr) return;
    const auto& texture = img->GetSprite()->texture();
    SizeToPixels(texture->width(), texture->height());
}

void ImageControlBase::CorrInfo() {
    // Tests the requested name, so the "noRef" of a remote picture still lets the size be locked.
    if (ImageName.empty() || sizeLockType == LockType::free) return;
    const Image* img = image();
    if (img == nullptr || img->GetSprite() == nullptr) return;
    const platform::TextureRect rect = img->GetSprite()->rect();
    LockSize(sizeLockType, rect.width, rect.height);
}

void ImageControlBase::AdjustOtherInfoLast() {
    if (Image* img = image()) img->SetRaycastTarget(!objName.empty() && mouseEvent);
    // The pass may have changed the size across the repeat, which sets the tile scale.
    if (RepeatImage* repeat = Object()->GetComponent<RepeatImage>())
        repeat->SetShowNumber(repeat->showNumber);
}

void ImageControlBase::ClearUI() {
    // An element that has shown no cached sprite keeps its designer's picture.
    if (isSpriteObtainedByLoading) SetImageName("");
    ImageBase::ClearUI();
}

void ImageControlBase::ClearModId() {
    TezUIBase::ClearModId();
    if (!tmpCor.IsRunning()) return;
    // Applies the waiting name now rather than next frame; the routine is stopped first so that it
    // cannot apply it a second time.
    tmpCor.Stop();
    tmpCor = {};
    ApplyName();
}

void ImageControlBase::Awake() {
    TezUIBase::Awake();
    if (ImageName.empty()) return;
    Image* img = image();
    if (alphaHitTest && img != nullptr) img->SetAlphaHitTestMinimumThreshold(0.5f);
    // A replacement resource for the designer's sprite is loaded through the asset service.
    if (img != nullptr && img->GetSprite() != nullptr && !LaunchManagerVal::RepResPath.empty() &&
        ResManager::ResExists(LaunchManagerVal::RepResPath + ImageName, AssetType::Sprite)) {
        // A template may store nowImageName equal to ImageName, and UpdateImage would then skip
        // the load; clearing it makes the names differ.
        nowImageName.clear();
    }
    SetImageName(ImageName);
}

void ImageControlBase::OnDestroy() {
    netCor.Stop();
    // Comes before DestroySprite, so that shown_ no longer points to a remote picture when cached
    // uses are handed back.
    DisNetSprite();
    DestroySprite();
    tmpCor.Stop();
    tmpCor = {};
    ImageBase::OnDestroy();
}

}  // namespace tez
