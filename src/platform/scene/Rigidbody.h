// A rigid body as state: it moves its object by its velocity on each fixed step, under gravity
// when it uses it, and comes to rest on the collider below it (the body is a point at its
// object's position; nothing turns it and it hits no walls). Forces and impulses change the
// velocity; a kinematic body moves only when told to. Values that are not finite numbers are
// ignored, so no NaN reaches the transform. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez::platform {

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2 };

class Rigidbody : public Component {
  public:
    // Its object's world position; the origin once removed.
    Vector3 position() const;
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    // Above 0.
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    // A body made kinematic stops.
    void SetIsKinematic(bool kinematic);

    // Force: spread over the next fixed step; Impulse: at once, over the mass; VelocityChange: at
    // once, whatever the mass. Nothing for a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Puts the body there at once.
    void MovePosition(Vector3 position);
    // Moves it `fraction` (0 to 1) of the way from where it is to `point`.
    void MoveFractionTowards(Vector3 point, float fraction);

    void FixedUpdate() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("useGravity", &Rigidbody::useGravity_).Field("isKinematic", &Rigidbody::isKinematic_);
    }

  private:
    Vector3 velocity_;
    Vector3 pendingForce_;
    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
};

}  // namespace tez::platform
