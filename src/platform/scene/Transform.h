// Where a scene object stands, how it is turned and how large it is: local values relative to
// its parent, world values through the chain of parents. The world placement is worked out on
// the first read and kept until a local value of the transform or of a parent changes (or the
// object moves to another parent), so reads follow every change up the chain. Every scene
// object owns one; rect transforms derive from it. Main thread only; it lives and dies with its
// object.
#pragma once

#include <cstring>

#include "platform/scene/Matrix4x4.h"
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
    virtual void SetLocalPosition(Vector3 position) { Change(localPosition_, position); }
    Quaternion LocalRotation() const { return localRotation_; }
    // Stored normalised.
    void SetLocalRotation(Quaternion rotation) { Change(localRotation_, rotation.Normalized()); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) {
        Change(localRotation_, Quaternion::Euler(angles.x, angles.y, angles.z));
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Change(localScale_, scale); }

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
    // The world placement as a matrix: position, rotation and lossy scale.
    Matrix4x4 LocalToWorldMatrix() const { return Matrix4x4::TRS(Position(), Rotation(), LossyScale()); }

  protected:
    // Stores a local value; a value that differs (bit for bit: -0 is not 0) drops the placement
    // kept here and below.
    template <class V>
    void Change(V& field, V value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        PlacementChanged();
    }
    // Drops the world placement kept for this transform and for every one below it.
    void PlacementChanged();
    // Works the placement out again when a change dropped it.
    void EnsurePlaced() const {
        if (stale_) Place();
    }
    // The local position as the placement uses it.
    Vector3 PlacedLocalPosition() const {
        EnsurePlaced();
        return placedLocal_;
    }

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
    // The local position the placement starts from; a rect transform works it out from its
    // parent's rectangle (and keeps its own rectangle on the way). The parent is placed already.
    virtual Vector3 PlaceLocally() const { return localPosition_; }
    // Parents first: a transform is kept placed only while its parents are, so a change needs
    // to walk down only as far as the first transform that is stale already.
    void Place() const;

    SceneObject* object_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    // The kept placement: the local position as placed, and the world values.
    mutable bool stale_ = true;
    mutable Vector3 placedLocal_;
    mutable WorldPlacement placedWorld_;
};

}  // namespace tez::platform
