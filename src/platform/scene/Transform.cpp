#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

namespace tez::platform {

namespace {
// An axis scaled to 0 has no inverse: it maps to 0 rather than to infinity or NaN.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y,
            scale.z == 0 ? 0 : v.z / scale.z};
}
}  // namespace

Transform* Transform::Parent() const {
    SceneObject* parent = object_ != nullptr ? object_->Parent() : nullptr;
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    const Vector3 local = LocalPosition();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = LocalPosition() + localRotation_ * Vector3::Scale(localScale_, point);
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(point) : point;
    return Unscale(Quaternion::Inverse(localRotation_) * (inParent - LocalPosition()), localScale_);
}

void Transform::PlaceInWorld(const WorldPlacement& world) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    const Transform* parent = Parent();
    if (parent == nullptr) {
        localScale_ = world.scale;
        return;
    }
    // An axis the new parent scales to 0 cannot keep its world size: it keeps its local scale.
    const Vector3 p = parent->LossyScale();
    localScale_ = {p.x == 0 ? localScale_.x : world.scale.x / p.x,
                   p.y == 0 ? localScale_.y : world.scale.y / p.y,
                   p.z == 0 ? localScale_.z : world.scale.z / p.z};
}

}  // namespace tez::platform
