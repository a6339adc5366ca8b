// A terrain chunk of a map template: one cell of its terrain's chunk grid, turned into a mesh and
// a material through the platform's terrain kit at the vertex counts the map building sets from
// the render quality. In a template, "terrainData" is an object: "name", "size" ([x, y, z]),
// "heightmapResolution" and "holes" (a list of [x, z] cells). Main thread only.
#pragma once

#include <memory>

#include "platform/assets/ComponentTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/terrain/TerrainData.h"

namespace tez::platform {

template <>
struct TemplateFieldKind<std::shared_ptr<TerrainData>> {
    static constexpr const char* kName = "a terrain";
    static bool Fits(const TezJson::JsonData& v) { return !v.IsNull() && v.IsObject(); }
    static std::shared_ptr<TerrainData> Read(const TezJson::JsonData& v);
    static void Write(const std::shared_ptr<TerrainData>& f, TezJson::JsonWriter& w);
};

}  // namespace tez::platform

namespace tez {

class TerrainChunkMeshExport : public platform::Component {
  public:
    static constexpr const char* ClassName = "TerrainChunkMeshExport";
    // The cut-out queue of a chunk with holes.
    static constexpr int kAlphaTestQueue = 2450;

    std::shared_ptr<platform::TerrainData> terrainData;
    int vertexCountHorizontal = 32;
    int vertexCountVertical = 32;
    int mapsResolution = 256;
    bool exportHoles = false;
    int chunkCountHorizontal = 1;
    int chunkCountVertical = 1;
    int positionX = 0;
    int positionY = 0;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("terrainData", &TerrainChunkMeshExport::terrainData)
            .Field("vertexCountHorizontal", &TerrainChunkMeshExport::vertexCountHorizontal)
            .Field("vertexCountVertical", &TerrainChunkMeshExport::vertexCountVertical)
            .Field("mapsResolution", &TerrainChunkMeshExport::mapsResolution)
            .Field("exportHoles", &TerrainChunkMeshExport::exportHoles)
            .Field("chunkCountHorizontal", &TerrainChunkMeshExport::chunkCountHorizontal)
            .Field("chunkCountVertical", &TerrainChunkMeshExport::chunkCountVertical)
            .Field("positionX", &TerrainChunkMeshExport::positionX)
            .Field("positionY", &TerrainChunkMeshExport::positionY);
    }

    // The cell's mesh on the object's mesh filter, and a material of the kit's default shader
    // with its base maps on its renderer. Without terrain data nothing happens; counts or a cell
    // the kit refuses leave the object as it was.
    void StartRun(float bumpScale, float glossiness);
};

}  // namespace tez
