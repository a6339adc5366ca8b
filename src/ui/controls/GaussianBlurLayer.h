// A one-shot blurred snapshot of the screen as a backdrop: when enabled it captures once,
// through its camera's post-render hook or, with captureAtEndOfFrame, by reading the screen at
// the end of the frame; down-samples and blurs the picture into a temporary target that the raw
// image in its children shows, disables its camera and itself. Enabling it again drops the old
// snapshot and captures a new one. Main thread only.
#pragma once

#include <memory>

#include "platform/frame/HookList.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {
class Camera;
class Material;
class RawImage;
class RenderTarget;
class Texture;
}  // namespace tez::platform

namespace tez {

class GaussianBlurLayer : public platform::Component {
  public:
    static constexpr const char* kBlurMaterial = "Material/UI/UI_GaussianBlurLayer";

    platform::RawImage* rImg = nullptr;
    bool captureAtEndOfFrame = false;
    int DownSampleNum = 2;
    float BlurSpreadSize = 3;
    int BlurIterations = 3;
    platform::Camera* m_camera = nullptr;
    std::shared_ptr<platform::RenderTarget> m_rt;
    platform::Color m_color = platform::Color::White();

    // Starts the end-of-frame capture on this object.
    void StartEndOfFrameCapture();
    void Cleanup();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("captureAtEndOfFrame", &GaussianBlurLayer::captureAtEndOfFrame)
            .Field("DownSampleNum", &GaussianBlurLayer::DownSampleNum)
            .Field("BlurSpreadSize", &GaussianBlurLayer::BlurSpreadSize)
            .Field("BlurIterations", &GaussianBlurLayer::BlurIterations);
    }
    void Blit(const platform::Texture& source);
    // The blur material, a hidden copy made on first use; null when it does not load.
    const std::shared_ptr<platform::Material>& material();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnPostRender(platform::RenderTarget& source, platform::RenderTarget* destination);
    static platform::Routine EndOfFrameCaptureIE(std::weak_ptr<GaussianBlurLayer*> self);
    bool SkipsCapture() const;

    std::shared_ptr<platform::Material> m_mat;
    platform::Hook postRender_;
    platform::RoutineHandle captureCor_;
    std::shared_ptr<GaussianBlurLayer*> self_ = std::make_shared<GaussianBlurLayer*>(this);
};

}  // namespace tez
