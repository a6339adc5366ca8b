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

void Transform::PlacementChanged() {
    // Below a stale transform every one is stale: nothing was placed there since.
    if (stale_) return;
    stale_ = true;
    if (object_ == nullptr) return;
    for (const auto& child : object_->Children()) child->GetTransform().PlacementChanged();
}

void Transform::Place() const {
    const Transform* parent = Parent();
    if (parent != nullptr) parent->EnsurePlaced();
    placedLocal_ = PlaceLocally();
    if (parent != nullptr) {
        placedWorld_ = {parent->TransformPoint(placedLocal_), parent->placedWorld_.rotation * localRotation_,
                        Vector3::Scale(parent->placedWorld_.scale, localScale_)};
    } else {
        placedWorld_ = {placedLocal_, localRotation_, localScale_};
    }
    stale_ = false;
}

Vector3 Transform::Position() const {
    EnsurePlaced();
    return placedWorld_.position;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    EnsurePlaced();
    return placedWorld_.rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    EnsurePlaced();
    return placedWorld_.scale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Innermost first, as the nested form point -> parent's space -> ... -> world rounds.
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        point = t->PlacedLocalPosition() + t->localRotation_ * Vector3::Scale(t->localScale_, point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(point) : point;
    return Unscale(Quaternion::Inverse(localRotation_) * (inParent - PlacedLocalPosition()), localScale_);
}

void Transform::PlaceInWorld(const WorldPlacement& world) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    const Transform* parent = Parent();
    if (parent == nullptr) {
        Change(localScale_, world.scale);
        return;
    }
    // An axis the new parent scales to 0 cannot keep its world size: it keeps its local scale.
    const Vector3 p = parent->LossyScale();
    Change(localScale_,
           {p.x == 0 ? localScale_.x : world.scale.x / p.x, p.y == 0 ? localScale_.y : world.scale.y / p.y,
            p.z == 0 ? localScale_.z : world.scale.z / p.z});
}

}  // namespace tez::platform
