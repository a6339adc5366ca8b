/*
 * Builds a square mesh that follows the ground and makes grass objects stretch in rhythm. A grid
 * request starts a routine that waits for the end of the frame and then calls Build. Build gathers
 * the colliders on the ground layers, sends one vertical ray per vertex against them and passes
 * the finished arrays to the mesh. The arrays and the mesh stay in the component between builds,
 * and disabling stops the pending routine before dropping the mesh. The grass part is independent:
 * Update starts one short routine per period, which scales the children recorded in Start.
 */
#include "battle/scene3d/GridGenerator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/frame/Engine.h"
#include "platform/scene/Physics.h"

namespace tez {

using platform::RoutineHost;
using platform::SceneObject;
using platform::Vector3;

namespace {

// A ground collider with, for boxes and planes, its extent across x and z in the world: a
// vertical ray outside it cannot hit, and most rays of the grid miss most pieces.
struct GroundPiece {
    // Borrowed from the scene; the pieces live only as long as one Build call.
    const platform::Collider* collider = nullptr;
    // While false, the extent is unknown and MayHit lets every ray through to the exact test.
    bool bounded = false;
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;

    // Takes the extent from the transformed corners, so a turned piece gets a larger box than its
    // own sides: a square of side 2 turned 45 degrees about y spans about -1.414 to 1.414 on x and
    // z.
    static GroundPiece Of(const platform::Collider& collider) {
        GroundPiece piece{&collider};
        Vector3 center, half;
        if (const auto* box = dynamic_cast<const platform::BoxCollider*>(&collider)) {
            center = box->center();
            half = box->size() / 2.0f;
        } else if (const auto* plane = dynamic_cast<const platform::PlaneCollider*>(&collider)) {
            half = {plane->size() / 2.0f, 0, plane->size() / 2.0f};
        } else {
            // Other shapes stay unbounded and are tested exactly for every vertex.
            return piece;
        }
        const platform::Transform& tr = collider.Object()->GetTransform();
        piece.bounded = true;
        // Inverted infinities let the first corner set both ends of each range.
        piece.minX = piece.minZ = INFINITY;
        piece.maxX = piece.maxZ = -INFINITY;
        // The three bits of corner choose the signs of x, y and z: corner 5 is +x, -y, +z. All
        // eight are needed because a tilted box can have its extreme at any of them.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local{center.x + ((corner & 1) != 0 ? half.x : -half.x),
                                center.y + ((corner & 2) != 0 ? half.y : -half.y),
                                center.z + ((corner & 4) != 0 ? half.z : -half.z)};
            const Vector3 w = tr.TransformPoint(local);
            piece.minX = std::min(piece.minX, w.x);
            piece.maxX = std::max(piece.maxX, w.x);
            piece.minZ = std::min(piece.minZ, w.z);
            piece.maxZ = std::max(piece.maxZ, w.z);
        }
        // A little slack for rounding at the edges.
        const float slack = 1e-4f * (1 + std::max(piece.maxX - piece.minX, piece.maxZ - piece.minZ));
        piece.minX -= slack;
        piece.maxX += slack;
        piece.minZ -= slack;
        piece.maxZ += slack;
        return piece;
    }
    // Ignores height, so it holds only for vertical rays. A true result is no hit yet; Intersect
    // decides.
    bool MayHit(Vector3 origin) const {
        return !bounded || (origin.x >= minX && origin.x <= maxX && origin.z >= minZ && origin.z <= maxZ);
    }
};

}  // namespace

void GridGenerator::Awake() {
    meshRenderer = Object()->GetComponent<platform::MeshRenderer>();
    meshFilter = Object()->GetComponent<platform::MeshFilter>();
}

void GridGenerator::GenerateAdaptiveGrid(float defY) {
    if (!Object()->ActiveInHierarchy()) return;
    // Stopping the earlier request first leaves one rebuild per frame, with the last height asked
    // for.
    generateAdaptiveGridCor.Stop();
    generateAdaptiveGridCor = RoutineHost::OnObject(Object()).Start(GenerateAdaptiveGridIE(this, defY));
}

// Static, with a live reference in place of this, because the component may be destroyed while the
// routine is suspended.
platform::Routine GridGenerator::GenerateAdaptiveGridIE(LiveComponent<GridGenerator> self, float defY) {
    co_await platform::EndOfFrame();
    GridGenerator* me = self.Get();
    if (me == nullptr) co_return;
    me->Build(defY);
    // The routine is still executing here, so its handle is detached and emptied, not stopped.
    me->generateAdaptiveGridCor.Detach();
    me->generateAdaptiveGridCor = {};
}

void GridGenerator::Build(float defY) {
    if (mesh == nullptr || mesh->IsDestroyed()) mesh = platform::Mesh::Create(kMeshName);
    // A negative size counts as 0, which gives a single vertex and no triangles.
    const int n = gridSize > 0 ? gridSize : 0;
    // A row of n cells needs n + 1 vertices: 100 cells need 101, so 10201 in all.
    const size_t side = static_cast<size_t>(n) + 1;
    const float size = cellSize * static_cast<float>(n);
    const float half = size / 2;
    // Sized at the first build and again only when the grid size changes.
    if (verticesArr.size() != side * side) {
        verticesArr.resize(side * side);
        uvsArr.resize(side * side);
        trianglesArr.resize(static_cast<size_t>(n) * n * 6);
    }
    const platform::Transform& tr = Object()->GetTransform();
    // With a ray length of 1000 the ray starts 550 above the point it is lifted from and reaches
    // 450 below it.
    const Vector3 rayLift{0, kRayLift + raycastDistance / 2, 0};
    // The ground's colliders gathered once: a scene-wide ray cast per vertex walks the whole
    // scene 10201 times on the board. Nearest hit first, as the engine's ray cast answers.
    std::vector<GroundPiece> ground;
    // Shifting the mask right by the layer number brings that layer's bit to the lowest place: a
    // mask of 1 << 13 admits layer 13 and refuses layer 3.
    for (const platform::Collider* collider : SceneObject::FindObjectsOfType<platform::Collider>())
        if ((groundLayer >> collider->Object()->Layer() & 1) != 0)
            ground.push_back(GroundPiece::Of(*collider));
    // Gives the nearest hit within raycastDistance in world space, or nothing when no piece is
    // under the origin.
    const auto groundBelow = [&](Vector3 origin) -> std::optional<Vector3> {
        const platform::Ray ray{origin, {0, -1, 0}};
        std::optional<float> nearest;
        for (const GroundPiece& piece : ground) {
            if (!piece.MayHit(origin)) continue;
            const auto contact = piece.collider->Intersect(ray);
            if (contact && contact->distance <= raycastDistance && (!nearest || contact->distance < *nearest))
                nearest = contact->distance;
        }
        if (!nearest) return std::nullopt;
        return origin + ray.direction * *nearest;
    };
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            // Centres the grid on the object: with 2 cells of size 1, half is 1 and j = 0, 1, 2
            // gives x = -1, 0, 1.
            localPos.x = cellSize * static_cast<float>(j) - half;
            localPos.z = cellSize * static_cast<float>(i) - half;
            const Vector3 w = tr.TransformPoint(localPos);
            const auto hit = groundBelow(w + rayLift);
            float h = defY;
            if (hit) {
                // Back in the object's local space, where defY, heightOffset and the mesh vertices
                // are measured.
                h = tr.InverseTransformPoint(*hit).y + heightOffset;
                // The offset is already included: with defY 2 and offset 0.1, ground at 1.5 gives
                // 1.6 and is kept, while ground at 1 gives 1.1, below the limit of 1.4, and the
                // vertex goes to 2.
                if (h < defY - kHoleDepth) h = defY;
            }
            localPos.y = h;
            const size_t index = static_cast<size_t>(i) * side + static_cast<size_t>(j);
            verticesArr[index] = {localPos.x, h, localPos.z};
            // A grid without cells has size 0, and the division would have no meaning.
            uvsArr[index] = size > 0
                                ? platform::Vector2{(localPos.x + half) / size, (localPos.z + half) / size}
                                : platform::Vector2{};
        }
    }
    size_t t = 0;
    for (int row = 0; row < n; ++row) {
        for (int c = 0; c < n; ++c) {
            const int v = row * (n + 1) + c;
            // Two triangles per cell share the edge from v + 1 to v + n + 1 and wind the same way.
            // For n = 2 and v = 0 they are 0, 3, 1 and 1, 3, 4.
            for (int index : {v, v + n + 1, v + 1, v + 1, v + n + 1, v + n + 2}) trianglesArr[t++] = index;
        }
    }
    // A mesh of another vertex count takes its new triangles only once the vertices fit them.
    mesh->Clear();
    // The wider index format must be in place before triangles refer to vertices that 16 bits
    // cannot number.
    if (side * side > static_cast<size_t>(platform::Mesh::kMaxUInt16Vertices))
        mesh->SetIndexFormat(platform::IndexFormat::UInt32);
    mesh->SetVertices(verticesArr);
    mesh->SetTriangles(trianglesArr);
    mesh->SetUV(uvsArr);
    // Normals and bounds derive from the vertices and triangles, so both must be set by now.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (platform::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(mesh);
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetEnabled(true);
}

void GridGenerator::DisMesh() {
    if (mesh == nullptr) return;
    platform::Mesh::Destroy(mesh.get());
    mesh = nullptr;
}

void GridGenerator::OnDisable() {
    // A routine left pending could build a new mesh after this one is dropped.
    generateAdaptiveGridCor.Stop();
    DisMesh();
}

void GridGenerator::OnDestroy() {
    generateAdaptiveGridCor.Stop();
    DisMesh();
    verticesArr = {};
    uvsArr = {};
    trianglesArr = {};
}

namespace {

float RealTime() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

}  // namespace

void GrassBackground::Start() {
    nearGrassShakeTime = RealTime();
    grassTr.clear();
    // Recorded once as weak references: children added later do not shake, and destroyed ones are
    // skipped in ShakeIE.
    for (const auto& child : Object()->Children()) grassTr.push_back(child);
}

void GrassBackground::Update() {
    if (RealTime() <= nearGrassShakeTime + grassShakeSpace) return;
    // Advanced by the period, not to now: after a stall it catches up one shake per frame.
    nearGrassShakeTime += grassShakeSpace;
    // Detached because each shake ends by itself and nothing needs to stop it early.
    RoutineHost::OnObject(Object()).Start(ShakeIE(this)).Detach();
}

platform::Routine GrassBackground::ShakeIE(LiveComponent<GrassBackground> self) {
    const float start = RealTime();
    co_await platform::NextFrame();
    for (;;) {
        GrassBackground* me = self.Get();
        if (me == nullptr) co_return;
        const float elapsed = RealTime() - start;
        // A shake time of 0 or less gives r = 1 and so no lift, without dividing by it.
        const float r = me->grassShakeTime > 0 ? elapsed / me->grassShakeTime : 1;
        // The stretch peaks halfway: 0.04 s into a shake of 0.08 s, r is 0.5 and the height scale
        // is 1.5.
        const float lift = r < 0.5f ? r : 1 - r;
        for (const auto& handle : me->grassTr)
            if (SceneObject* grass = AliveObject(handle))
                grass->GetTransform().SetLocalScale({1, 1 + lift, 1});
        if (elapsed > me->grassShakeTime) co_return;
        co_await platform::NextFrame();
    }
}

}  // namespace tez
