// A canvas: the root of a tree of UI elements drawn together, or a nested canvas inside one that
// may draw in an order of its own. Adding a canvas gives its object a rect transform
// (RectTransform::Of). A root canvas in a screen mode is laid over the screen: its rectangle takes
// the screen's size (through its camera in camera mode) when it is enabled, when its mode or
// camera changes and at every canvas update (CanvasUpdate.h), so a new screen size is seen by the
// next frame. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything; world units are screen pixels from the bottom-left
    ScreenSpaceCamera,   // drawn by its camera on a plane in front of it (as an overlay without one)
    WorldSpace,          // placed in the world like any object; not laid over the screen
};

class Canvas : public Component {
  public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera of camera mode; null once its object or the camera itself is gone.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    // How far in front of its camera the canvas lies, in camera mode.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    // A nested canvas draws in its own order only with override sorting; root canvases always do.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // An unknown name logs a warning and puts the canvas on "Default".
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string_view name);
    // The layer's place in draw order (SortingLayers.h).
    int SortingLayerValue() const;

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The order and layer it draws with: its own when it is a root or overrides, else those of
    // the nearest canvas above it.
    int EffectiveSortingOrder() const;
    int EffectiveSortingLayerValue() const;
    // The camera it is drawn through: null for an overlay (and for camera mode without a camera).
    Camera* DrawingCamera() const;

    // The canvases that draw in an order of their own (roots, and nested ones that override),
    // active and enabled, first drawn first: world and camera canvases, then overlays, each by
    // layer, then order, then scene order.
    static std::vector<Canvas*> InDrawOrder();
    // Runs the canvas update now, outside the frame (CanvasUpdate::Run).
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    friend class CanvasUpdate;
    // Lays a root screen canvas over the screen; nothing for others.
    void FitToScreen();
    const Canvas* SortingCanvas() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::weak_ptr<SceneObject> cameraObject_;
    int cameraId_ = 0;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_{"Default"};

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("renderMode", &Canvas::renderMode_)
            .Field("planeDistance", &Canvas::planeDistance_)
            .Field("overrideSorting", &Canvas::overrideSorting_)
            .Field("sortingOrder", &Canvas::sortingOrder_);
    }
};

}  // namespace tez::platform
