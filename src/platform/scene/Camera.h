// A camera's projection, the least of a camera: where a world point falls in the camera's
// viewport (0 to 1 from the bottom-left corner of what it draws) and on the screen (pixels from
// the bottom-left corner), and back. The camera sits at its object's position and looks along the
// object's forward (+z) with +y up; its scale plays no part. Orthographic: `OrthographicSize` is
// half the height of the view in world units (the UI camera uses half the screen height, so world
// units are pixels centred on the screen). Perspective: `FieldOfView` is the vertical angle in
// degrees. The pixel rectangle follows the screen on each read.
//
// Projection matrix: by default the one of the field of view (or orthographic size), the aspect
// and the clip planes, in the engine's convention (Matrix4x4.h); a matrix put in its place (a lens
// shift) is what world-to-screen points and screen rays follow until it is reset.
//
// Rendering: once per frame, in the engine's late pass, every camera that is active and enabled
// renders, lowest depth first: its pre-render hooks run, then its frame (a picture of its pixel
// rectangle, cleared as its clear flags say; nothing else is drawn here) goes to its post-render
// hooks with the destination (its target texture, null for the screen), or without hooks is
// copied to its target texture. Render does the same for one camera by hand, enabled or not.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/graphics/Color.h"
#include "platform/scene/Matrix4x4.h"
#include "platform/scene/Rect.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class RenderTarget;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// UsePlayerSettings: the project's default path (QualitySettings::defaultRenderingPath).
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredShading = 3 };

struct Ray {
    Vector3 origin;
    Vector3 direction;  // of length 1
};

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // The first camera, active and enabled, on an object tagged "MainCamera"; null for none.
    static Camera* main();
    // The cameras active and enabled, in scene order.
    static std::vector<Camera*> allCameras();
    // Renders the cameras as one frame does (tests may call it; the frame calls it itself).
    static void RenderAll();
    // Renders this camera once now, enabled or not: a camera disabled to be rendered by hand.
    void Render();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    float FieldOfView() const { return fieldOfView_; }
    // Kept within (0, 179] degrees.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float distance);
    float FarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float distance);

    // The part of the screen it draws, in fractions of the screen: (0, 0, 1, 1), the whole screen.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect viewport);
    // The same in pixels of the present screen.
    Rect PixelRect() const;
    // Width over height of the pixel rectangle; 1 for a rectangle of height 0.
    float Aspect() const;

    // x and y in the viewport (screen); z the distance in front of the camera along its forward.
    // A point in the camera's own plane (z 0) of a perspective camera maps to the centre, and a
    // view of size 0 maps everything to the centre: the results are always finite for finite input.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at viewport (screen) x, y and distance z in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // The ray from the near plane through the screen point: along the forward for an
    // orthographic camera, from the camera's position outwards for a perspective one.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The default of the present settings, or the matrix that replaced it.
    Matrix4x4 projectionMatrix() const;
    // Replaces the projection until ResetProjectionMatrix; a matrix that is not finite or cannot
    // be inverted (screen rays need its inverse) is refused with a warning.
    void SetProjectionMatrix(const Matrix4x4& projection);
    void ResetProjectionMatrix() { customProjection_.reset(); }
    bool HasCustomProjection() const { return customProjection_.has_value(); }
    // The camera is set up by physical lens values (a record: the field of view stays as set).
    bool usePhysicalProperties() const { return usePhysicalProperties_; }
    void SetUsePhysicalProperties(bool use) { usePhysicalProperties_ = use; }

    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // One bit per layer of the objects it draws; -1 draws every layer.
    int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(int32_t mask) { cullingMask_ = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1) != 0; }
    // Cameras render in ascending depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Null: the screen.
    const std::shared_ptr<RenderTarget>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

    // Render settings as records: nothing is drawn differently.
    bool allowMSAA() const { return allowMSAA_; }
    void SetAllowMSAA(bool allow) { allowMSAA_ = allow; }
    RenderingPath renderingPath() const { return renderingPath_; }
    void SetRenderingPath(RenderingPath path) { renderingPath_ = path; }
    // The camera's post-processing layer is enabled.
    bool postProcessing() const { return postProcessing_; }
    void SetPostProcessing(bool enabled) { postProcessing_ = enabled; }

    // Called with the camera's frame and its destination (null for the screen) after it
    // rendered; a hook that wants the picture at the destination copies it there.
    using PostRender = std::function<void(RenderTarget& source, RenderTarget* destination)>;
    Hook AddPostRenderHook(PostRender hook) { return postRender_.Add(std::move(hook)); }
    // Called as the camera begins to render, before its frame and its post-render hooks.
    Hook AddPreRenderHook(std::function<void()> hook) { return preRender_.Add(std::move(hook)); }
    // Frames rendered since the camera was made.
    int64_t renderedFrames() const { return renderedFrames_; }

  protected:
    void OnEnable() override;

  private:
    // Of the camera's object; at the origin, unturned, once the camera is removed.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // The point in the camera's space (x right, y up, z forward).
    Vector3 ToCameraSpace(Vector3 world) const;
    // Half the view's width and height at distance 1 (perspective) or in all (orthographic).
    Vector2 HalfExtent() const;
    // Through the replaced projection: camera space (x right, y up, z forward) to the viewport and
    // back, and the world point of a viewport point at a clip depth from -1 (near) to 1 (far).
    Vector3 ProjectToViewport(Vector3 cameraSpace) const;
    Vector3 UnprojectToCameraSpace(Vector3 viewport) const;
    Vector3 UnprojectAtClipDepth(Vector2 viewport, float clipDepth) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Rect viewport_{0, 0, 1, 1};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.30f, 0.47f, 0};
    int32_t cullingMask_ = -1;
    float depth_ = 0;
    std::shared_ptr<RenderTarget> target_;
    bool allowMSAA_ = true;
    RenderingPath renderingPath_ = RenderingPath::UsePlayerSettings;
    bool postProcessing_ = false;
    HookList<RenderTarget&, RenderTarget*> postRender_{"camera post-render hook"};
    HookList<> preRender_{"camera pre-render hook"};
    std::optional<Matrix4x4> customProjection_;
    // Its inverse, kept with it.
    Matrix4x4 inverseProjection_;
    bool usePhysicalProperties_ = false;
    int64_t renderedFrames_ = 0;

    // The late-pass hook that renders every camera, added by the first camera enabled.
    static inline ProgramState<Hook> renderPass_{"Camera.renderPass_"};
};

}  // namespace tez::platform
