// A character controller: a collider of its own (ray casts see the box round its capsule:
// 2 x radius wide, height high, about `center`) that moves its object on request, standing on the
// colliders below it. Move goes the given way and stops a downward move on the ground, which
// makes it grounded; SimpleMove walks at a speed with gravity, as a game frame would. It hits no
// walls or ceilings. The bottom of the capsule is the point that stands on the ground. Values
// that are not finite numbers move nothing. Main thread only.
#pragma once

#include "platform/scene/Physics.h"

namespace tez::platform {

// What a move met; only the ground below is found.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public Collider {
  public:
    // The gap kept to the ground and the reach of the ground probe past a move.
    static constexpr float kSkinWidth = 0.01f;

    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

    bool isGrounded() const { return grounded_; }
    // Moves by `motion` this instant; Below when a downward part of it met the ground.
    CollisionFlags Move(Vector3 motion);
    // Walks at `speed` (units per second, y ignored) for the frame's time, falling under gravity
    // while in the air; whether it is grounded afterwards.
    bool SimpleMove(Vector3 speed);

    std::optional<Contact> Intersect(const Ray& ray) const override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("height", &CharacterController::height_)
            .Field("radius", &CharacterController::radius_)
            .Field("center", &CharacterController::center_);
    }

  private:
    // The world point of the capsule's bottom.
    Vector3 Bottom() const;

    float height_ = 2;
    float radius_ = 0.5f;
    Vector3 center_;
    bool grounded_ = false;
    float fallSpeed_ = 0;
};

}  // namespace tez::platform
