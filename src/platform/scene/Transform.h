// Where a scene object stands, how it is turned and how large it is: local values relative to
// its parent, world values through the chain of parents (worked out on each read, so they follow
// every change up the chain). Every scene object owns one; rect transforms derive from it.
// Main thread only; it lives and dies with its object.
#pragma once

#include "platform/scene/Vector.h"

namespace tez::platform {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject* object) : object_(object) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* Object() const { return object_; }
    // The parent object's transform; null for a root.
    Transform* Parent() const;

    // --- relative to the parent (a rect transform works its position out from its anchors)
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    // Stored normalised.
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) {
        localRotation_ = Quaternion::Euler(angles.x, angles.y, angles.z);
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    // --- in the world
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles.x, angles.y, angles.z)); }
    // The local scales multiplied up the chain, axis by axis (exact while no parent turns a
    // scaled axis onto another).
    Vector3 LossyScale() const;

    // A point of this transform's space in the world, and back. An axis scaled to 0 maps any
    // world point to 0 on that axis.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

  private:
    friend class SceneObject;
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // For a move to another parent that keeps the world placement.
    WorldPlacement World() const { return {Position(), Rotation(), LossyScale()}; }
    void PlaceInWorld(const WorldPlacement& world);

    SceneObject* object_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace tez::platform
