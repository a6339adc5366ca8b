/*
 * Paints the scene camera by camera: it first collects one deferred drawing per visible renderer,
 * then sorts these by depth and runs them. Meshes and lines share one list, so either kind can
 * cover the other by distance. The list starts afresh with each camera, so a later camera's
 * drawings land on top of an earlier one's, however near those were. Projected points have y
 * running up and are flipped with the picture's height, as cairo's y runs down.
 */
#include "platform/render/WorldPainter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace tez::platform::render {

namespace {

struct Drawn {
    // Distance from the camera: farther things are drawn first.
    float depth;
    // Runs after the sort, when the loop that built it is over, so it captures its numbers by
    // value; the cairo context is a plain pointer and must still be alive then.
    std::function<void()> draw;
};

void Fill(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_paint(cr);
}

// The rectangle the mesh's box covers on the screen, the box cut at the camera's near plane (an
// edge that crosses it ends there); false when none of it is in front of the camera. Its depth is
// that of its farthest point: a ground wider than the view then goes under what stands on it.
bool ScreenBox(const Camera& cam, const MeshRenderer& r, const Mesh& mesh, int height, double box[4],
               float& depth) {
    const Bounds b = mesh.bounds();
    const Transform& t = r.Object()->GetTransform();
    const Transform& eye = cam.Object()->GetTransform();
    const Vector3 forward = eye.Rotation() * Vector3{0, 0, 1};
    const float nearZ = cam.NearClipPlane();
    std::array<Vector3, 8> corners;
    std::array<float, 8> along{};
    // The bits of i pick the corner: 4 for x, 2 for y, 1 for z, a set bit taking the max. Corner 5
    // is (max x, min y, max z).
    for (int i = 0; i < 8; ++i) {
        corners[i] =
            t.TransformPoint({(i & 4) != 0 ? b.max().x : b.min().x, (i & 2) != 0 ? b.max().y : b.min().y,
                              (i & 1) != 0 ? b.max().z : b.min().z});
        along[i] = Vector3::Dot(corners[i] - eye.Position(), forward);
    }
    std::vector<Vector3> seen;
    for (int i = 0; i < 8; ++i)
        if (along[i] >= nearZ) seen.push_back(corners[i]);
    if (seen.empty()) return false;
    // The edges of the box join corners that differ in one coordinate.
    for (int i = 0; i < 8; ++i)
        for (const int bit : {1, 2, 4}) {
            const int j = i | bit;
            // i | bit equals i when the bit is already set, so each of the 12 edges is met once.
            // An edge with both ends on one side needs no cut, and skipping it keeps the divisor
            // below from being zero.
            if (j == i || (along[i] >= nearZ) == (along[j] >= nearZ)) continue;
            // With nearZ 0.5 and ends at -1.5 and 2.5, k is 2 / 4 = 0.5: the cut lies halfway
            // along the edge.
            const float k = (nearZ - along[i]) / (along[j] - along[i]);
            seen.push_back(corners[i] + (corners[j] - corners[i]) * k);
        }
    box[0] = box[1] = 1e30;
    box[2] = box[3] = -1e30;
    depth = 0;
    for (const Vector3& p : seen) {
        const Vector3 s = cam.WorldToScreenPoint(p);
        const double py = static_cast<double>(height) - s.y;
        box[0] = std::min(box[0], static_cast<double>(s.x));
        box[1] = std::min(box[1], py);
        box[2] = std::max(box[2], static_cast<double>(s.x));
        box[3] = std::max(box[3], py);
        depth = std::max(depth, std::max(s.z, nearZ));
    }
    return true;
}

void AddMeshes(const Camera& cam, int height, cairo_t* cr, std::vector<Drawn>& out) {
    for (MeshRenderer* r : SceneObject::FindObjectsOfType<MeshRenderer>()) {
        if (!cam.DrawsLayer(r->Object()->Layer())) continue;
        const std::shared_ptr<Mesh> mesh = r->DrawnMesh();
        const std::shared_ptr<Material> material = r->sharedMaterial();
        if (mesh == nullptr || material == nullptr || !material->HasProperty("_Color")) continue;
        const Color c = material->GetColor("_Color");
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(c.a > 0)) continue;
        std::array<double, 4> box{};
        float depth = 0;
        if (!ScreenBox(cam, *r, *mesh, height, box.data(), depth)) continue;
        out.push_back({depth, [cr, box, c] {
                           cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                           // At least one pixel each way, so that a far or edge-on mesh still
                           // shows.
                           cairo_rectangle(cr, box[0], box[1], std::max(1.0, box[2] - box[0]),
                                           std::max(1.0, box[3] - box[1]));
                           cairo_fill(cr);
                       }});
    }
}

void AddLines(const Camera& cam, int height, cairo_t* cr, std::vector<Drawn>& out) {
    // A line's width becomes pixels by projecting a second point that far along the camera's
    // right, which stays at the same view depth.
    const Vector3 right = cam.Object()->GetTransform().Rotation() * Vector3{1, 0, 0};
    for (LineRenderer* line : SceneObject::FindObjectsOfType<LineRenderer>()) {
        if (!line->IsActiveAndEnabled() || !cam.DrawsLayer(line->Object()->Layer())) continue;
        const int n = line->positionCount();
        // Also keeps the n - 1 below from being zero.
        if (n < 2) continue;
        const Transform& t = line->Object()->GetTransform();
        struct Point {
            double x, y, width;
            Color color;
        };
        std::vector<Point> points;
        float depth = 0;
        bool visible = true;
        for (int i = 0; i < n && visible; ++i) {
            const Vector3 p =
                line->useWorldSpace() ? line->GetPosition(i) : t.TransformPoint(line->GetPosition(i));
            const float share = static_cast<float>(i) / static_cast<float>(n - 1);
            const float w = (line->startWidth() + (line->endWidth() - line->startWidth()) * share) *
                            line->widthMultiplier();
            const Vector3 s = cam.WorldToScreenPoint(p);
            const Vector3 edge = cam.WorldToScreenPoint(p + right * w);
            // One point at or behind the camera drops the whole line; it is not cut at the near
            // plane as a box is.
            visible = s.z > 0 && edge.z > 0;
            const double px = std::hypot(edge.x - s.x, edge.y - s.y);
            points.push_back({s.x, static_cast<double>(height) - s.y, std::max(1.0, px),
                              line->colorGradient().Evaluate(share)});
            // Adds up to the mean depth of the points, where a mesh counts by its farthest one.
            depth += s.z / static_cast<float>(n);
        }
        if (!visible) continue;
        out.push_back({depth, [cr, points] {
                           cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                           // A cairo stroke has one width, and here one plain colour, so each
                           // segment is stroked alone with the mean of its two ends; the round
                           // caps fill the joints.
                           for (size_t i = 0; i + 1 < points.size(); ++i) {
                               const Point& a = points[i];
                               const Point& b = points[i + 1];
                               cairo_set_source_rgba(cr, (a.color.r + b.color.r) / 2,
                                                     (a.color.g + b.color.g) / 2, (a.color.b + b.color.b) / 2,
                                                     (a.color.a + b.color.a) / 2);
                               cairo_set_line_width(cr, (a.width + b.width) / 2);
                               cairo_move_to(cr, a.x, a.y);
                               cairo_line_to(cr, b.x, b.y);
                               cairo_stroke(cr);
                           }
                       }});
    }
}

}  // namespace

int WorldPainter::Draw(cairo_t* cr, int height) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    int drawn = 0;
    cairo_save(cr);
    // Projected points are already in pixels, so the caller's transform is dropped until the
    // restore below.
    cairo_identity_matrix(cr);
    for (const Camera* cam : cameras) {
        if (!cam->IsActiveAndEnabled() || cam->targetTexture() != nullptr) continue;
        // Any other clear flag paints nothing, so what earlier cameras drew stays beneath.
        if (cam->clearFlags() == CameraClearFlags::Skybox)
            Fill(cr, kSky);
        else if (cam->clearFlags() == CameraClearFlags::SolidColor)
            Fill(cr, cam->backgroundColor());
        std::vector<Drawn> items;
        AddMeshes(*cam, height, cr, items);
        AddLines(*cam, height, cr, items);
        std::stable_sort(items.begin(), items.end(),
                         [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });
        for (const Drawn& item : items) item.draw();
        // A renderer drawn by two cameras counts twice.
        drawn += static_cast<int>(items.size());
    }
    cairo_restore(cr);
    return drawn;
}

}  // namespace tez::platform::render
