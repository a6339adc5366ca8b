/*
 * Answers ray casts by testing each collider in its own local space and sorting the contacts by
 * distance. RaycastAll normalises the ray, filters by layer and distance and calls the collider's
 * Intersect; Raycast and GroundBelow pick from its sorted result. Plane and box tests share the
 * helpers that take the ray into local space and the normal back to world space.
 */
#include "platform/scene/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tez::platform {

namespace {

// The ray in the collider object's local space: a local distance of t is a world distance of t
// because the direction is scaled along with the space (its length is kept as `scale`).
struct LocalRay {
    Vector3 origin, direction;
};

LocalRay ToLocal(const Transform& transform, const Ray& ray) {
    const Vector3 origin = transform.InverseTransformPoint(ray.origin);
    // Subtracting two transformed points cancels the translation and leaves rotation and scale.
    // Under a scale of 2 a unit direction becomes 0.5 long, so t = 4 covers 2 local units, which
    // are 4 in the world.
    const Vector3 ahead = transform.InverseTransformPoint(ray.origin + ray.direction);
    return {origin, ahead - origin};
}

Vector3 WorldNormal(const Transform& transform, Vector3 local) {
    // Normals go with the inverse scale; an axis scaled to 0 keeps the unscaled normal.
    const Vector3 scale = transform.LossyScale();
    auto inverse = [](float s) { return s == 0 ? 1.0f : 1.0f / s; };
    Vector3 n = transform.Rotation() *
                Vector3{local.x * inverse(scale.x), local.y * inverse(scale.y), local.z * inverse(scale.z)};
    const float length = std::sqrt(Vector3::Dot(n, n));
    return length > 0 ? n / length : n;
}

}  // namespace

std::optional<Collider::Contact> PlaneCollider::Intersect(const Ray& ray) const {
    if (Object() == nullptr) return std::nullopt;
    const Transform& transform = Object()->GetTransform();
    const LocalRay local = ToLocal(transform, ray);
    // Parallel to the plane: no single point.
    if (local.direction.y == 0) return std::nullopt;
    const float t = -local.origin.y / local.direction.y;
    // Written as a negated comparison so that NaN is rejected together with hits behind the
    // origin.
    if (!(t >= 0) || !std::isfinite(t)) return std::nullopt;
    const Vector3 p = local.origin + local.direction * t;
    const float half = std::fabs(size_) * 0.5f;
    if (std::fabs(p.x) > half || std::fabs(p.z) > half) return std::nullopt;
    // Either side hits; the normal faces the ray.
    const float side = local.direction.y < 0 ? 1.0f : -1.0f;
    return Contact{t, WorldNormal(transform, {0, side, 0})};
}

std::optional<Collider::Contact> BoxCollider::Intersect(const Ray& ray) const {
    if (Object() == nullptr) return std::nullopt;
    return IntersectBox(Object()->GetTransform(), center_, size_, ray);
}

// Clips the ray against the three pairs of faces, keeping the latest entry and the earliest exit;
// the ray hits while entry does not pass exit.
std::optional<Collider::Contact> BoxCollider::IntersectBox(const Transform& transform, Vector3 center,
                                                           Vector3 size, const Ray& ray) {
    const LocalRay local = ToLocal(transform, ray);
    const float o[3] = {local.origin.x - center.x, local.origin.y - center.y, local.origin.z - center.z};
    const float d[3] = {local.direction.x, local.direction.y, local.direction.z};
    const float h[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // Starting at 0 rather than minus infinity drops boxes behind the origin: their exit is
    // negative, so enter > leave.
    float enter = 0, leave = INFINITY;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the division below would give infinity or NaN, and the
        // ray can only hit if it already runs between them.
        if (d[i] == 0) {
            if (std::fabs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        // For a box of half height 1 seen from 10 above with d = -1, t0 = 11 and t1 = 9. They are
        // swapped, the ray enters at 9, and the sign turns to +1 for the upper face.
        float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        // An origin exactly on the entry face gives t0 = 0, which is not greater than enter, so
        // axis stays -1 as for an origin inside.
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    Vector3 normal{};
    if (axis == 0) normal.x = sign;
    if (axis == 1) normal.y = sign;
    if (axis == 2) normal.z = sign;
    // From inside the box: hit at once, against the ray.
    if (axis < 0) normal = Vector3{} - local.direction;
    return Contact{enter, WorldNormal(transform, normal)};
}

void Physics::SetGravity(Vector3 gravity) {
    if (std::isfinite(gravity.x) && std::isfinite(gravity.y) && std::isfinite(gravity.z)) gravity_ = gravity;
}

std::vector<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits;
    const float length = std::sqrt(Vector3::Dot(ray.direction, ray.direction));
    // A NaN distance must be stopped here, because the comparison in the loop would be false for
    // it and let every contact through.
    if (!(length > 0) || !std::isfinite(length) || std::isnan(maxDistance) || maxDistance < 0) return hits;
    // With a unit direction the contact's t is a distance in world units, comparable with
    // maxDistance and across colliders.
    ray.direction = ray.direction / length;
    for (Collider* collider : SceneObject::FindObjectsOfType<Collider>()) {
        const int layer = collider->Object()->Layer();
        if ((layerMask >> layer & 1) == 0) continue;
        const auto contact = collider->Intersect(ray);
        if (!contact || contact->distance > maxDistance) continue;
        hits.push_back(
            {collider, ray.origin + ray.direction * contact->distance, contact->normal, contact->distance});
    }
    // The sort has to be stable to keep colliders at equal distances in the order they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, int32_t layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::GroundBelow(Vector3 point, float maxDistance, const SceneObject* ignore) {
    // Goes through all hits instead of taking the nearest, which may belong to the ignored object.
    // Only colliders on that very object are skipped; those on its children still count.
    for (const RaycastHit& hit : RaycastAll({point, {0, -1, 0}}, maxDistance)) {
        if (hit.collider->Object() != ignore) return hit;
    }
    return std::nullopt;
}

}  // namespace tez::platform
