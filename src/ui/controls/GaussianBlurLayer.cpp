/*
 * Takes one picture, either the camera's post-render source or the screen read at the end of the
 * frame, and turns it into a blurred texture on a raw image. Both routes end in Blit, which leaves
 * its result in m_rt and disables the component. A non-null m_rt therefore means the snapshot is
 * already taken, and neither route captures again until Cleanup has released it. OnEnable runs
 * Cleanup first for that reason.
 */
#include "ui/controls/GaussianBlurLayer.h"

#include <algorithm>

#include "battle/board/base/AdvancedRenderScaler.h"
#include "core/Logger.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/scene/Camera.h"
#include "platform/ui/RawImage.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

using platform::RenderTarget;
using platform::TextureFormat;

void GaussianBlurLayer::Awake() {
    rImg = Object()->GetComponentInChildren<platform::RawImage>(true);
    m_camera = Object()->GetComponent<platform::Camera>();
    m_color = platform::Color::White();
    if (m_camera != nullptr) {
        // The hook captures a weak reference to the self_ cell instead of a bare this, so a call
        // that comes after OnDestroy has reset self_ finds nothing and returns.
        std::weak_ptr<GaussianBlurLayer*> self = self_;
        postRender_ = m_camera->AddPostRenderHook([self](RenderTarget& source, RenderTarget* destination) {
            if (auto s = self.lock()) (*s)->OnPostRender(source, destination);
        });
    }
}

void GaussianBlurLayer::OnEnable() {
    if (m_camera == nullptr) return;
    if (auto* ui = Object()->GetComponent<TezUIBase>()) {
        ui->adjustInfoPause = true;
        ui->StopDelayCor();
    }
    // Must come before the capture starts, since a snapshot left in m_rt would stop either route.
    // It also turns the camera on, which the end-of-frame route then turns off again.
    Cleanup();
    if (captureAtEndOfFrame) StartEndOfFrameCapture();
}

void GaussianBlurLayer::OnDestroy() {
    Cleanup();
    postRender_ = {};
    captureCor_.Stop();
    self_.reset();
}

bool GaussianBlurLayer::SkipsCapture() const {
    return (!Object()->ActiveInHierarchy() && Enabled()) || m_camera == nullptr || m_rt != nullptr;
}

void GaussianBlurLayer::OnPostRender(RenderTarget& source, RenderTarget* destination) {
    // As the engine's image hook: only for an enabled script.
    if (!Enabled() || SkipsCapture()) return;
    // The destination gets the source unblurred; the blurred picture goes only to m_rt.
    if (destination != nullptr) RenderTarget::Blit(source, *destination);
    Blit(source);
    m_camera->SetEnabled(false);
}

void GaussianBlurLayer::StartEndOfFrameCapture() {
    captureCor_ = platform::RoutineHost::OnObject(Object()).Start(EndOfFrameCaptureIE(self_));
}

// Static, with a weak reference, because the layer may be destroyed during the wait. The first
// lock ends with its if statement, so nothing is held across co_await, and the state is checked
// afresh afterwards.
platform::Routine GaussianBlurLayer::EndOfFrameCaptureIE(std::weak_ptr<GaussianBlurLayer*> self) {
    if (auto s = self.lock(); s != nullptr && (*s)->m_camera != nullptr) (*s)->m_camera->SetEnabled(false);
    co_await platform::EndOfFrame();
    auto s = self.lock();
    if (s == nullptr) co_return;
    GaussianBlurLayer& layer = **s;
    if ((!layer.Object()->ActiveInHierarchy() && layer.Enabled()) || layer.m_rt != nullptr) co_return;
    std::shared_ptr<platform::Texture2D> screen =
        platform::ScreenCapture::Capture(TextureFormat::RGBA32, false);
    layer.Blit(*screen);
}

const std::shared_ptr<platform::Material>& GaussianBlurLayer::material() {
    if (m_mat == nullptr) {
        auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(kBlurMaterial,
                                                                               platform::AssetType::Material);
        if (asset != nullptr && asset->material != nullptr) {
            // Blit writes shader values into the material, so the layer works on its own copy and
            // leaves the loaded asset alone. If loading fails, m_mat stays null and the next call
            // tries again.
            m_mat = platform::Material::Copy(*asset->material);
            m_mat->SetHidden(true);
            m_mat->SetDontSave(true);
        }
    }
    return m_mat;
}

void GaussianBlurLayer::Blit(const platform::Texture& source) {
    // The clamp keeps 1 << shift within a positive int. With the default of 2, s is 0.25 and an
    // 800 by 600 source becomes 200 by 150.
    const int shift = std::clamp(DownSampleNum, 0, 30);
    const float s = 1.0f / static_cast<float>(1 << shift);
    const std::shared_ptr<platform::Material>& mat = material();
    if (mat != nullptr) mat->SetFloat("_DownSampleValue", s * BlurSpreadSize);
    // A snapshot smaller than one pixel is one pixel.
    const int w = std::max(1, source.width() >> shift);
    const int h = std::max(1, source.height() >> shift);
    // The first supported format wins, in the order tested here; RGBA32 is the last resort and is
    // taken without a check.
    TextureFormat format = TextureFormat::RGB111110Float;
    if (!RenderTarget::SupportsFormat(format)) {
        if (RenderTarget::SupportsFormat(TextureFormat::RGB565)) {
            format = TextureFormat::RGB565;
            Logger::Warning("gaussianBlur use RGB565");
        } else if (RenderTarget::SupportsFormat(TextureFormat::RGBA64)) {
            format = TextureFormat::RGBA64;
            Logger::Warning("gaussianBlur use RGBAUShort");
        } else {
            format = TextureFormat::RGBA32;
            Logger::Warning("gaussianBlur use Default");
        }
    }
    // Overwrites m_rt without releasing it, so a caller must make sure it is null first, as both
    // capture routes do.
    m_rt = RenderTarget::GetTemporary(w, h, 0, format);
    m_rt->SetFilterMode(platform::FilterMode::Bilinear);
    // Without iterations or a material the picture is only scaled down by a plain copy.
    if (BlurIterations < 1 || mat == nullptr) {
        RenderTarget::Blit(source, *m_rt);
    } else {
        RenderTarget::Blit(source, *m_rt, *mat, 0);
        for (int i = 0; i < BlurIterations; ++i) {
            // The spread grows by one with each iteration: with the defaults the base is 0.25 * 3
            // = 0.75, so the three iterations use 0.75, 1.75 and 2.75.
            mat->SetFloat("_DownSampleValue", s * BlurSpreadSize + static_cast<float>(i));
            for (int pass : {1, 2}) {
                // The next target is taken before the last goes back, so the two never coincide.
                std::shared_ptr<RenderTarget> next = RenderTarget::GetTemporary(w, h, 0, format);
                next->SetFilterMode(platform::FilterMode::Bilinear);
                RenderTarget::Blit(*m_rt, *next, *mat, pass);
                RenderTarget::ReleaseTemporary(m_rt);
                m_rt = std::move(next);
            }
        }
    }
    if (rImg != nullptr) {
        rImg->SetTexture(m_rt);
        platform::Camera* main = platform::Camera::main();
        const bool scaled =
            main != nullptr && main->Object()->GetComponent<AdvancedRenderScaler>() != nullptr;
        platform::Color c = m_color;
        // Replaces the alpha of m_color, whose other channels are kept.
        c.a = scaled ? 0.5f : 1.0f;
        rImg->SetColor(c);
    }
    SetEnabled(false);
}

// Also works before the first capture, when m_rt is null. The image is hidden through its alpha,
// and the next Blit makes it visible again by setting the whole colour from m_color.
void GaussianBlurLayer::Cleanup() {
    m_mat.reset();
    if (m_rt != nullptr) {
        RenderTarget::ReleaseTemporary(m_rt);
        m_rt.reset();
        if (rImg != nullptr) rImg->SetTexture(nullptr);
    }
    if (rImg != nullptr) {
        platform::Color c = rImg->GetColor();
        c.a = 0;
        rImg->SetColor(c);
    }
    if (m_camera != nullptr) m_camera->SetEnabled(true);
}

}  // namespace tez
