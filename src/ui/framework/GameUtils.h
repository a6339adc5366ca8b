// The framework's toolbox: searches of the object tree by name, small transform and UI-root
// operations, rounding of vectors and rotations, camera visibility and frustum corners, the
// on-screen size of a world object, the play length of a particle effect, a colour parser, a
// recursive directory copy and a path smoother that rounds the corners of a polyline. No state.
// Not callable from data. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TransformPivot.h"
#include "ui/framework/base/ValType.h"

namespace tez::platform {
class Camera;
}  // namespace tez::platform

namespace tez {

class GameUtils {
  public:
    using SceneObject = platform::SceneObject;
    using Transform = platform::Transform;
    using RectTransform = platform::RectTransform;
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Quaternion = platform::Quaternion;
    using Camera = platform::Camera;

    // ---- searches
    // Depth first below the object, each child before its own descendants and a child's whole
    // subtree before the next child; the object itself is not tested. Inactive objects count.
    static SceneObject* GetGameObjectByName(const std::string& name, const SceneObject* object);
    // The first descendant of that name decides: its T, or none when it has none.
    template <class T>
    static T* GetComponentByName(const std::string& name, const SceneObject* object);
    // The nearest ancestor of that name, from the parent up.
    static SceneObject* GetGameObjectByNameInParent(const std::string& name, const SceneObject* object);
    // The object's T, added when missing.
    template <class T>
    static T* GetComponentOnce(SceneObject& object);

    // ---- transforms and UI roots
    static void ResetTransform(Transform* transform);
    // Deactivates every direct child.
    static void SetActiveChildTrans(Transform* parent);
    // A copy under the source's parent: its tree with the components of template types and their
    // fields (other components cannot be copied and are left out).
    static SceneObject* CloneGameObject(const SceneObject* object);
    // The element's X and Y, in that unit; no layout pass.
    static void SetCavansPos(SceneObject* object, float x, float y, SetType unit);
    static void SetTransformPivot(RectTransform& rect, TransformPivot pivot);
    // The descendant of that name, else a new full-canvas root under the parent; none without one.
    static Transform* CreateEmptyUIRoot(const std::string& name, Transform* parent, bool needByScreen);
    // Without a camera the rectangle's world position becomes the point; with one, (x, y) is a
    // screen point placed in the parent's rectangle through the UI camera.
    static void SetTransformWorldPointInRectangle(RectTransform* rect, Vector3 point, const Camera* camera,
                                                  bool includeChildren);
    static void SetTransformWorldPointInRectangleCenter(RectTransform* rect, Vector3 point,
                                                        const Camera* camera);

    // ---- rounding and comparisons
    // Each component to two decimals, as the text "0.00" reads back.
    static Vector3 GetVector3(Vector3 v);
    // Euler angles in [0, 360) rounded by GetVector3.
    static Quaternion GetQuaternion(Quaternion q);
    // |Δx|, |Δy| and |Δz| each strictly below offset.
    static bool IsSimilar(Vector3 source, Vector3 target, float offset);
    // The corner of a two-leg axis-aligned path on the ground plane.
    static Vector3 GetSimilarV3(Vector3 start, Vector3 end);

    // ---- cameras
    // In front of the camera, within one screen's margin on every side of the viewport.
    static bool ObjIsInScreen(const Camera* camera, const SceneObject* object);
    // Upper left, upper right, lower left, lower right of the view at that distance.
    static std::array<Vector3, 4> GetCorners(const Camera* camera, float distance);
    // Width from a third of the bound on each side along x, height along z, in screen pixels.
    static Vector2 GetWorldObjScreenSize(const Camera* camera, Vector3 position, Vector3 bound);

    // Seconds the effect plays: the longest emitting system; -1 when one loops.
    static float ParticleSystemLength(const Transform* transform);
    // Eight hexadecimal digits, red, green, blue, alpha. Throws ArgumentException for fewer
    // digits or one that is not hexadecimal.
    static platform::Color HexToColor(std::string_view hex);
    // Copies the tree of files, overwriting; a failure is logged to the engine log and thrown on
    // (finish is then not called).
    static void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath,
                              const std::function<void()>& finish);

    // ---- path smoothing on the ground plane (x, z)
    // Straight interior points dropped, each turn replaced by three points near its corner.
    static std::vector<Vector3> GetArcArray(const std::vector<Vector3>& points);
    // The same; IsCurtail has no effect.
    static std::vector<Vector3> GetArcList(const std::vector<Vector3>& points, bool IsCurtail);
    // `times` rounds of midpoints of each interior point with the one before it.
    static std::vector<Vector3> GetArc(std::vector<Vector3> points, int times);
    static void FindLowerCorners() {}
};

template <class T>
T* GameUtils::GetComponentByName(const std::string& name, const SceneObject* object) {
    SceneObject* found = GetGameObjectByName(name, object);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

template <class T>
T* GameUtils::GetComponentOnce(SceneObject& object) {
    if (T* present = object.GetComponent<T>()) return present;
    return object.AddComponent<T>();
}

}  // namespace tez
