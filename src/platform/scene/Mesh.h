// Meshes built in code, as records: vertices, texture coordinates, normals, sub-meshes each with
// its own triangle list (three vertex indices per triangle), bounds, the index format, and for
// skinned meshes one bone per vertex (rigid skinning) with the bind poses. Nothing is uploaded.
// A mesh is shared by std::shared_ptr; Destroy empties it and marks it destroyed, so a holder
// that still shows it reads none (MeshFilter.h), never a dangling pointer. Sizes come from
// templates and script data: more than kMaxVertexCount vertices, a negative count or an index
// outside the vertices is refused with an error naming the mesh, and the mesh stays as it was.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Matrix4x4.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    friend bool operator==(const Bounds& a, const Bounds& b) = default;
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // The smallest box holding every point; a box of size 0 at the origin for none.
    static Bounds Of(const std::vector<Vector3>& points);
};

// 16 bits hold up to 65535 vertices; 32 bits up to the vertex limit.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

class Mesh;

// One entry of a combine: the sub-mesh of a mesh and the placement its vertices take.
struct CombineInstance {
    std::shared_ptr<Mesh> mesh;
    int subMeshIndex = 0;
    Matrix4x4 transform = Matrix4x4::Identity();
};

class Mesh {
  public:
    static constexpr int kMaxVertexCount = 1000000;
    static constexpr int kMaxUInt16Vertices = 65535;

    explicit Mesh(std::string name = "") : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> Create(std::string name = "") {
        return std::make_shared<Mesh>(std::move(name));
    }
    // Empties the mesh and marks it destroyed; holders then read none. Nothing for null.
    static void Destroy(Mesh* mesh);
    bool IsDestroyed() const { return destroyed_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Refused (false, an error) above the vertex limit, or above 65535 vertices in 16-bit
    // format. Triangles that point past the new vertices are dropped; texture coordinates,
    // normals and bones of another count are cleared. The bounds follow.
    bool SetVertices(std::vector<Vector3> vertices);
    // Of the vertex count or empty; another count is refused.
    const std::vector<Vector2>& uv() const { return uv_; }
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Vector3>& normals() const { return normals_; }
    bool SetNormals(std::vector<Vector3> normals);

    IndexFormat indexFormat() const { return indexFormat_; }
    // 16 bits is refused while the mesh has more vertices than it can address.
    bool SetIndexFormat(IndexFormat format);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // New sub-meshes are empty; a negative count is refused.
    bool SetSubMeshCount(int count);
    // Every sub-mesh's triangles, one after another.
    std::vector<int> triangles() const;
    // One sub-mesh with these triangles.
    bool SetTriangles(std::vector<int> triangles);
    // Empty for a sub-mesh the mesh does not have.
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Refused for a sub-mesh it does not have, a count not a multiple of 3 or an index outside
    // the vertices.
    bool SetTriangles(std::vector<int> triangles, int subMesh);
    int indexCount() const;

    // Per vertex, the face normals of its triangles weighted by their area, of length 1. A vertex
    // of no triangle, or only of triangles without area, gets (0, 0, 0).
    void RecalculateNormals();
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds() { bounds_ = Bounds::Of(vertices_); }

    // Skinning: the bone of each vertex (an index into the bind poses and the renderer's bones;
    // -1 for none), of the vertex count or empty, and each bone's world-to-bone matrix at bind time.
    const std::vector<int>& boneIndices() const { return boneIndices_; }
    bool SetBoneIndices(std::vector<int> bones);
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    // Drops vertices, triangles and the rest; keeps the name and the index format.
    void Clear();

    // Replaces this mesh by the entries, in order: each brings all its mesh's vertices (placed
    // by its transform when `useMatrices`) and the triangles of its sub-mesh, into one sub-mesh
    // (`mergeSubMeshes`) or one sub-mesh per entry. Bone indices move past the bind poses of the
    // entries before. Entries without a mesh or with a sub-mesh their mesh lacks are skipped
    // with a warning; a total above the vertex limit is refused.
    bool CombineMeshes(const std::vector<CombineInstance>& entries, bool mergeSubMeshes = true,
                       bool useMatrices = true);

  private:
    bool Refuse(const std::string& why) const;
    // An array of one entry per vertex, or empty.
    bool PerVertexFits(size_t count, const char* what) const;

    std::string name_;
    bool destroyed_ = false;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<std::vector<int>> subMeshes_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
    std::vector<int> boneIndices_;
    std::vector<Matrix4x4> bindposes_;
};

// A flat grid in the x–z plane centred on the origin, `cellsX` by `cellsZ` quads of two
// triangles each, facing +y, with texture coordinates 0 to 1 across it; (cellsX + 1) x
// (cellsZ + 1) vertices. `heightAt` (optional) gives each vertex's y from its grid column and row.
// Null (and an error naming the mesh) for a count below 1 or past the vertex limit.
std::shared_ptr<Mesh> BuildGridMesh(std::string name, float width, float depth, int cellsX, int cellsZ,
                                    const std::function<float(int column, int row)>& heightAt = {});

// The triangles of a grid of `columns` x `rows` vertices numbered row by row, two per cell,
// facing +y when rows run along +z and columns along +x.
std::vector<int> GridTriangles(int columns, int rows);

}  // namespace tez::platform
