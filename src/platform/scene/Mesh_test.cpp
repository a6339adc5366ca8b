/*
 * Checks grid building, normals, combining and the refusal of bad sizes, then how a filter and a
 * renderer react when a mesh is destroyed or copied. Several tests start from the same small quad,
 * whose four vertices and six indices keep the expected numbers easy to work out by hand. The
 * tests that need scene objects set up a fresh engine first; the others work on meshes alone.
 */
#include "platform/scene/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

// A unit quad in the x–z plane: 4 vertices, 2 triangles.
std::shared_ptr<Mesh> Quad(std::string name, float x = 0) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices({{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}, {x + 1, 0, 1}});
    // Both triangles are wound so that the cross product of their edges points to +y: for 0, 2, 1
    // it is (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    return mesh;
}

// Neighbouring cells share vertices, so a grid has (cellsX + 1) * (cellsZ + 1) of them and six
// indices per cell: 4 by 1 cells give 5 * 2 = 10 vertices and 4 * 6 = 24 indices.
TEST(Mesh, GridCountsNormalsAndBounds) {
    struct Case {
        const char* name;
        float width, depth;
        int cellsX, cellsZ;
        int vertices, indices;
        Vector3 extents;
    };
    const Case cases[] = {
        {"2 x 2 quads", 2, 2, 2, 2, 9, 24, {1, 0, 1}},
        {"10 x 10 plane", 10, 10, 1, 1, 4, 6, {5, 0, 5}},
        {"one strip", 4, 1, 4, 1, 10, 24, {2, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = BuildGridMesh(c.name, c.width, c.depth, c.cellsX, c.cellsZ);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        EXPECT_EQ(mesh->indexCount(), c.indices);
        EXPECT_EQ(mesh->subMeshCount(), 1);
        EXPECT_EQ(mesh->uv().size(), static_cast<size_t>(c.vertices));
        EXPECT_EQ(mesh->bounds().center, (Vector3{0, 0, 0}));
        EXPECT_EQ(mesh->bounds().extents, c.extents);
        // The size is asserted first, since the loop below would pass without checking anything on
        // an empty list.
        ASSERT_EQ(mesh->normals().size(), static_cast<size_t>(c.vertices));
        for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, (Vector3{0, 1, 0}));
    }
}

TEST(Mesh, NormalsWithoutTrianglesOrAreaAreZeroNotNaN) {
    auto mesh = Mesh::Create("loose");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}});
    mesh->RecalculateNormals();
    for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, (Vector3{}));
    // A triangle of three points on one line has no area.
    mesh->SetTriangles({0, 1, 2});
    // The edges are parallel, so their cross product is zero and dividing by its length would give
    // NaN. The fourth vertex belongs to no triangle and has to stay zero as well.
    mesh->RecalculateNormals();
    for (const Vector3& n : mesh->normals()) {
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
        EXPECT_EQ(n, (Vector3{}));
    }
    EXPECT_EQ(Mesh::Create("empty")->bounds(), (Bounds{}));
}

TEST(Mesh, CombineIntoOneOrOneSubMeshPerEntry) {
    const std::vector<CombineInstance> entries = {{Quad("a"), 0, Matrix4x4::Identity()},
                                                  {Quad("b"), 0, Matrix4x4::Translate({5, 0, 0})}};
    auto merged = Mesh::Create("merged");
    ASSERT_TRUE(merged->CombineMeshes(entries, true, true));
    EXPECT_EQ(merged->vertexCount(), 8);
    EXPECT_EQ(merged->subMeshCount(), 1);
    // The second quad's vertices follow the first's four, so its indices move up by 4: 0, 2, 1
    // becomes 4, 6, 5.
    EXPECT_EQ(merged->GetTriangles(0), (std::vector<int>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}));
    EXPECT_EQ(merged->vertices()[4], (Vector3{5, 0, 0}));
    // The quads cover x from 0 to 1 and from 5 to 6, so together they span 6 and the extent is 3.
    EXPECT_EQ(merged->bounds().extents, (Vector3{3, 0, 0.5f}));

    auto apart = Mesh::Create("apart");
    ASSERT_TRUE(apart->CombineMeshes(entries, false, false));
    EXPECT_EQ(apart->vertexCount(), 8);
    EXPECT_EQ(apart->subMeshCount(), 2);
    EXPECT_EQ(apart->GetTriangles(1), (std::vector<int>{4, 6, 5, 5, 6, 7}));
    // Without the transforms the second quad stays where its mesh has it.
    EXPECT_EQ(apart->vertices()[4], (Vector3{0, 0, 0}));
}

TEST(Mesh, CombineTakesTheEntrysSubMeshAndMovesBoneIndices) {
    auto two = Quad("two");
    two->SetSubMeshCount(2);
    two->SetTriangles({1, 2, 3}, 1);
    two->SetBoneIndices({0, 0, 1, 1});
    two->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Identity()});
    auto combined = Mesh::Create("combined");
    test::LogCapture log;
    // The null entry and the one asking for sub-mesh 7 are skipped with a warning apiece, and the
    // combine still succeeds with the other two.
    ASSERT_TRUE(combined->CombineMeshes({{two, 1}, {two, 0}, {nullptr, 0}, {two, 7}}, true, false));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
    EXPECT_EQ(combined->GetTriangles(0), (std::vector<int>{1, 2, 3, 4, 6, 5, 5, 6, 7}));
    // Bone indices move by the bindposes already taken, not by the vertices: the first entry
    // brings two, so the second entry's 0, 0, 1, 1 becomes 2, 2, 3, 3.
    EXPECT_EQ(combined->boneIndices(), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(combined->bindposes().size(), 4u);
}

TEST(Mesh, SizesFromDataAreRefusedWithTheMeshsName) {
    test::LogCapture log;
    auto mesh = Quad("GroundGrid");
    std::vector<Vector3> tooMany(static_cast<size_t>(Mesh::kMaxVertexCount) + 1);
    // The 32-bit format is set first so that the 16-bit limit is not what refuses the vertices.
    EXPECT_FALSE(mesh->SetIndexFormat(IndexFormat::UInt32) && mesh->SetVertices(tooMany));
    EXPECT_FALSE(mesh->SetSubMeshCount(-1));
    // The quad has vertices 0 to 3, so 9 is out of range. The next calls break other rules:
    // indices not in threes, a sub-mesh that does not exist, and one UV for four vertices.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 9}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 3));
    EXPECT_FALSE(mesh->SetUV({{0, 0}}));
    EXPECT_EQ(log.Count(LogType::Error, "Mesh \"GroundGrid\""), 6);
    // Nothing refused changed the mesh.
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->indexCount(), 6);

    // 16-bit indices address 65535 vertices at most.
    auto big = Mesh::Create("big");
    EXPECT_FALSE(big->SetVertices(std::vector<Vector3>(70000)));
    EXPECT_TRUE(big->SetIndexFormat(IndexFormat::UInt32));
    EXPECT_TRUE(big->SetVertices(std::vector<Vector3>(70000)));
    // The narrower format is refused while the mesh holds more vertices than it can address.
    EXPECT_FALSE(big->SetIndexFormat(IndexFormat::UInt16));

    log.Clear();
    EXPECT_EQ(BuildGridMesh("Neg", 1, 1, -2, 3), nullptr);
    EXPECT_EQ(BuildGridMesh("Huge", 1, 1, 2000, 2000), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Mesh \"Neg\""), 1);
    EXPECT_EQ(log.Count(LogType::Error, "Mesh \"Huge\""), 1);
    // Past 65535 vertices the grid takes 32-bit indices itself.
    auto wide = BuildGridMesh("Wide", 1, 1, 300, 300);
    // 300 cells a side make 301 * 301 = 90601 vertices.
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->indexFormat(), IndexFormat::UInt32);
}

TEST(Mesh, ADestroyedMeshLeavesItsHolderEmpty) {
    test::FreshEngine engine;
    SceneObject* object = SceneObject::Create("Ground");
    auto* filter = object->AddComponent<MeshFilter>();
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto mesh = Quad("ground");
    filter->SetSharedMesh(mesh);
    EXPECT_EQ(renderer->DrawnMesh(), mesh);
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::On);
    renderer->SetShadowCastingMode(ShadowCastingMode::Off);
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::Off);
    renderer->SetEnabled(false);
    EXPECT_EQ(renderer->DrawnMesh(), nullptr);
    renderer->SetEnabled(true);

    // The local pointer still keeps the object allocated, so the filter goes empty because it asks
    // IsDestroyed(), not because its pointer was cleared.
    Mesh::Destroy(mesh.get());
    EXPECT_EQ(filter->sharedMesh(), nullptr);
    EXPECT_EQ(filter->mesh(), nullptr);
    EXPECT_EQ(renderer->DrawnMesh(), nullptr);
}

TEST(Mesh, TheHoldersOwnMeshLeavesTheSharedOneAlone) {
    test::FreshEngine engine;
    auto* filter = SceneObject::Create("Ground")->AddComponent<MeshFilter>();
    auto shared = Quad("ground");
    filter->SetSharedMesh(shared);
    auto own = filter->mesh();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    own->SetVertices({{0, 0, 0}});
    EXPECT_EQ(shared->vertexCount(), 4);
    // After the first mesh() read the copy has replaced the given mesh inside the filter, so
    // sharedMesh() returns the copy too.
    EXPECT_EQ(filter->sharedMesh(), own);
}

}  // namespace
}  // namespace tez::platform
