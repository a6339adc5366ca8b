/*
 * Fits root canvases to the screen or to their camera's view, and works out the order in which
 * canvases are drawn. Enabling a canvas or changing its mode, camera or plane distance ends in
 * FitToScreen, which chooses size, position and scale and hands them to PlaceInWorld. Whether a
 * canvas is a root is found afresh through CanvasAbove at each question and not stored, so a
 * canvas disabled higher up counts at once. Sorting uses the same walk: a nested canvas takes
 * order and layer from the canvas that SortingCanvas finds.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/EngineLog.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasUpdate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"

namespace tez::platform {

namespace {
constexpr float kDegToRad = 0.017453292f;

// The enabled canvas on the nearest ancestor of the object; null when there is none.
Canvas* CanvasAbove(const SceneObject* object) {
    // The walk starts at the parent, so a canvas on the object itself never counts as being above
    // it.
    for (const SceneObject* o = object->Parent(); o != nullptr; o = o->Parent()) {
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) return c;
    }
    return nullptr;
}

// World placement with a uniform world scale, under whatever parent the object has.
void PlaceInWorld(RectTransform& rect, Vector3 position, Quaternion rotation, float scale) {
    rect.SetPosition(position);
    rect.SetRotation(rotation);
    // The wanted world scale is divided by the parent's on each axis: 0.5 under a parent scaled by
    // 2 becomes a local 0.25.
    const Transform* parent = rect.Parent();
    const Vector3 p = parent != nullptr ? parent->LossyScale() : Vector3{1, 1, 1};
    // An axis the parent scales to 0 keeps scale 1: nothing can be seen on it anyway.
    rect.SetLocalScale({p.x == 0 ? 1 : scale / p.x, p.y == 0 ? 1 : scale / p.y, p.z == 0 ? 1 : scale / p.z});
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Of(*Object());
}

void Canvas::OnEnable() {
    FitToScreen();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

// The camera is kept as a weak handle to its object plus an instance id, not as a pointer that
// could dangle. A destroyed object may still be held by someone else, hence the second test; the
// id then picks the right camera among several on the object.
Camera* Canvas::WorldCamera() const {
    const std::shared_ptr<SceneObject> object = cameraObject_.lock();
    if (!object || object->IsDestroyed()) return nullptr;
    for (Camera* c : object->GetComponents<Camera>())
        if (c->InstanceId() == cameraId_) return c;
    return nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) {
    cameraObject_ = camera != nullptr && camera->Object() != nullptr ? camera->Object()->Handle()
                                                                     : std::weak_ptr<SceneObject>{};
    cameraId_ = camera != nullptr ? camera->InstanceId() : 0;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    // NaN or infinity would pass into the canvas's position, so the old distance is kept.
    if (!std::isfinite(distance)) return;
    planeDistance_ = distance;
    FitToScreen();
}

void Canvas::SetSortingLayerName(std::string_view name) {
    // This asks whether the name has a value at all; a layer whose value is 0 passes.
    if (!SortingLayers::Value(name)) {
        EngineLog::LogWarning("Canvas " + (Object() != nullptr ? Object()->Name() : std::string()) +
                              ": no sorting layer named " + std::string(name) + ", drawn on Default");
        sortingLayerName_ = SortingLayers::kDefault;
        return;
    }
    sortingLayerName_ = name;
}

// The name is looked up on each call, so no stored number can go stale.
int Canvas::SortingLayerValue() const {
    // A layer is never removed, but a reset for tests may drop one that was added.
    return SortingLayers::Value(sortingLayerName_).value_or(0);
}

bool Canvas::IsRootCanvas() const {
    return Object() == nullptr || CanvasAbove(Object()) == nullptr;
}

// Each step moves strictly upward, so the loop ends at the topmost enabled canvas, which may be
// this one.
Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->Object() != nullptr ? CanvasAbove(root->Object()) : nullptr) root = above;
    return root;
}

// Climbs past each canvas that does not override, until one does or no canvas is left above. With
// order 99 under a canvas that overrides with order 3, a canvas that does not override draws with
// 3.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        const Canvas* above = c->Object() != nullptr ? CanvasAbove(c->Object()) : nullptr;
        if (above == nullptr) break;
        c = above;
    }
    return c;
}

int Canvas::EffectiveSortingOrder() const {
    return SortingCanvas()->sortingOrder_;
}

int Canvas::EffectiveSortingLayerValue() const {
    return SortingCanvas()->SortingLayerValue();
}

// The root's mode and camera decide; those set on a nested canvas are ignored. The cast is there
// because RootCanvas is not const, and the root is only read.
Camera* Canvas::DrawingCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->WorldCamera();
}

void Canvas::FitToScreen() {
    if (Object() == nullptr || !IsActiveAndEnabled() || !IsRootCanvas() ||
        renderMode_ == RenderMode::WorldSpace)
        return;
    RectTransform& rect = RectTransform::Of(*Object());
    const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // With the anchors at a single point, the size delta set below is the full size of the
    // rectangle.
    rect.SetAnchors({0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // One world unit is one pixel here, so a 1920 x 1080 screen puts the center at (960, 540).
    // Camera mode without a live camera also ends up here.
    if (camera == nullptr) {
        rect.SetSizeDelta({w, h});
        PlaceInWorld(rect, {w * 0.5f, h * 0.5f, 0}, Quaternion{}, 1.0f);
        return;
    }
    const Rect pixels = camera->PixelRect();
    rect.SetSizeDelta(pixels.Size());
    const Transform& eye = camera->Object()->GetTransform();
    // The world height the camera sees at the canvas plane. For 60 degrees and distance 100 it is
    // 2 x 100 x tan 30 = 115.47, which over 1080 pixels gives a scale of about 0.107. An
    // orthographic view has the same height at any distance.
    const float viewHeight = camera->Orthographic()
                                 ? 2 * camera->OrthographicSize()
                                 : 2 * planeDistance_ * std::tan(camera->FieldOfView() * kDegToRad * 0.5f);
    // A view without height would divide by zero, so the scale falls back to 1.
    const float scale = pixels.height > 0 ? viewHeight / pixels.height : 1.0f;
    PlaceInWorld(rect, eye.Position() + eye.Rotation() * Vector3{0, 0, planeDistance_}, eye.Rotation(),
                 std::isfinite(scale) ? scale : 1.0f);
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : SceneObject::FindObjectsOfType<Canvas>())
        if (c->IsRootCanvas() || c->overrideSorting_) out.push_back(c);
    // Must agree with FitToScreen: a camera canvas that has lost its camera is laid out as an
    // overlay, so it is sorted as one too.
    const auto overlay = [](Canvas* c) {
        const Canvas* root = c->RootCanvas();
        return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
               (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->WorldCamera() == nullptr);
    };
    // The sort is stable, so full ties keep the order in which the canvases were found. Own layer
    // and order can be compared directly, since only roots and overriding canvases were collected.
    std::stable_sort(out.begin(), out.end(), [&overlay](Canvas* a, Canvas* b) {
        const bool oa = overlay(a), ob = overlay(b);
        // When just one of the two is an overlay, a comes first exactly if b is that overlay.
        if (oa != ob) return ob;
        if (a->SortingLayerValue() != b->SortingLayerValue())
            return a->SortingLayerValue() < b->SortingLayerValue();
        return a->sortingOrder_ < b->sortingOrder_;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::Run();
}

}  // namespace tez::platform
