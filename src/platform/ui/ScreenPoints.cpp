/*
 * Converts between world, screen and rectangle space by casting a ray through the screen point and
 * cutting it with the rectangle's plane. The local conversion and the hit test build on the world
 * one, so a ray that it refuses fails in all three.
 */
#include "platform/ui/ScreenPoints.h"

#include <cmath>

namespace tez::platform {

Vector2 ScreenPoints::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool ScreenPoints::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                      const Camera* camera, Vector3& world) {
    // Without a camera the ray starts at the screen point itself and runs along z.
    const Ray ray =
        camera != nullptr ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, 0}, {0, 0, 1}};
    const Vector3 normal = rect.Rotation() * Vector3{0, 0, 1};
    const float along = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // The whole line counts, also behind the ray's origin: an overlay canvas may sit at any depth.
    const float t = Vector3::Dot(rect.Position() - ray.origin, normal) / along;
    world = ray.origin + ray.direction * t;
    return true;
}

bool ScreenPoints::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                      const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 inRect = rect.InverseTransformPoint(world);
    local = {inRect.x, inRect.y};
    return true;
}

bool ScreenPoints::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                const Camera* camera) {
    const Rect r = rect.GetRect();
    if (r.width <= 0 || r.height <= 0) return false;
    const Vector3 scale = rect.LossyScale();
    // A collapsed axis reads as local 0, which may lie inside the rectangle, so it has to be
    // refused before the conversion.
    if (scale.x == 0 || scale.y == 0) return false;
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && r.Contains(local);
}

}  // namespace tez::platform
