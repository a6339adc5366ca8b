// The raw-texture element: a whole texture by catalogue address (applied on the next frame, the
// last request of a frame winning, a late texture released at once), a texture set by code, or
// what a camera renders into a render target named after the element. Also a process-wide
// buffer of textures by address. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RawImage.h"
#include "ui/controls/ImageBase.h"

namespace tez {

class RawImageControlBase : public ImageBase {
  public:
    static constexpr const char* kNoRef = "noRef";
    static constexpr const char* kBeCodeLoad = "beCodeLoad";

    LockType sizeLockType = LockType::free;
    bool isSpriteObtainedByLoading = false;
    float defAlpha = 1;
    bool alphaIn = true;
    // The template texture's identity first, then what the editor wrote; the last part is its key.
    std::string textureGUID;
    bool editorShow = true;
    bool nowEditorShow = true;
    // The name last requested by code, or "noRef" / "beCodeLoad".
    std::string nearLoadImageName;
    std::string tmpImageName;
    platform::RoutineHandle tmpCor;
    // A texture was set by code: the template texture must not replace it.
    bool beCodeLoad = false;
    std::shared_ptr<platform::RenderTarget> renderTexture;
    platform::Camera* renderCamera = nullptr;

    // Address to texture; an entry without one is a load under way (or one that failed).
    static inline ProgramState<std::unordered_map<std::string, std::shared_ptr<platform::TextureAsset>>>
        textureBuff{"RawImageControlBase.textureBuff"};

    // The first raw-texture graphic on the element or below it; may be null.
    platform::RawImage* rawImage() const;

    void SetImageName(const std::string& name) override;
    std::string GetImageName() override { return nearLoadImageName; }
    virtual void UpdateImage() {}
    // Shows the texture (none for null), releasing the one the element loaded before.
    void SetTexture(std::shared_ptr<platform::Texture> texture);
    void DestroyTexture();
    void SetDefAlpha(float alpha) { defAlpha = alpha; }
    void SetBeCodeLoad();
    void SetRawImageTexture(std::shared_ptr<platform::Texture> texture);
    // What the camera renders, at the element's size times the scales (at least 1 pixel).
    void RanderToRawImage(platform::Camera* camera, float scaleX, float scaleY);
    void RanderToRawImage(platform::Camera* camera, float scale) { RanderToRawImage(camera, scale, scale); }
    void ClearRender(bool force);
    void ShowTextureGUID();
    void SelfAdaption() override;

    static void SetTextureBuff(const std::string& path);
    // -1 no entry, 0 loading, 1 there.
    static int CaseTextureBuff(const std::string& path);
    static std::shared_ptr<platform::Texture2D> GetTextureBuff(const std::string& path);
    static void DisTextureBuff(const std::string& path);

    void CorrInfo() override;
    void AdjustOtherInfo() override { UpdateImage(); }
    void AdjustOtherInfoLast() override;
    void ClearUI() override;
    void ClearModId() override;

  protected:
    void OnDestroy() override;
    // Shows a texture the element loaded, which it releases when it shows another.
    void ShowLoaded(const std::shared_ptr<platform::AssetObject>& asset);

  private:
    static platform::Routine ApplyIE(std::weak_ptr<int> life, RawImageControlBase* self);
    void CancelPending();
    void Apply();
    std::shared_ptr<platform::TextureAsset> loaded_;
    std::weak_ptr<platform::SceneObject> renderCameraObject_;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        TezUIBase::BindJsonFields(t);
        t.Field("sizeLockType", &RawImageControlBase::sizeLockType)
            .Field("defAlpha", &RawImageControlBase::defAlpha)
            .Field("alphaIn", &RawImageControlBase::alphaIn)
            .Field("editorShow", &RawImageControlBase::editorShow);
    }
};

}  // namespace tez
