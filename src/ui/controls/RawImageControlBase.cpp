/*
 * Shows one texture at a time on a raw image, whether loaded by name, handed in by code or drawn
 * by a camera. A name set through SetImageName waits one frame, then Apply loads it and ShowLoaded
 * puts it on the graphic; the three sources all end in SetTexture. loaded_ holds the asset to give
 * back, renderTexture the camera's target, and nearLoadImageName tells a late load whether it is
 * still wanted. Load callbacks check a life token before touching the element. A separate buffer,
 * keyed by path, keeps preloaded textures.
 */
#include "ui/controls/RawImageControlBase.h"

#include <algorithm>
#include <utility>

#include "app/ResManager.h"
#include "core/Logger.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::AssetType;
using platform::RawImage;

RawImage* RawImageControlBase::rawImage() const {
    return Object() != nullptr ? Object()->GetComponentInChildren<RawImage>(true) : nullptr;
}

void RawImageControlBase::CancelPending() {
    tmpCor.Stop();
    tmpCor = {};
}

// Names set within one frame collapse into the last: "a" then "b" loads only "b", because the
// waiting routine reads tmpImageName when it wakes. Going back to the current name cancels the
// waiting change.
void RawImageControlBase::SetImageName(const std::string& name) {
    if (name == nearLoadImageName) {
        CancelPending();
        return;
    }
    tmpImageName = name;
    if (name == kNoRef) {
        CancelPending();
        nearLoadImageName = kNoRef;
        return;
    }
    if (!tmpCor.IsRunning()) tmpCor = UIClass::StartRoutine(ApplyIE(life_, this));
}

platform::Routine RawImageControlBase::ApplyIE(std::weak_ptr<int> life, RawImageControlBase* self) {
    co_await platform::NextFrame();
    // self may be dangling after the wait, so the token is tested before any member is used.
    if (life.expired()) co_return;
    // This very routine is still running, so its handle is detached rather than stopped.
    self->tmpCor.Detach();
    self->tmpCor = {};
    self->Apply();
}

void RawImageControlBase::Apply() {
    tmpCor = {};
    if (isDestroy || Object() == nullptr || Object()->IsDestroyed()) return;
    // The graphic turns transparent while the load runs; SetTexture brings the alpha back once a
    // picture arrives.
    SetAlpha(rawImage(), 0);
    if (tmpImageName.empty()) {
        SetTexture(nullptr);
        nearLoadImageName = tmpImageName;
        return;
    }
    nearLoadImageName = tmpImageName;
    // The request keeps its own copy of the name, to be compared with the current one when the
    // load ends.
    const std::string name = nearLoadImageName;
    ResManager::LoadAssetAsync(
        name, AssetType::Texture,
        [life = std::weak_ptr<int>(life_), this, name](const ResManager::Asset& asset) {
            // This test has to come first, since with the token expired no member may be touched;
            // the asset still has to go back.
            if (life.expired()) {
                if (asset != nullptr) ResManager::Release(asset);
                return;
            }
            // Emptying the graphic first makes the SetTexture in ShowLoaded count as going from
            // empty to a picture, the one case that restores the alpha.
            SetTexture(nullptr);
            if (name != nearLoadImageName || isDestroy) {
                if (asset != nullptr) ResManager::Release(asset);
                if (!isDestroy) Apply();
                return;
            }
            if (asset == nullptr) return;
            beCodeLoad = true;
            ShowLoaded(asset);
        },
        true);
}

void RawImageControlBase::ShowLoaded(const std::shared_ptr<platform::AssetObject>& asset) {
    const auto picture = platform::AssetAs<platform::TextureAsset>(asset);
    // An asset that is no texture shows nothing, and goes back at once.
    if (picture == nullptr) {
        ResManager::Release(asset);
        SetTexture(nullptr);
        return;
    }
    SetTexture(picture->texture);
    // Set only after SetTexture, whose DestroyTexture must still see the previous asset to release
    // it.
    loaded_ = picture;
    isSpriteObtainedByLoading = true;
}

// A null texture also disables the graphic. Alpha changes only when an empty graphic receives a
// picture: it fades in if alphaIn is set and the graphic is active, else it jumps to defAlpha.
// Replacing one picture directly by another leaves the alpha alone.
void RawImageControlBase::SetTexture(std::shared_ptr<platform::Texture> texture) {
    RawImage* raw = rawImage();
    const bool wasEmpty = raw == nullptr || raw->GetTexture() == nullptr;
    DestroyTexture();
    if (raw != nullptr) {
        raw->SetTexture(texture);
        raw->SetEnabled(texture != nullptr);
    }
    AdjustInfo(true);
    if (raw == nullptr || !wasEmpty || texture == nullptr) return;
    if (alphaIn && raw->IsActiveAndEnabled()) {
        StartAlphaIn(raw);
    } else {
        SetAlpha(raw, defAlpha);
    }
}

// Gives the loaded asset back, but not while the graphic shows some other texture.
void RawImageControlBase::DestroyTexture() {
    if (loaded_ == nullptr) return;
    // While the object is being destroyed its graphic is no longer found; the texture still goes.
    RawImage* raw = rawImage();
    if (raw != nullptr && raw->GetTexture() != loaded_->texture) return;
    ResManager::Release(std::static_pointer_cast<platform::AssetObject>(loaded_));
    loaded_ = nullptr;
    if (raw != nullptr) raw->SetTexture(nullptr);
}

void RawImageControlBase::SetBeCodeLoad() {
    beCodeLoad = true;
    nearLoadImageName = kBeCodeLoad;
    CancelPending();
}

void RawImageControlBase::SetRawImageTexture(std::shared_ptr<platform::Texture> texture) {
    // The name goes first, cancelling a waiting change that would otherwise replace this texture a
    // frame later.
    SetImageName(kNoRef);
    SetTexture(std::move(texture));
}

// The target takes the element's size times the scales: 200 by 100 at 0.5 gives 100 by 50. An
// earlier target is cleared first, so its camera no longer draws into it.
void RawImageControlBase::RanderToRawImage(platform::Camera* camera, float scaleX, float scaleY) {
    ClearRender(true);
    renderCamera = camera;
    // The weak handle lets ClearRender find out whether the camera's object still exists before it
    // uses the raw pointer.
    renderCameraObject_ = camera != nullptr && camera->Object() != nullptr
                              ? camera->Object()->Handle()
                              : std::weak_ptr<platform::SceneObject>{};
    SetImageName(kNoRef);
    const platform::Rect rect = GetRectTransform().GetRect();
    // An element not laid out yet still gets a target the camera can draw into.
    const int w = std::max(1, static_cast<int>(rect.width * scaleX));
    const int h = std::max(1, static_cast<int>(rect.height * scaleY));
    renderTexture = platform::RenderTarget::Create(w, h, 24);
    // The name marks the owner: a copied element has another instance id, by which ClearRender
    // recognises a target that is not its own.
    renderTexture->SetName(std::to_string(InstanceId()));
    if (camera != nullptr) camera->SetTargetTexture(renderTexture);
    SetTexture(renderTexture);
}

void RawImageControlBase::ClearRender(bool force) {
    if (renderTexture == nullptr) return;
    if (!force && renderTexture->name() != std::to_string(InstanceId())) {
        // Taken over with a copied object: the target is the original's.
        SetTexture(nullptr);
        return;
    }
    const auto cameraObject = renderCameraObject_.lock();
    // A camera that has meanwhile been given another target keeps it.
    if (renderCamera != nullptr && cameraObject != nullptr && !cameraObject->IsDestroyed() &&
        renderCamera->targetTexture() == renderTexture) {
        renderCamera->SetTargetTexture(nullptr);
    }
    renderCamera = nullptr;
    renderCameraObject_.reset();
    // The graphic lets go of the target before it is released, unless it already shows something
    // else.
    if (RawImage* raw = rawImage(); raw != nullptr && raw->GetTexture() == renderTexture) SetTexture(nullptr);
    renderTexture->Release();
    renderTexture = nullptr;
}

void RawImageControlBase::ShowTextureGUID() {
    Logger::Warning("textureGUID: " + textureGUID);
}

void RawImageControlBase::SelfAdaption() {
    const RawImage* raw = rawImage();
    if (raw == nullptr || raw->GetTexture() == nullptr) return;
    SizeToPixels(raw->GetTexture()->width(), raw->GetTexture()->height());
}

void RawImageControlBase::CorrInfo() {
    if (sizeLockType == LockType::free) return;
    const RawImage* raw = rawImage();
    if (raw == nullptr || raw->GetTexture() == nullptr) return;
    LockSize(sizeLockType, static_cast<float>(raw->GetTexture()->width()),
             static_cast<float>(raw->GetTexture()->height()));
}

void RawImageControlBase::AdjustOtherInfoLast() {
    // Takes pointer hits only when the element has an object name and mouse events are on.
    if (RawImage* raw = rawImage()) raw->SetRaycastTarget(!objName.empty() && mouseEvent);
}

void RawImageControlBase::ClearUI() {
    ClearRender(false);
    if (isSpriteObtainedByLoading) SetImageName("");
    ImageBase::ClearUI();
}

// A change still waiting for its frame is applied now; cancelling the routine first keeps it from
// being applied twice.
void RawImageControlBase::ClearModId() {
    TezUIBase::ClearModId();
    if (!tmpCor.IsRunning()) return;
    CancelPending();
    Apply();
}

void RawImageControlBase::OnDestroy() {
    ClearRender(false);
    DestroyTexture();
    CancelPending();
    ImageBase::OnDestroy();
}

// The null entry is stored before the load starts, so a second request for the same path is
// refused even while the first is running.
void RawImageControlBase::SetTextureBuff(const std::string& path) {
    if (textureBuff.contains(path)) {
        Logger::Error("RawimageControl.SetTextureBuff 不要重复设置缓存：" + path);
        return;
    }
    textureBuff.emplace(path, nullptr);
    ResManager::LoadAssetAsync(
        path, AssetType::Texture,
        [path](const ResManager::Asset& asset) {
            const auto picture = platform::AssetAs<platform::TextureAsset>(asset);
            const auto it = textureBuff.find(path);
            if (picture == nullptr) {
                Logger::Error("RawimageControl.SetTextureBuff 加载失败：" + path);
                if (asset != nullptr) ResManager::Release(asset);
                return;
            }
            if (it == textureBuff.end() || it->second != nullptr) {
                ResManager::Release(asset);  // the buffer was emptied meanwhile
                return;
            }
            it->second = picture;
        },
        true);
}

// -1 means the path was never requested or has been dropped, 0 that it has an entry without a
// texture yet, 1 that the texture is ready.
int RawImageControlBase::CaseTextureBuff(const std::string& path) {
    const auto it = textureBuff.find(path);
    if (it == textureBuff.end()) return -1;
    return it->second != nullptr ? 1 : 0;
}

std::shared_ptr<platform::Texture2D> RawImageControlBase::GetTextureBuff(const std::string& path) {
    const auto it = textureBuff.find(path);
    return it != textureBuff.end() && it->second != nullptr ? it->second->texture : nullptr;
}

// Only a ready texture can be dropped; a path in state 0 is logged and keeps its entry. Uses are
// not counted, so one call removes the texture from the buffer for everyone.
void RawImageControlBase::DisTextureBuff(const std::string& path) {
    const int state = CaseTextureBuff(path);
    if (state != 1) {
        Logger::Error("RawimageControl.DisTextureBuff 失败：" + path +
                      ", CaseTextureBuff: " + std::to_string(state));
        return;
    }
    ResManager::Release(std::static_pointer_cast<platform::AssetObject>(textureBuff.at(path)));
    textureBuff.erase(path);
}

}  // namespace tez
