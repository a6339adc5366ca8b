/*
 * Maps points between world, viewport and screen, and renders the enabled cameras from one
 * late-frame hook. Going out, a world point is taken into camera space, scaled by the view's half
 * extent (or multiplied by a replaced projection), then stretched over the pixel rectangle; the
 * way back undoes those steps in reverse, with z kept as distance along the forward throughout.
 * Pixel rectangle and aspect are worked out from the screen at each call, so a resize needs no
 * notice. A replaced projection and its inverse are set together and must stay a pair, since
 * points go out through one and come back through the other.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Screen.h"

namespace tez::platform {

namespace {
constexpr float kDegToRad = 0.017453292f;

// A quotient by 0 is 0: a degenerate view maps to its centre instead of to infinity or NaN.
float SafeDivide(float a, float b) {
    return b == 0 || !std::isfinite(b) ? 0.0f : a / b;
}
}  // namespace

// Infinity and NaN leave the old size in place. Zero is accepted: the half extent is then 0, and
// SafeDivide sends every point to the centre.
void Camera::SetOrthographicSize(float size) {
    if (std::isfinite(size)) orthographicSize_ = size;
}

void Camera::SetFieldOfView(float degrees) {
    // The finite test has to come first, because std::clamp hands NaN back unchanged. 0 becomes
    // 0.001 and 200 becomes 179, which keeps the tangent of the half angle above 0 and bounded.
    if (std::isfinite(degrees)) fieldOfView_ = std::clamp(degrees, 0.001f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
    if (std::isfinite(distance)) nearClip_ = distance;
}

void Camera::SetFarClipPlane(float distance) {
    if (std::isfinite(distance)) farClip_ = distance;
}

void Camera::SetViewportRect(Rect viewport) {
    // All four numbers are taken or none, so one bad value can't leave a half-changed rectangle.
    if (std::isfinite(viewport.x) && std::isfinite(viewport.y) && std::isfinite(viewport.width) &&
        std::isfinite(viewport.height))
        viewport_ = viewport;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height == 0 ? 1.0f : pixels.width / pixels.height;
}

Vector3 Camera::Position() const {
    return Object() != nullptr ? Object()->GetTransform().Position() : Vector3{};
}

Quaternion Camera::Rotation() const {
    return Object() != nullptr ? Object()->GetTransform().Rotation() : Quaternion{};
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    // Undoes position + rotation * local: the position is subtracted first, then the turn is
    // reversed. In the other order the offset would be turned about the world's origin.
    return Quaternion::Inverse(Rotation()) * (world - Position());
}

Vector2 Camera::HalfExtent() const {
    // The perspective value is for distance 1, and callers multiply it by the depth. 90 degrees
    // gives tan 45 = 1, and at 1920 by 1080 a half width of 1.78.
    const float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * kDegToRad * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4x4 Camera::projectionMatrix() const {
    // A replaced matrix is returned as it was set: later changes of angle, clip planes or screen
    // shape don't reach it.
    if (customProjection_) return *customProjection_;
    if (orthographic_) {
        const float h = orthographicSize_, w = orthographicSize_ * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClip_, farClip_);
    }
    return Matrix4x4::Perspective(fieldOfView_, Aspect(), nearClip_, farClip_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& projection) {
    bool invertible = false;
    // The inverse is worked out before either field is written, so a refused matrix leaves the
    // previous projection and its inverse in force.
    const Matrix4x4 inverse = projection.Inverse(&invertible);
    if (!invertible || !inverse.IsFinite()) {
        EngineLog::LogWarning("Camera: a projection matrix that cannot be inverted is refused");
        return;
    }
    customProjection_ = projection;
    inverseProjection_ = inverse;
}

// View space looks along -z: the camera's forward is its negative z.
Vector3 Camera::ProjectToViewport(Vector3 p) const {
    // Dereferences the optional, so callers check customProjection_ first.
    const Vector4 clip = *customProjection_ * Vector4{p.x, p.y, -p.z, 1};
    if (clip.w == 0 || !std::isfinite(clip.w)) return {0.5f, 0.5f, p.z};
    // Clip x from -w to w becomes 0 to 1: x = w gives 0.5 + 0.5. The z returned is the
    // camera-space distance, not the clip depth, as on the path without a replaced matrix.
    return {0.5f + SafeDivide(clip.x, 2 * clip.w), 0.5f + SafeDivide(clip.y, 2 * clip.w), p.z};
}

Vector3 Camera::UnprojectAtClipDepth(Vector2 viewport, float clipDepth) const {
    // Viewport 0, 0.5 and 1 become -1, 0 and 1 in clip space; the z of the result is negated to
    // point forward again.
    const Vector3 view =
        inverseProjection_.MultiplyPoint({viewport.x * 2 - 1, viewport.y * 2 - 1, clipDepth});
    return {view.x, view.y, -view.z};
}

Vector3 Camera::UnprojectToCameraSpace(Vector3 viewport) const {
    // Along the line of sight through the point, to the asked distance in front.
    const Vector3 nearPoint = UnprojectAtClipDepth({viewport.x, viewport.y}, -1);
    const Vector3 farPoint = UnprojectAtClipDepth({viewport.x, viewport.y}, 1);
    const float span = farPoint.z - nearPoint.z;
    // Both ends at one distance leave nothing to interpolate over, so the near point stands in.
    if (span == 0 || !std::isfinite(span)) return nearPoint;
    // With ends at distances 1 and 101, a wanted distance of 51 gives a factor of 0.5. Distances
    // outside the two planes extend the same line.
    return nearPoint + (farPoint - nearPoint) * ((viewport.z - nearPoint.z) / span);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 p = ToCameraSpace(world);
    if (customProjection_) return ProjectToViewport(p);
    const Vector2 half = HalfExtent();
    // A depth of 1 takes distance out of the orthographic quotient. In perspective a point behind
    // the camera has a negative depth, so its x and y come out mirrored and its returned z is
    // negative.
    const float depth = orthographic_ ? 1.0f : p.z;
    return {0.5f + SafeDivide(p.x, 2 * depth * half.x), 0.5f + SafeDivide(p.y, 2 * depth * half.y), p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    if (customProjection_) return Position() + Rotation() * UnprojectToCameraSpace(viewport);
    const Vector2 half = HalfExtent();
    // The exact reverse of WorldToViewportPoint: viewport y 0.75 at distance 10 and 90 degrees
    // gives 0.25 * 2 * 10 = 5. At distance 0 every perspective point falls on the camera's
    // position.
    const float depth = orthographic_ ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x - 0.5f) * 2 * depth * half.x, (viewport.y - 0.5f) * 2 * depth * half.y,
                        viewport.z};
    return Position() + Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {pixels.width == 0 ? 0.5f : (screen.x - pixels.x) / pixels.width,
            pixels.height == 0 ? 0.5f : (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 forward = Rotation() * Vector3{0, 0, 1};
    if (customProjection_) {
        const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
        // The near point comes from the matrix at clip depth -1, not from nearClip_, because a
        // replaced projection carries its own planes.
        const Vector3 nearPoint = Position() + Rotation() * UnprojectAtClipDepth({v.x, v.y}, -1);
        const Vector3 farPoint = Position() + Rotation() * UnprojectAtClipDepth({v.x, v.y}, 1);
        Vector3 direction = farPoint - nearPoint;
        const float length = std::sqrt(Vector3::Dot(direction, direction));
        direction = length > 0 && std::isfinite(length) ? direction / length : forward;
        return {nearPoint, direction};
    }
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClip_});
    // Perspective rays leave the eye, so the near-plane point minus the position gives the
    // direction. With a near plane at 0 that difference is zero, and the forward is used instead.
    Vector3 direction = orthographic_ ? forward : origin - Position();
    const float length = std::sqrt(Vector3::Dot(direction, direction));
    direction = length > 0 ? direction / length : forward;
    return {origin, direction};
}

}  // namespace tez::platform

namespace tez::platform {

Camera* Camera::main() {
    for (SceneObject* object : SceneObject::FindAllWithTag(kMainCameraTag)) {
        // A disabled camera is passed over and the search goes on, through the object's other
        // cameras and then the next tagged object.
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->Enabled()) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return SceneObject::FindObjectsOfType<Camera>();
}

void Camera::OnEnable() {
    // The hook is shared by all cameras; a second one would render each camera twice a frame.
    if (!renderPass_.Active()) renderPass_ = Engine::AddLateFrameHook(&Camera::RenderAll);
}

void Camera::RenderAll() {
    std::vector<Camera*> cameras = allCameras();
    // Stable, so cameras of equal depth keep the order in which allCameras lists them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    // Handles: a post-render hook may destroy another camera's object.
    std::vector<std::weak_ptr<SceneObject>> objects;
    for (Camera* camera : cameras) objects.push_back(camera->Object()->Handle());
    for (size_t i = 0; i < cameras.size(); ++i) {
        const auto object = objects[i].lock();
        // Tested again just before each render, since an earlier camera's hook may have disabled
        // this one. The lock above comes first, so the raw camera pointer isn't followed once its
        // object is gone.
        if (object != nullptr && !object->IsDestroyed() && cameras[i]->IsActiveAndEnabled())
            cameras[i]->Render();
    }
}

void Camera::Render() {
    ++renderedFrames_;
    // Runs before the pixel rectangle is read, so a viewport changed by a hook counts for this
    // frame already.
    preRender_.Call();
    const Rect pixels = PixelRect();
    // A view of no pixels still renders a frame of one.
    auto frame = RenderTarget::GetTemporary(std::max(1, static_cast<int>(pixels.width)),
                                            std::max(1, static_cast<int>(pixels.height)), 24);
    const std::shared_ptr<RenderTarget> before = RenderTarget::active();
    RenderTarget::SetActive(frame);
    // Skybox and SolidColor both fill with the background colour; Depth leaves the colour alone,
    // and Nothing clears neither.
    const bool clearColor =
        clearFlags_ == CameraClearFlags::Skybox || clearFlags_ == CameraClearFlags::SolidColor;
    RenderTarget::ClearActive(clearFlags_ != CameraClearFlags::Nothing, clearColor, background_);
    // The caller's target is put back before the post-render hooks run, so they don't start with
    // this frame as the active target.
    RenderTarget::SetActive(before);
    // Kept: a hook may change the target or remove the camera.
    const std::shared_ptr<RenderTarget> destination = target_;
    // Hooks take the place of the copy. With neither hook nor target texture the frame goes
    // nowhere.
    if (postRender_.Count() > 0) {
        postRender_.Call(*frame, destination.get());
    } else if (destination != nullptr) {
        RenderTarget::Blit(*frame, *destination);
    }
    // Released last, because the hooks and the copy read from it.
    RenderTarget::ReleaseTemporary(frame);
}

}  // namespace tez::platform
