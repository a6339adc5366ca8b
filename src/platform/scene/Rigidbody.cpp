/*
 * Setters and AddForce only change the stored velocity and pending force; FixedUpdate turns them
 * into a new position once per step. Direct moves write the transform at once and leave the
 * velocity alone. The position is read from the transform each time, so moves made elsewhere count
 * too.
 */
#include "platform/scene/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/Engine.h"
#include "platform/scene/Physics.h"

namespace tez::platform {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

Vector3 Rigidbody::position() const {
    return Object() != nullptr ? Object()->GetTransform().Position() : Vector3{};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (Finite(velocity)) velocity_ = velocity;
}

void Rigidbody::SetMass(float mass) {
    // Forces are divided by the mass, so 0 must not get in.
    if (std::isfinite(mass) && mass > 0) mass_ = mass;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    // A force left pending would act once the body stops being kinematic.
    if (kinematic) velocity_ = pendingForce_ = {};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || !Finite(force)) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ = pendingForce_ + force;
            break;
        case ForceMode::Impulse:
            // An impulse of 6 on a mass of 2 adds 3 to the velocity.
            velocity_ = velocity_ + force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocity_ = velocity_ + force;
            break;
    }
}

void Rigidbody::MovePosition(Vector3 position) {
    if (Object() != nullptr && Finite(position)) Object()->GetTransform().SetPosition(position);
}

void Rigidbody::MoveFractionTowards(Vector3 point, float fraction) {
    if (!std::isfinite(fraction)) return;
    const Vector3 from = position();
    // From its own position this is no move at all, never a division.
    MovePosition(from + (point - from) * std::clamp(fraction, 0.0f, 1.0f));
}

void Rigidbody::FixedUpdate() {
    if (isKinematic_ || Object() == nullptr) return;
    const float dt = static_cast<float>(Engine::FixedDeltaTime());
    Vector3 acceleration = pendingForce_ / mass_;
    // Cleared so that a force acts for one step only.
    pendingForce_ = {};
    if (useGravity_) acceleration = acceleration + Physics::gravity();
    Vector3 velocity = velocity_ + acceleration * dt;
    // Finite values can still overflow when combined; the body then stops.
    if (!Finite(velocity)) velocity = {};
    const Vector3 from = position();
    Vector3 to = from + velocity * dt;
    if (to.y < from.y) {
        // Looks only as deep as this step's fall: from y 5 to 3 it searches 2 down, and ground at
        // 4 stops the body there. Sideways speed is kept.
        if (const auto ground = Physics::GroundBelow(from, from.y - to.y, Object())) {
            to.y = ground->point.y;
            velocity.y = 0;
        }
    }
    velocity_ = velocity;
    MovePosition(to);
}

}  // namespace tez::platform
