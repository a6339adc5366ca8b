// Renders the 3D camera of its object into an off-screen target of `renderScale` times the
// screen size, copies that to the screen and then renders the UI camera once by hand, so the UI
// lies on top at full resolution. The blurred backdrop also asks whether the main camera carries
// one (it then shows its snapshot at half alpha). Main thread only.
#pragma once

#include <memory>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class AdvancedRenderScaler : public platform::Component {
  public:
    // Resolution factor of the 3D view.
    static inline ProgramState<float> renderScale{"AdvancedRenderScaler.renderScale", 1.0f};

    const std::shared_ptr<platform::RenderTarget>& renderTarget() const { return _rt; }
    const std::shared_ptr<platform::Material>& blitMaterial() const { return _blitMaterial; }

    void Update() override;

    // The scale is one for all, not a field of the component.
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The target for the present screen size, made anew when the size changed (or first).
    void MakeResources();
    void ReleaseTarget();
    void AfterRender(platform::RenderTarget& frame, platform::RenderTarget* destination);
    platform::Camera* UiCamera() const;

    platform::Camera* _mainCam = nullptr;
    std::shared_ptr<platform::RenderTarget> _rt;
    int _lastScreenWidth = -1;
    int _lastScreenHeight = -1;
    std::shared_ptr<platform::Material> _blitMaterial;
    // The UI camera disabled here, by its object, so a camera destroyed first is not touched.
    std::weak_ptr<platform::SceneObject> uiCameraObject_;
    platform::Hook preRender_;
    platform::Hook postRender_;
};

}  // namespace tez
