/*
 * Samples terrain data over one cell of a chunk grid to build meshes and base maps, and uses the
 * same exports to turn a whole terrain into a scene object. Each export first has CheckCell
 * validate the cell and turn it into a span of terrain fractions, then walks its vertices or
 * texels across that span. ConvertToMesh passes the default cell, a grid of one, so the span is
 * the full terrain. The material it makes depends on RegisterShaders having registered the current
 * pipeline's shader.
 */
#include "platform/terrain/TerrainMeshKit.h"

#include <algorithm>
#include <cmath>

#include "platform/frame/EngineLog.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"

namespace tez::platform {

namespace {

// The cell's part of the terrain in fractions of its size.
struct CellSpan {
    // Near corner, then far corner; u runs along the terrain's x and v along its z.
    float u0, v0, u1, v1;
};

// Fills the span only on success. Counts below 1 are refused before they become divisors, and the
// position has to lie inside the grid.
bool CheckCell(const TerrainData& data, const TerrainChunkCell& cell, CellSpan& span) {
    if (cell.chunkCountHorizontal < 1 || cell.chunkCountVertical < 1 || cell.positionX < 0 ||
        cell.positionY < 0 || cell.positionX >= cell.chunkCountHorizontal ||
        cell.positionY >= cell.chunkCountVertical) {
        EngineLog::LogError("Terrain \"" + data.name() + "\": no cell (" + std::to_string(cell.positionX) +
                            ", " + std::to_string(cell.positionY) + ") in a grid of " +
                            std::to_string(cell.chunkCountHorizontal) + " x " +
                            std::to_string(cell.chunkCountVertical));
        return false;
    }
    const float ch = static_cast<float>(cell.chunkCountHorizontal),
                cv = static_cast<float>(cell.chunkCountVertical);
    // The far edge is computed as the next cell's near edge, so neighbours meet exactly: in a grid
    // of 4, cell 0 ends at 1/4 and cell 1 starts at 1/4.
    span = {static_cast<float>(cell.positionX) / ch, static_cast<float>(cell.positionY) / cv,
            static_cast<float>(cell.positionX + 1) / ch, static_cast<float>(cell.positionY + 1) / cv};
    return true;
}

// Each texel of a `resolution` square map over the cell, from the colour at its centre.
template <class F>
std::shared_ptr<Texture2D> Basemap(const TerrainData& data, const TerrainChunkCell& cell, int resolution,
                                   const char* what, F&& colorAt) {
    CellSpan span{};
    if (!CheckCell(data, cell, span)) return nullptr;
    // Checked before the texture and the texel list are allocated, since the resolution is squared
    // for both.
    if (resolution < 1 || resolution > TerrainMeshKit::kMaxBasemapResolution) {
        EngineLog::LogError("Terrain \"" + data.name() + "\": a " + what + " base map of " +
                            std::to_string(resolution) + " texels is outside 1 to " +
                            std::to_string(TerrainMeshKit::kMaxBasemapResolution));
        return nullptr;
    }
    auto texture = Texture2D::Create(resolution, resolution, TextureFormat::RGBA32, true);
    texture->SetName(data.name() + " " + what);
    std::vector<Color> texels;
    texels.reserve(static_cast<size_t>(resolution) * static_cast<size_t>(resolution));
    const float r = static_cast<float>(resolution);
    for (int y = 0; y < resolution; ++y) {
        // The half texel moves the sample to the centre: over the whole terrain at 256 texels, v
        // runs from 0.5/256 to 255.5/256 and never touches the border itself.
        const float v = span.v0 + (span.v1 - span.v0) * (static_cast<float>(y) + 0.5f) / r;
        for (int x = 0; x < resolution; ++x) {
            const float u = span.u0 + (span.u1 - span.u0) * (static_cast<float>(x) + 0.5f) / r;
            texels.push_back(colorAt(u, v));
        }
    }
    texture->SetPixels(texels);
    texture->Apply();
    return texture;
}

}  // namespace

void TerrainMeshKit::RegisterShaders() {
    // All three shaders get the same properties, so a material can be filled in the same way
    // whichever pipeline is set.
    for (std::string_view name : {kShaderNone, kShaderUniversal, kShaderHighDefinition}) {
        Shader::Register(std::string(name), {{"_MainTex", ShaderPropertyType::Texture},
                                             {"_BumpMap", ShaderPropertyType::Texture},
                                             {"_MetallicGlossMap", ShaderPropertyType::Texture},
                                             {"_Glossiness", ShaderPropertyType::Float, 0.5f},
                                             {"_BumpScale", ShaderPropertyType::Float, 1.0f}});
    }
}

std::string_view TerrainMeshKit::DefaultShaderName(RenderPipeline pipeline) {
    switch (pipeline) {
        case RenderPipeline::Universal:
            return kShaderUniversal;
        case RenderPipeline::HighDefinition:
            return kShaderHighDefinition;
        // Leaves the switch for the return below, which also serves a value outside the enum.
        case RenderPipeline::None:
            break;
    }
    return kShaderNone;
}

std::shared_ptr<Mesh> TerrainMeshKit::ExportChunkMesh(const TerrainData& data, const TerrainChunkCell& cell,
                                                      int vertexCountHorizontal, int vertexCountVertical) {
    CellSpan span{};
    if (!CheckCell(data, cell, span)) return nullptr;
    // Two vertices a side is the least that works, because the loops divide by h - 1 and w - 1.
    // The upper limit keeps a mesh to 1000 x 1000, a million vertices.
    if (vertexCountHorizontal < 2 || vertexCountVertical < 2 ||
        vertexCountHorizontal > kMaxVertexCountPerSide || vertexCountVertical > kMaxVertexCountPerSide) {
        EngineLog::LogError("Terrain \"" + data.name() + "\": a mesh of " +
                            std::to_string(vertexCountHorizontal) + " x " +
                            std::to_string(vertexCountVertical) + " vertices is outside 2 to " +
                            std::to_string(kMaxVertexCountPerSide) + " a side");
        return nullptr;
    }
    const Vector3 size = data.size();
    const int w = vertexCountHorizontal, h = vertexCountVertical;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    vertices.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        const float t = static_cast<float>(row) / static_cast<float>(h - 1);
        const float v = span.v0 + (span.v1 - span.v0) * t;
        for (int column = 0; column < w; ++column) {
            const float s = static_cast<float>(column) / static_cast<float>(w - 1);
            const float u = span.u0 + (span.u1 - span.u0) * s;
            // Positions count from the terrain's origin, not from the cell's corner: with 2 chunks
            // across a size of 1000, cell 1 starts at x 500.
            vertices.push_back({u * size.x, data.GetInterpolatedHeight(u, v) * size.y, v * size.z});
            // Taken from the height data and not from this mesh's triangles, so the shading of
            // neighbouring cells agrees along their shared edge.
            normals.push_back(data.GetInterpolatedNormal(u, v));
            // The texture coordinates run from 0 to 1 over the cell, not the terrain, to match
            // base maps exported for the same cell.
            uv.push_back({s, t});
        }
    }
    auto mesh = Mesh::Create(data.name() + " (" + std::to_string(cell.positionX) + ", " +
                             std::to_string(cell.positionY) + ")");
    // A large grid has more vertices than 16-bit indices can address. The count is read here
    // because the list is moved away just below.
    if (vertices.size() > static_cast<size_t>(Mesh::kMaxUInt16Vertices))
        mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(GridTriangles(w, h));
    return mesh;
}

std::shared_ptr<Texture2D> TerrainMeshKit::ExportDiffuseBasemap(const TerrainData& data,
                                                                const TerrainChunkCell& cell, int resolution,
                                                                bool holes) {
    const Color base = data.baseColor();
    return Basemap(data, cell, resolution, "diffuse", [&](float u, float v) {
        Color c = base;
        // Only alpha changes, so a hole's texel keeps the base colour. The test is made at the
        // texel's centre, so a hole that falls between centres leaves no mark.
        if (holes && !data.IsSolidAt(u, v)) c.a = 0;
        return c;
    });
}

std::shared_ptr<Texture2D> TerrainMeshKit::ExportNormalBasemap(const TerrainData& data,
                                                               const TerrainChunkCell& cell, int resolution) {
    return Basemap(data, cell, resolution, "normal", [&](float u, float v) {
        // Tangent space of the ground: x across, y along z, z up, each from -1..1 to 0..1.
        const Vector3 n = data.GetInterpolatedNormal(u, v);
        // Flat ground, with normal (0, 1, 0), becomes (0.5, 0.5, 1); a normal leaning to x = -0.69
        // stores about 0.155 in red.
        return Color{n.x * 0.5f + 0.5f, n.z * 0.5f + 0.5f, n.y * 0.5f + 0.5f, 1};
    });
}

std::shared_ptr<Texture2D> TerrainMeshKit::ExportMaskBasemap(const TerrainData& data,
                                                             const TerrainChunkCell& cell, int resolution) {
    // Not metallic, unoccluded, no detail, no smoothness: the ground has no layer masks here.
    return Basemap(data, cell, resolution, "mask", [](float, float) { return Color{0, 1, 0, 0}; });
}

SceneObject* TerrainMeshKit::ConvertToMesh(Terrain& terrain) {
    SceneObject* object = terrain.Object();
    // A shared copy keeps the data alive through the conversion, even if the component is given
    // other data meanwhile.
    const std::shared_ptr<TerrainData> data = terrain.terrainData();
    if (object == nullptr || data == nullptr) {
        EngineLog::LogError("TerrainMeshKit: a terrain without " +
                            std::string(object == nullptr ? "object" : "data") + " is not converted");
        return nullptr;
    }
    // One vertex falls on each height point while the resolution allows it: 33 heights give 33 a
    // side. A resolution of 4097 is cut to 1000, and the heights are then interpolated.
    const int perSide = std::min(data->heightmapResolution(), kMaxVertexCountPerSide);
    std::shared_ptr<Mesh> mesh = ExportChunkMesh(*data, {}, perSide, perSide);
    // Leaves before anything in the scene is touched, so an earlier mesh object survives a failed
    // export.
    if (mesh == nullptr) return nullptr;
    mesh->SetName(std::string(kMeshObjectName));

    SceneObject* parent = object->Parent();
    // One mesh object beside the terrain: a conversion before this one is replaced.
    const auto& siblings = parent != nullptr ? parent->Children() : SceneObject::LoadedRoots();
    // Matches are gathered first and destroyed afterwards, so the sibling list is not walked while
    // objects are being destroyed. The terrain's own object is left out even if it bears the mesh
    // object's name.
    std::vector<SceneObject*> before;
    for (const auto& sibling : siblings)
        if (sibling.get() != object && sibling->Name() == kMeshObjectName && !sibling->IsDestroyed())
            before.push_back(sibling.get());
    for (SceneObject* old : before) SceneObject::Destroy(old);

    SceneObject* meshObject = SceneObject::Create(std::string(kMeshObjectName), parent);
    meshObject->SetLayer(object->Layer());
    // The vertices already span the data's size from the terrain's origin, so the position alone
    // lays the mesh over the terrain.
    meshObject->GetTransform().SetPosition(object->GetTransform().Position());
    meshObject->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = meshObject->AddComponent<MeshRenderer>();
    const std::string_view shaderName = DefaultShaderName();
    // A missing shader is logged but does not stop the conversion: the object stays without a
    // material from here, and the hooks still run.
    if (Shader::Find(shaderName) == nullptr) {
        EngineLog::LogError("TerrainMeshKit: the shader \"" + std::string(shaderName) +
                            "\" is not registered");
    } else {
        auto material = Material::Create(shaderName);
        material->SetName(data->name() + " basemap");
        // The map covers the same whole-terrain cell as the mesh, so its 0 to 1 texture
        // coordinates line up. Holes are not asked for, so alpha stays that of the base colour.
        material->SetTexture("_MainTex", ExportDiffuseBasemap(*data, {}, kConvertBasemapResolution, false));
        renderer->SetSharedMaterial(std::move(material));
    }
    // Runs last so that hooks receive the object with its mesh, position and any material in
    // place; a refused conversion never gets here.
    hooks_.meshReady.Call(kMeshReadyEvent, meshObject);
    return meshObject;
}

}  // namespace tez::platform
