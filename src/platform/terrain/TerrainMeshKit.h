// The terrain-to-mesh kit, as state: it turns a stage's terrain into a mesh object beside it, and
// exports one cell of a terrain's chunk grid as a mesh and base maps (diffuse, with holes as
// transparent texels when asked; normal; mask), for the battle scene and the world map.
//
// ConvertToMesh makes the object kMeshObjectName under the terrain object's parent (replacing one
// made before, so there is one), placed where the terrain lies, with the terrain's mesh and a
// material of the kit's default shader carrying the diffuse base map; then its ready hooks run
// once with kMeshReadyEvent and the object. Counts and resolutions come from template data: a
// count or resolution outside the documented limits, or a cell outside its grid, is refused with
// an error naming the terrain and gives null. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Mesh.h"
#include "platform/terrain/Terrain.h"

namespace tez::platform {

// The render pipeline the kit makes materials for; none (the engine's own) by default.
enum class RenderPipeline { None = 0, Universal = 1, HighDefinition = 2 };

// One cell of a terrain cut into `horizontal` x `vertical` chunks: column x, row y from 0.
struct TerrainChunkCell {
    int chunkCountHorizontal = 1;
    int chunkCountVertical = 1;
    int positionX = 0;
    int positionY = 0;
};

class TerrainMeshKit {
  public:
    static constexpr std::string_view kMeshObjectName = "TerrainMesh";
    static constexpr std::string_view kMeshReadyEvent = "TERRAIN_MESH_READY";
    // Vertices per side of an exported mesh: 2 up to this (so a mesh stays within the vertex
    // limit); the whole terrain's mesh follows its heights resolution.
    static constexpr int kMaxVertexCountPerSide = 1000;
    static constexpr int kMaxBasemapResolution = 4096;
    // The diffuse base map of ConvertToMesh's material.
    static constexpr int kConvertBasemapResolution = 256;
    // The shader of each pipeline's materials, registered by RegisterShaders, with "_MainTex",
    // "_BumpMap", "_MetallicGlossMap", "_Glossiness", "_BumpScale".
    static constexpr std::string_view kShaderNone = "TerrainKit/Diffuse";
    static constexpr std::string_view kShaderUniversal = "TerrainKit/UniversalLit";
    static constexpr std::string_view kShaderHighDefinition = "TerrainKit/HighDefinitionLit";

    static void RegisterShaders();
    static RenderPipeline currentPipeline() { return pipeline_; }
    static void SetCurrentPipeline(RenderPipeline pipeline) { pipeline_ = pipeline; }
    // A scriptable pipeline (not the engine's own) is in use: the mask base map is wanted.
    static bool UsesScriptablePipeline() { return pipeline_ != RenderPipeline::None; }
    static std::string_view DefaultShaderName() { return DefaultShaderName(pipeline_); }
    static std::string_view DefaultShaderName(RenderPipeline pipeline);

    // The mesh object beside the terrain, or null (and an error) without terrain data or object.
    static SceneObject* ConvertToMesh(Terrain& terrain);
    // Called with kMeshReadyEvent and the mesh object after each conversion.
    using MeshReady = std::function<void(std::string_view event, SceneObject* meshObject)>;
    static Hook AddMeshReadyHook(MeshReady hook) { return hooks_.meshReady.Add(std::move(hook)); }

    // The cell's mesh: `vertexCountHorizontal` x `vertexCountVertical` vertices over the cell's
    // part of the terrain, placed relative to the cell's corner at the terrain's origin.
    static std::shared_ptr<Mesh> ExportChunkMesh(const TerrainData& data, const TerrainChunkCell& cell,
                                                 int vertexCountHorizontal, int vertexCountVertical);
    // The cell's base maps, `resolution` texels square.
    static std::shared_ptr<Texture2D> ExportDiffuseBasemap(const TerrainData& data,
                                                           const TerrainChunkCell& cell, int resolution,
                                                           bool holes);
    static std::shared_ptr<Texture2D> ExportNormalBasemap(const TerrainData& data,
                                                          const TerrainChunkCell& cell, int resolution);
    static std::shared_ptr<Texture2D> ExportMaskBasemap(const TerrainData& data, const TerrainChunkCell& cell,
                                                        int resolution);

  private:
    static inline ProgramState<RenderPipeline> pipeline_{"TerrainMeshKit.pipeline_", RenderPipeline::None};
    // A state of its own: a reset gives a new, empty list, and the hooks still held remove nothing.
    struct Hooks {
        HookList<std::string_view, SceneObject*> meshReady{"terrain mesh ready hook"};
    };
    static inline ProgramState<Hooks> hooks_{"TerrainMeshKit.hooks_"};
};

}  // namespace tez::platform
