// Colliders and ray casts against them, the least the board and the world map ask: planes (the
// ground, a flat square of the object's x–z plane, +y its face), boxes and character controllers
// (CharacterController.h), on their object's
// layer, placed by their object's transform. Ray casts answer every collider hit within the
// distance under the layer mask, nearest first; only enabled colliders on objects active in the
// hierarchy are hit. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

class Collider : public Component {
  public:
    // The distance along the ray to the first point of this collider at or after its origin
    // (0 when the origin is inside), with the surface normal there; none for a miss.
    struct Contact {
        float distance;
        Vector3 normal;
    };
    virtual std::optional<Contact> Intersect(const Ray& ray) const = 0;
};

// A square of `size` by `size` in its object's local x–z plane, centred on the object.
class PlaneCollider : public Collider {
  public:
    float size() const { return size_; }
    void SetSize(float size) { size_ = size; }
    std::optional<Contact> Intersect(const Ray& ray) const override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("size", &PlaneCollider::size_);
    }

  private:
    float size_ = 10;
};

// A box of `size` about `center`, both in its object's local space.
class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    std::optional<Contact> Intersect(const Ray& ray) const override;
    // The same for any box in `transform`'s space.
    static std::optional<Contact> IntersectBox(const Transform& transform, Vector3 center, Vector3 size,
                                               const Ray& ray);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("center", &BoxCollider::center_).Field("size", &BoxCollider::size_);
    }

  private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

class Physics {
  public:
    static constexpr int32_t kAllLayers = -1;
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

    // The acceleration of rigid bodies and character moves, in units per second squared; a
    // vector that is not finite is ignored.
    static Vector3 gravity() { return gravity_; }
    static void SetGravity(Vector3 gravity);

    // Every collider hit within `maxDistance` on a layer in `layerMask`, nearest first (equal
    // distances in scene order). A direction of length 0 or a negative distance hits nothing.
    static std::vector<RaycastHit> RaycastAll(Ray ray, float maxDistance = INFINITY,
                                              int32_t layerMask = kAllLayers);
    // The nearest of them.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = INFINITY,
                                             int32_t layerMask = kAllLayers);
    // The nearest collider straight below `point` within `maxDistance`, not one of `ignore`'s
    // (a body does not stand on itself).
    static std::optional<RaycastHit> GroundBelow(Vector3 point, float maxDistance, const SceneObject* ignore);

  private:
    static inline ProgramState<Vector3> gravity_{"Physics.gravity_", kDefaultGravity};
};

}  // namespace tez::platform
