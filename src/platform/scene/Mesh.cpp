/*
 * Keeps a mesh's arrays consistent with one another as they are replaced, combined or generated.
 * The vertex count is the reference: per-vertex arrays must match it or be empty, and triangle
 * indices must stay below it, so vertices are set before anything that refers to them. Setters
 * check first and store afterwards, reporting a refusal through one shared helper. Combining
 * gathers its result in local arrays and stores it at the end, and the grid builder feeds
 * generated data through the same setters.
 */
#include "platform/scene/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/EngineLog.h"

namespace tez::platform {

Bounds Bounds::Of(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    // Starts from the first point rather than zero, which would pull the origin into every box.
    // Points at x = 2 and x = 6 give centre 4 and extent 2.
    Vector3 lo = points.front(), hi = points.front();
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Frees no object: the shared pointers still own it, and holders learn of the end through
// IsDestroyed.
void Mesh::Destroy(Mesh* mesh) {
    if (mesh == nullptr) return;
    mesh->Clear();
    mesh->destroyed_ = true;
}

// The constant false lets a setter log and leave in one return statement.
bool Mesh::Refuse(const std::string& why) const {
    EngineLog::LogError("Mesh \"" + name_ + "\": " + why);
    return false;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    const size_t count = vertices.size();
    // Both limits are tested before any member changes, so a refusal leaves the old vertices and
    // triangles together.
    if (count > static_cast<size_t>(kMaxVertexCount))
        return Refuse(std::to_string(count) + " vertices exceed the limit of " +
                      std::to_string(kMaxVertexCount));
    if (indexFormat_ == IndexFormat::UInt16 && count > static_cast<size_t>(kMaxUInt16Vertices))
        return Refuse(std::to_string(count) + " vertices need the 32-bit index format");
    vertices_ = std::move(vertices);
    // Triangles are kept or dropped whole: going from 6 vertices to 4 drops {0, 1, 5} and keeps
    // {0, 2, 1}. Stored indices were checked to be non-negative, so the upper bound is the only
    // test needed. A sub-mesh that loses all its triangles stays as an empty one, so the numbers
    // of the others do not shift.
    for (auto& triangles : subMeshes_) {
        std::vector<int> kept;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            if (triangles[i] < static_cast<int>(count) && triangles[i + 1] < static_cast<int>(count) &&
                triangles[i + 2] < static_cast<int>(count))
                kept.insert(kept.end(), triangles.begin() + static_cast<long>(i),
                            triangles.begin() + static_cast<long>(i) + 3);
        }
        triangles = std::move(kept);
    }
    // Arrays whose length still matches are kept as they are. Normals therefore do not follow
    // moved vertices until RecalculateNormals is called.
    if (uv_.size() != count) uv_.clear();
    if (normals_.size() != count) normals_.clear();
    if (boneIndices_.size() != count) boneIndices_.clear();
    RecalculateBounds();
    return true;
}

bool Mesh::PerVertexFits(size_t count, const char* what) const {
    // An empty array is accepted at any vertex count; that is how a caller removes the data.
    if (count == 0 || count == vertices_.size()) return true;
    return Refuse(std::to_string(count) + " " + what + " for " + std::to_string(vertices_.size()) +
                  " vertices");
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!PerVertexFits(uv.size(), "texture coordinates")) return false;
    uv_ = std::move(uv);
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!PerVertexFits(normals.size(), "normals")) return false;
    normals_ = std::move(normals);
    return true;
}

bool Mesh::SetBoneIndices(std::vector<int> bones) {
    if (!PerVertexFits(bones.size(), "bone indices")) return false;
    boneIndices_ = std::move(bones);
    return true;
}

// A new mesh starts in the 16-bit format, so a large one must switch to 32 bits before
// SetVertices.
bool Mesh::SetIndexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && vertices_.size() > static_cast<size_t>(kMaxUInt16Vertices))
        return Refuse("16-bit indices cannot address " + std::to_string(vertices_.size()) + " vertices");
    indexFormat_ = format;
    return true;
}

bool Mesh::SetSubMeshCount(int count) {
    if (count < 0) return Refuse("sub-mesh count " + std::to_string(count) + " is negative");
    // Each sub-mesh is at least its own vector: a count from data must not run memory out.
    if (count > kMaxVertexCount)
        return Refuse("sub-mesh count " + std::to_string(count) + " exceeds the limit");
    // Shrinking discards the last sub-meshes together with their triangles.
    subMeshes_.resize(static_cast<size_t>(count));
    return true;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& triangles : subMeshes_) all.insert(all.end(), triangles.begin(), triangles.end());
    return all;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    // The old lists are set aside because the indexed overload needs a sub-mesh 0 to write to. If
    // it refuses the new triangles, the old lists are put back.
    const auto before = std::move(subMeshes_);
    subMeshes_.assign(1, {});
    if (SetTriangles(std::move(triangles), 0)) return true;
    subMeshes_ = before;
    return false;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    // Static, so the returned reference stays valid after the call. A reference to a real sub-mesh
    // lasts only while the sub-mesh lists are left alone.
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount())
        return Refuse("no sub-mesh " + std::to_string(subMesh) + " of " + std::to_string(subMeshCount()));
    if (triangles.size() % 3 != 0)
        return Refuse(std::to_string(triangles.size()) + " triangle indices are not a multiple of 3");
    // Every index is checked before the list is stored, so one bad index refuses the whole list.
    // On a mesh without vertices any index fails.
    for (int index : triangles)
        if (index < 0 || index >= vertexCount())
            return Refuse("triangle index " + std::to_string(index) + " outside " +
                          std::to_string(vertexCount()) + " vertices");
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    return true;
}

// Counts indices, three per triangle, over all sub-meshes.
int Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& triangles : subMeshes_) n += triangles.size();
    return static_cast<int>(n);
}

// Adds each face's normal to its three corners, then scales the sums to length 1. Faces sharing a
// vertex index blend into a smooth edge, even across sub-meshes; vertices at the same place with
// different indices keep separate normals.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const auto& triangles : subMeshes_) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // The cross product's length is twice the area: larger faces weigh more.
            const Vector3 face =
                Vector3::Cross(vertices_[static_cast<size_t>(b)] - vertices_[static_cast<size_t>(a)],
                               vertices_[static_cast<size_t>(c)] - vertices_[static_cast<size_t>(a)]);
            for (int v : {a, b, c}) sums[static_cast<size_t>(v)] = sums[static_cast<size_t>(v)] + face;
        }
    }
    for (Vector3& n : sums) {
        const float length = std::sqrt(Vector3::Dot(n, n));
        // The test avoids dividing by zero for a vertex without faces and discards sums that
        // overflowed.
        n = length > 0 && std::isfinite(length) ? n / length : Vector3{};
    }
    normals_ = std::move(sums);
}

// Leaves no sub-mesh at all, so refilling needs SetSubMeshCount or the one-argument SetTriangles
// before the indexed one. The destroyed mark is not touched.
void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    normals_.clear();
    subMeshes_.clear();
    boneIndices_.clear();
    bindposes_.clear();
    bounds_ = {};
}

// Works in three passes: pick the usable entries and check the total, find which per-vertex arrays
// the result can have, then append entry by entry. Members are replaced only at the end, so a
// refusal changes nothing and this mesh may itself be among the entries.
bool Mesh::CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes, bool useMatrices) {
    size_t total = 0;
    std::vector<const CombineInstance*> used;
    for (const CombineInstance& entry : entries) {
        if (entry.mesh == nullptr || entry.mesh->IsDestroyed()) {
            EngineLog::LogWarning("Mesh \"" + name_ + "\": a combine entry without a mesh is skipped");
            continue;
        }
        if (entry.subMeshIndex < 0 || entry.subMeshIndex >= entry.mesh->subMeshCount()) {
            EngineLog::LogWarning("Mesh \"" + name_ + "\": combine entry \"" + entry.mesh->name() +
                                  "\" has no sub-mesh " + std::to_string(entry.subMeshIndex) +
                                  " and is skipped");
            continue;
        }
        // Counts the whole mesh even though one sub-mesh's triangles are taken, so a mesh listed
        // for two of its sub-meshes counts twice.
        total += entry.mesh->vertices_.size();
        used.push_back(&entry);
    }
    if (total > static_cast<size_t>(kMaxVertexCount))
        return Refuse("combining " + std::to_string(total) + " vertices exceeds the limit of " +
                      std::to_string(kMaxVertexCount));
    if (indexFormat_ == IndexFormat::UInt16 && total > static_cast<size_t>(kMaxUInt16Vertices))
        return Refuse("combining " + std::to_string(total) + " vertices needs the 32-bit index format");

    // Texture coordinates and normals survive only if every used mesh has them, since a partly
    // filled array would break the one-per-vertex rule. Bones have a value for "none", so one
    // skinned mesh is enough to keep them.
    bool allUv = true, allNormals = true, anyBones = false;
    for (const CombineInstance* e : used) {
        allUv = allUv && e->mesh->uv_.size() == e->mesh->vertices_.size();
        allNormals = allNormals && e->mesh->normals_.size() == e->mesh->vertices_.size();
        anyBones = anyBones || !e->mesh->boneIndices_.empty();
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> bones;
    std::vector<Matrix4x4> bindposes;
    // Merging starts with its single list, so a combine with no usable entries still leaves one
    // empty sub-mesh.
    std::vector<std::vector<int>> subMeshes(mergeSubMeshes ? 1 : 0);
    for (const CombineInstance* e : used) {
        const Mesh& m = *e->mesh;
        // Both bases are read before this entry's data is appended. After a first mesh of 4
        // vertices and 3 bind poses, index 2 of the second becomes 6 and its bone 1 becomes 4.
        const int base = static_cast<int>(vertices.size());
        const int boneBase = static_cast<int>(bindposes.size());
        for (const Vector3& v : m.vertices_)
            vertices.push_back(useMatrices ? e->transform.MultiplyPoint3x4(v) : v);
        if (allUv) uv.insert(uv.end(), m.uv_.begin(), m.uv_.end());
        if (allNormals) {
            for (const Vector3& n : m.normals_) {
                Vector3 turned = useMatrices ? e->transform.MultiplyVector(n) : n;
                // A scale in the transform changes the length, so it is brought back to 1; a
                // normal without a usable length becomes zero.
                const float length = std::sqrt(Vector3::Dot(turned, turned));
                normals.push_back(length > 0 && std::isfinite(length) ? turned / length : Vector3{});
            }
        }
        if (anyBones) {
            for (size_t i = 0; i < m.vertices_.size(); ++i) {
                // Vertices of an unskinned mesh get -1, and -1 is not shifted, as adding the base
                // would turn it into a real bone.
                const int bone = i < m.boneIndices_.size() ? m.boneIndices_[i] : -1;
                bones.push_back(bone < 0 ? -1 : bone + boneBase);
            }
        }
        bindposes.insert(bindposes.end(), m.bindposes_.begin(), m.bindposes_.end());
        if (!mergeSubMeshes) subMeshes.emplace_back();
        // The last list is the shared one when merging and the one just added otherwise.
        std::vector<int>& into = subMeshes.back();
        for (int index : m.subMeshes_[static_cast<size_t>(e->subMeshIndex)]) into.push_back(index + base);
    }
    vertices_ = std::move(vertices);
    uv_ = std::move(uv);
    normals_ = std::move(normals);
    boneIndices_ = std::move(bones);
    bindposes_ = std::move(bindposes);
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
    return true;
}

std::shared_ptr<Mesh> BuildGridMesh(std::string name, float width, float depth, int cellsX, int cellsZ,
                                    const std::function<float(int column, int row)>& heightAt) {
    // Computed in 64 bits, as adding 1 to the largest int or multiplying two large counts would
    // overflow 32 bits.
    const int64_t count = (static_cast<int64_t>(cellsX) + 1) * (static_cast<int64_t>(cellsZ) + 1);
    // The cell counts need their own test: -3 by -3 gives (-2) * (-2) = 4, which looks like a
    // valid vertex count.
    if (cellsX < 1 || cellsZ < 1 || count > Mesh::kMaxVertexCount) {
        EngineLog::LogError("Mesh \"" + name + "\": a grid of " + std::to_string(cellsX) + " x " +
                            std::to_string(cellsZ) + " cells is refused (1 to the vertex limit of " +
                            std::to_string(Mesh::kMaxVertexCount) + ")");
        return nullptr;
    }
    auto mesh = Mesh::Create(std::move(name));
    // Must come before SetVertices, which refuses this many vertices in 16 bits. A grid of 255 x
    // 255 cells has 65536 vertices, one too many.
    if (count > Mesh::kMaxUInt16Vertices) mesh->SetIndexFormat(IndexFormat::UInt32);
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(static_cast<size_t>(count));
    uv.reserve(static_cast<size_t>(count));
    // Row by row with columns innermost, the numbering GridTriangles relies on. The bounds are
    // inclusive because n cells have n + 1 vertices along a side.
    for (int row = 0; row <= cellsZ; ++row) {
        for (int column = 0; column <= cellsX; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(cellsX);
            const float v = static_cast<float>(row) / static_cast<float>(cellsZ);
            float y = heightAt ? heightAt(column, row) : 0.0f;
            // One bad height is flattened to 0 so that it cannot spoil the bounds or the
            // neighbouring normals.
            if (!std::isfinite(y)) y = 0;
            // Subtracting 0.5 centres the grid: width 10 with 2 cells gives x = -5, 0 and 5.
            vertices.push_back({(u - 0.5f) * width, y, (v - 0.5f) * depth});
            uv.push_back({u, v});
        }
    }
    // The order matters: coordinates and triangles are checked against the vertices, and normals
    // are computed from the triangles.
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(GridTriangles(cellsX + 1, cellsZ + 1));
    mesh->RecalculateNormals();
    return mesh;
}

std::vector<int> GridTriangles(int columns, int rows) {
    std::vector<int> triangles;
    // A single row or column of vertices encloses no cell, so the list is empty.
    if (columns < 2 || rows < 2) return triangles;
    triangles.reserve(static_cast<size_t>(columns - 1) * static_cast<size_t>(rows - 1) * 6);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // The cell's corners: a and b on this row, c and d on the next. With 3 columns, row 1,
            // column 0 gives 3, 4, 6, 7 and the triangles {3, 6, 4} and {4, 6, 7}.
            const int a = row * columns + column, b = a + 1, c = a + columns, d = c + 1;
            // Wound so that each face normal (second minus first) x (third minus first) points up.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    return triangles;
}

}  // namespace tez::platform
