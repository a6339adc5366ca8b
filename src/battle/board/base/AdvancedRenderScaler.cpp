/*
 * Draws the 3D camera into a scaled target and puts the result on the screen beneath the UI. Awake
 * takes over the UI camera and hooks the main camera; Update makes the target when the screen size
 * changes. In each render the first hook points the camera at the target, and the second copies it
 * to the screen, detaches it and renders the UI camera. OnDestroy undoes all this, hooks first.
 */
#include "battle/board/base/AdvancedRenderScaler.h"

#include <algorithm>
#include <string>

#include "platform/frame/EngineLog.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Camera;
using platform::RenderTarget;

void AdvancedRenderScaler::Awake() {
    _mainCam = Object()->GetComponent<Camera>();
    // A scaler on the UI camera itself must not disable it, nor render it again from its own
    // post-render hook; uiCameraObject_ then stays empty.
    if (Camera* ui = UIClass::camera(); ui != nullptr && ui != _mainCam) {
        uiCameraObject_ = ui->Object()->Handle();
        // Rendered by hand after the copy to the screen.
        ui->SetEnabled(false);
    }
    if (auto shader = platform::Shader::Find(platform::GameShaders::kUnlitTexture)) {
        _blitMaterial = std::make_shared<platform::Material>(std::move(shader));
    } else {
        platform::EngineLog::LogError("AdvancedRenderScaler: no shader \"" +
                                      std::string(platform::GameShaders::kUnlitTexture) + "\"");
    }
    if (_mainCam == nullptr) return;
    preRender_ = _mainCam->AddPreRenderHook([this] {
        // Until the first Update has made a target, the camera keeps its own destination.
        if (_rt != nullptr) _mainCam->SetTargetTexture(_rt);
    });
    postRender_ = _mainCam->AddPostRenderHook(
        [this](RenderTarget& frame, RenderTarget* destination) { AfterRender(frame, destination); });
}

Camera* AdvancedRenderScaler::UiCamera() const {
    const auto object = uiCameraObject_.lock();
    // The object can be marked destroyed while another handle still keeps it alive, so a
    // successful lock is not enough.
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    return object->GetComponent<Camera>();
}

void AdvancedRenderScaler::Update() {
    // The remembered size starts at -1 x -1, so the first Update makes a target even on a 0 x 0
    // screen. A changed renderScale alone does not trigger this.
    if (platform::Screen::width() != _lastScreenWidth || platform::Screen::height() != _lastScreenHeight)
        MakeResources();
}

void AdvancedRenderScaler::MakeResources() {
    ReleaseTarget();
    const int width = platform::Screen::width(), height = platform::Screen::height();
    // Never a target of no pixels: a screen of 0 (or a tiny scale) still gets one.
    _rt = RenderTarget::Create(std::max(1, static_cast<int>(renderScale * static_cast<float>(width))),
                               std::max(1, static_cast<int>(renderScale * static_cast<float>(height))), 24);
    _rt->SetName("AdvancedRenderScaler");
    _rt->SetFilterMode(platform::FilterMode::Bilinear);
    _lastScreenWidth = width;
    _lastScreenHeight = height;
}

void AdvancedRenderScaler::ReleaseTarget() {
    if (_rt == nullptr) return;
    // Detaches only our own target; one that other code has set on the camera stays.
    if (_mainCam != nullptr && _mainCam->targetTexture() == _rt) _mainCam->SetTargetTexture(nullptr);
    // Released explicitly because others may still hold the pointer from renderTarget().
    _rt->Release();
    _rt.reset();
}

void AdvancedRenderScaler::AfterRender(RenderTarget& frame, RenderTarget* destination) {
    // Renders that went to some other destination are left alone.
    if (_rt == nullptr || destination != _rt.get()) return;
    RenderTarget::Blit(frame, *_rt);
    _mainCam->SetTargetTexture(nullptr);
    if (_blitMaterial != nullptr) RenderTarget::BlitToScreen(*_rt, *_blitMaterial);
    // Must follow the copy to the screen, which would otherwise cover the UI.
    if (Camera* ui = UiCamera()) ui->Render();
}

void AdvancedRenderScaler::OnDestroy() {
    // Both hooks capture this, so they go before the state they use.
    preRender_.Reset();
    postRender_.Reset();
    // Needs uiCameraObject_, hence before its reset.
    if (Camera* ui = UiCamera()) ui->SetEnabled(true);
    uiCameraObject_.reset();
    ReleaseTarget();
    _blitMaterial.reset();
}

}  // namespace tez
