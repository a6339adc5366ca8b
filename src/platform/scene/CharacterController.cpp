/*
 * Drops a box-shaped collider onto whatever lies below it by probing straight down, with no sweep
 * along the sideways path. Move rewrites the object's position and refreshes the grounded flag.
 * SimpleMove reads that flag before and after its Move to decide whether fall speed builds up or
 * restarts.
 */
#include "platform/scene/CharacterController.h"

#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"

namespace tez::platform {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void CharacterController::SetHeight(float height) {
    if (std::isfinite(height) && height >= 0) height_ = height;
}

void CharacterController::SetRadius(float radius) {
    if (std::isfinite(radius) && radius >= 0) radius_ = radius;
}

void CharacterController::SetCenter(Vector3 center) {
    if (Finite(center)) center_ = center;
}

std::optional<Collider::Contact> CharacterController::Intersect(const Ray& ray) const {
    if (Object() == nullptr) return std::nullopt;
    return BoxCollider::IntersectBox(Object()->GetTransform(), center_, {radius_ * 2, height_, radius_ * 2},
                                     ray);
}

Vector3 CharacterController::Bottom() const {
    const Transform& transform = Object()->GetTransform();
    return transform.TransformPoint(center_) -
           Vector3{0, height_ * 0.5f * std::fabs(transform.LossyScale().y), 0};
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (Object() == nullptr || !IsActiveAndEnabled()) {
        EngineLog::LogWarning("CharacterController: Move on a controller that is not active");
        return CollisionFlags::None;
    }
    if (!Finite(motion)) return CollisionFlags::None;
    Transform& transform = Object()->GetTransform();
    // Ground height corrects only y below; x and z of the motion apply in full.
    Vector3 to = transform.Position() + motion;
    grounded_ = false;
    if (motion.y <= 0) {
        // From a little above the bottom, so that a controller standing on the ground finds it.
        const Vector3 bottom = Bottom();
        const Vector3 probe = bottom + Vector3{0, kSkinWidth, 0};
        // The reach ends kSkinWidth below the moved bottom: 0.01 up to the probe, then 0.02 -
        // motion.y down.
        if (const auto ground = Physics::GroundBelow(probe, kSkinWidth * 2 - motion.y, Object())) {
            // With the bottom at 0.5, a motion of -1 and ground at 0, lift is 0.5 and the object
            // drops by just 0.5.
            const float lift = ground->point.y - (bottom.y + motion.y);
            if (lift >= -kSkinWidth) {
                to.y += lift;
                grounded_ = true;
            }
        }
    }
    transform.SetPosition(to);
    return grounded_ ? CollisionFlags::Below : CollisionFlags::None;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    // A bad speed becomes zero instead of returning early, so gravity still acts.
    if (!Finite(speed)) speed = {};
    const float dt = static_cast<float>(Engine::DeltaTime());
    // On the ground the fall restarts from 0, otherwise speed would pile up while standing.
    fallSpeed_ = (grounded_ ? 0.0f : fallSpeed_) + Physics::gravity().y * dt;
    Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    if (grounded_) fallSpeed_ = 0;
    return grounded_;
}

}  // namespace tez::platform
