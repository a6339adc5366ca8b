/*
 * Tests terrain data and its validation, the turning of a terrain into a mesh object in the scene,
 * the export of one grid cell as a mesh with basemaps, and the choice of default shader. Each test
 * gets its own engine with the kit's shaders registered. The first three tests run valid input
 * first and open a log capture only then, so their error counts cover the refused calls alone. A
 * refused call reports failure through its return value, logs one error and leaves earlier state
 * as it was.
 */
#include "platform/terrain/TerrainMeshKit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

struct TerrainMeshKitTest : ::testing::Test {
    // Members are built before the constructor body runs, so the shaders are registered with the
    // engine already in place.
    test::FreshEngine engine;
    TerrainMeshKitTest() { TerrainMeshKit::RegisterShaders(); }
};

TEST_F(TerrainMeshKitTest, TerrainDataKeepsItsSizeHeightsAndHoles) {
    auto data = TerrainData::Create("stage");
    EXPECT_TRUE(data->SetSize({200, 30, 100}));
    EXPECT_EQ(data->size(), (Vector3{200, 30, 100}));
    EXPECT_TRUE(data->SetHeightmapResolution(3));
    // Holes belong to the cells between height points: 3 points a side leave 2 cells a side.
    EXPECT_EQ(data->holesResolution(), 2);
    // Nine values fill the 3 x 3 grid: the 1 lands on the center point and the 2 on the last
    // corner, where it is cut to 1.
    EXPECT_TRUE(data->SetHeights({0, 0, 0, 0, 1, 0, 0, 0, 2}));
    // Kept within 0 to 1; between the points linear.
    EXPECT_EQ(data->GetHeight(2, 2), 1);
    // 0.25 of the side is grid position 0.5 and 0.5 is position 1, halfway between an edge point
    // of 0 and the center's 1. The result is a fraction; the terrain's height of 30 is not
    // multiplied in.
    EXPECT_FLOAT_EQ(data->GetInterpolatedHeight(0.25f, 0.5f), 0.5f);
    data->SetHole(1, 0, true);
    EXPECT_FALSE(data->IsSolid(1, 0));
    // With 2 cells a side, 0.9 falls in cell 1 (0.9 x 2 = 1.8) and 0.1 in cell 0, so the first
    // point hits the hole at (1, 0) and the second does not.
    EXPECT_FALSE(data->IsSolidAt(0.9f, 0.1f));
    EXPECT_TRUE(data->IsSolidAt(0.1f, 0.1f));

    test::LogCapture log;
    EXPECT_FALSE(data->SetSize({-1, 0, 0}));
    EXPECT_FALSE(data->SetSize({NAN, 0, 0}));
    EXPECT_FALSE(data->SetHeightmapResolution(1));
    EXPECT_FALSE(data->SetHeightmapResolution(100000));
    // Two values cannot fill a grid of nine, so the whole call is refused rather than filling part
    // of it.
    EXPECT_FALSE(data->SetHeights({1, 2}));
    EXPECT_EQ(log.Count(LogType::Error, "Terrain \"stage\""), 5);
    // The failed setters must not have changed anything: size and resolution still hold the last
    // accepted values.
    EXPECT_EQ(data->size(), (Vector3{200, 30, 100}));
    EXPECT_EQ(data->heightmapResolution(), 3);
}

TEST_F(TerrainMeshKitTest, ConvertingMakesOneMeshObjectAndRaisesReadyOnce) {
    SceneObject* stage = SceneObject::Create("stage");
    SceneObject* ground = SceneObject::Create("Terrain", stage);
    // A position other than the origin, so that the check on the mesh object's position further
    // down means something.
    ground->GetTransform().SetPosition({-100, 0, -50});
    auto* terrain = ground->AddComponent<Terrain>();
    auto data = TerrainData::Create("stage");
    data->SetSize({200, 30, 100});
    terrain->SetTerrainData(data);
    // Both variables are declared before the hook, so they outlive it; its lambda holds references
    // to them.
    int ready = 0;
    SceneObject* seen = nullptr;
    Hook hook = TerrainMeshKit::AddMeshReadyHook([&](std::string_view event, SceneObject* object) {
        EXPECT_EQ(event, "TERRAIN_MESH_READY");
        ++ready;
        seen = object;
    });
    SceneObject* mesh = TerrainMeshKit::ConvertToMesh(*terrain);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(seen, mesh);
    EXPECT_EQ(mesh->Name(), "TerrainMesh");
    EXPECT_EQ(mesh->Parent(), stage);
    EXPECT_EQ(stage->FindChild("TerrainMesh"), mesh);
    EXPECT_EQ(mesh->GetTransform().Position(), (Vector3{-100, 0, -50}));
    const auto shown = mesh->GetComponent<MeshRenderer>()->DrawnMesh();
    ASSERT_NE(shown, nullptr);
    // The resolution was never set here, and the mesh comes out with 33 points a side, which is 32
    // cells.
    EXPECT_EQ(shown->vertexCount(), 33 * 33);
    // No heights were set either, so the bounds have no thickness although the terrain may rise to
    // 30.
    EXPECT_EQ(shown->bounds().size(), (Vector3{200, 0, 100}));
    const auto material = mesh->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader()->name(), "TerrainKit/Diffuse");
    EXPECT_NE(material->GetTexture("_MainTex"), nullptr);

    // Again: the first object is replaced, never doubled.
    SceneObject* again = TerrainMeshKit::ConvertToMesh(*terrain);
    // Replacing the object counts as a conversion of its own and raises the event once more.
    EXPECT_EQ(ready, 2);
    int named = 0;
    // The children are counted because FindChild returns a single object and would not reveal a
    // second one of the same name.
    for (const auto& child : stage->Children()) named += child->Name() == "TerrainMesh" ? 1 : 0;
    EXPECT_EQ(named, 1);
    EXPECT_EQ(stage->FindChild("TerrainMesh"), again);

    test::LogCapture log;
    // Without data there is nothing to convert: the result is null, one error is logged and the
    // ready count stays at 2.
    terrain->SetTerrainData(nullptr);
    EXPECT_EQ(TerrainMeshKit::ConvertToMesh(*terrain), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(ready, 2);
}

TEST_F(TerrainMeshKitTest, AChunkCellExportsItsMeshAndThreeBasemaps) {
    auto data = TerrainData::Create("map");
    data->SetSize({400, 20, 400});
    // This hole lies outside the cell exported in the loop; it matters for the corner cell further
    // down.
    data->SetHole(0, 0, true);
    // A grid of 2 x 2 cells, of which this is the one at x index 1 and z index 0.
    const TerrainChunkCell cell{2, 2, 1, 0};
    struct Case {
        int vertices, resolution;
    };
    for (const Case c : {Case{10, 16}, Case{20, 64}}) {
        SCOPED_TRACE(c.vertices);
        const auto mesh = TerrainMeshKit::ExportChunkMesh(*data, cell, c.vertices, c.vertices);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), c.vertices * c.vertices);
        // Two triangles, six indices, for each square between vertices: 10 a side give 9 x 9 x 6 =
        // 486, and 20 give 19 x 19 x 6 = 2166.
        EXPECT_EQ(mesh->indexCount(), (c.vertices - 1) * (c.vertices - 1) * 6);
        // The cell's quarter of the terrain: x from 200 to 400, z from 0 to 200.
        EXPECT_EQ(mesh->bounds().min(), (Vector3{200, 0, 0}));
        EXPECT_EQ(mesh->bounds().max(), (Vector3{400, 0, 200}));
        for (const auto& map : {TerrainMeshKit::ExportDiffuseBasemap(*data, cell, c.resolution, true),
                                TerrainMeshKit::ExportNormalBasemap(*data, cell, c.resolution),
                                TerrainMeshKit::ExportMaskBasemap(*data, cell, c.resolution)}) {
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(map->width(), c.resolution);
            EXPECT_EQ(map->height(), c.resolution);
        }
    }
    // Holes show as transparent texels only when asked (hole cell (0, 0) is 1/32 of the side).
    const TerrainChunkCell corner{2, 2, 0, 0};
    // The corner cell spans 200 units, so a texel covers 200 / 64 = 3.125 of them, while the hole
    // is 400 / 32 = 12.5 wide. Texel (0, 0) therefore lies wholly inside the hole.
    EXPECT_EQ(TerrainMeshKit::ExportDiffuseBasemap(*data, corner, 64, true)->GetPixel(0, 0).a, 0);
    EXPECT_EQ(TerrainMeshKit::ExportDiffuseBasemap(*data, corner, 64, false)->GetPixel(0, 0).a, 1);
    // A flat ground's normal map points straight up.
    const Color up = TerrainMeshKit::ExportNormalBasemap(*data, corner, 2)->GetPixel(1, 1);
    EXPECT_NEAR(up.b, 1, 0.01);

    test::LogCapture log;
    // One vertex along a side spans no square, so a mesh needs at least two each way.
    EXPECT_EQ(TerrainMeshKit::ExportChunkMesh(*data, cell, 1, 10), nullptr);
    EXPECT_EQ(TerrainMeshKit::ExportChunkMesh(*data, cell, 10, 5000), nullptr);
    // Indices start at 0, so x index 2 is already outside a grid of two; the next call has a grid
    // with no columns at all.
    EXPECT_EQ(TerrainMeshKit::ExportChunkMesh(*data, {2, 2, 2, 0}, 10, 10), nullptr);
    EXPECT_EQ(TerrainMeshKit::ExportChunkMesh(*data, {0, 2, 0, 0}, 10, 10), nullptr);
    EXPECT_EQ(TerrainMeshKit::ExportNormalBasemap(*data, cell, 0), nullptr);
    EXPECT_EQ(TerrainMeshKit::ExportMaskBasemap(*data, cell, 100000), nullptr);
    // Meshes and basemaps report alike: six refused calls, six errors that name the terrain.
    EXPECT_EQ(log.Count(LogType::Error, "Terrain \"map\""), 6);
}

TEST_F(TerrainMeshKitTest, PipelineAndDefaultShader) {
    EXPECT_EQ(TerrainMeshKit::currentPipeline(), RenderPipeline::None);
    EXPECT_FALSE(TerrainMeshKit::UsesScriptablePipeline());
    EXPECT_EQ(TerrainMeshKit::DefaultShaderName(), "TerrainKit/Diffuse");
    TerrainMeshKit::SetCurrentPipeline(RenderPipeline::Universal);
    EXPECT_TRUE(TerrainMeshKit::UsesScriptablePipeline());
    EXPECT_EQ(TerrainMeshKit::DefaultShaderName(), "TerrainKit/UniversalLit");
    TerrainMeshKit::SetCurrentPipeline(RenderPipeline::HighDefinition);
    EXPECT_EQ(TerrainMeshKit::DefaultShaderName(), "TerrainKit/HighDefinitionLit");
    // A default name is of use only if the shader can be found under it, so the names are checked
    // against what the fixture registered.
    for (auto pipeline : {RenderPipeline::None, RenderPipeline::Universal, RenderPipeline::HighDefinition})
        EXPECT_NE(Shader::Find(TerrainMeshKit::DefaultShaderName(pipeline)), nullptr);
}

}  // namespace
}  // namespace tez::platform
