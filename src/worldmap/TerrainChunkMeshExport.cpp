/*
 * Reads and writes a terrain as template JSON and turns one chunk of it into a visible object.
 * Read is lenient: a member that is missing or of the wrong kind is skipped and the terrain keeps
 * what Create gave it. StartRun takes the terrain and the chunk's grid cell through
 * TerrainMeshKit, first to a mesh for the mesh filter, then to base maps that go into a new
 * material for the renderer. The material's properties depend on the current render pipeline and
 * on exportHoles.
 */
#include "worldmap/TerrainChunkMeshExport.h"

#include <string>
#include <utility>

#include "core/Logger.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Renderer.h"
#include "platform/terrain/TerrainMeshKit.h"

namespace tez::platform {

namespace {

bool IsWhole(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsInt();
}

bool IsList(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsArray();
}

// Accepts all three number kinds, so a size may mix 100 and 62.5. Anything else counts as 0: [100,
// "x", 50] becomes 100, 0, 50.
float Number(const TezJson::JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble()) ? v.ToFloat() : 0.0f;
}

}  // namespace

std::shared_ptr<TerrainData> TemplateFieldKind<std::shared_ptr<TerrainData>>::Read(
    const TezJson::JsonData& v) {
    const std::string name = v.ContainsKey("name") && !v["name"].IsNull() && v["name"].IsString()
                                 ? v["name"].GetString().str()
                                 : "";
    auto data = TerrainData::Create(name);
    // A list of any other length is ignored as a whole; a partly filled size is not applied.
    if (v.ContainsKey("size") && IsList(v["size"]) && v["size"].Count() == 3) {
        const TezJson::JsonData size = v["size"];
        data->SetSize({Number(size[0]), Number(size[1]), Number(size[2])});
    }
    if (v.ContainsKey("heightmapResolution") && IsWhole(v["heightmapResolution"]))
        data->SetHeightmapResolution(v["heightmapResolution"].GetInt());
    if (v.ContainsKey("holes") && IsList(v["holes"])) {
        for (const TezJson::JsonData& cell : v["holes"].Elements()) {
            // Each cell is checked by itself, so one malformed entry is left out and the rest of
            // the list still counts.
            if (IsList(cell) && cell.Count() == 2 && IsWhole(cell[0]) && IsWhole(cell[1]))
                data->SetHole(cell[0].GetInt(), cell[1].GetInt(), true);
        }
    }
    return data;
}

// A null terrain is written as an empty object. Read turns that into a terrain with an empty name
// and the values of Create, not back into null.
void TemplateFieldKind<std::shared_ptr<TerrainData>>::Write(const std::shared_ptr<TerrainData>& f,
                                                            TezJson::JsonWriter& w) {
    w.WriteObjectStart();
    if (f != nullptr) {
        w.WritePropertyName("name");
        w.Write(std::string_view(f->name()));
        w.WritePropertyName("size");
        w.WriteArrayStart();
        w.Write(f->size().x);
        w.Write(f->size().y);
        w.Write(f->size().z);
        w.WriteArrayEnd();
        w.WritePropertyName("heightmapResolution");
        w.Write(static_cast<int32_t>(f->heightmapResolution()));
        w.WritePropertyName("holes");
        w.WriteArrayStart();
        for (int z = 0; z < f->holesResolution(); ++z) {
            for (int x = 0; x < f->holesResolution(); ++x) {
                // Just the holes are listed, as [x, z] pairs in the order Read takes them. A
                // single hole at x 3, z 5 gives [[3,5]], and a terrain without holes gives an
                // empty list.
                if (f->IsSolid(x, z)) continue;
                w.WriteArrayStart();
                w.Write(static_cast<int32_t>(x));
                w.Write(static_cast<int32_t>(z));
                w.WriteArrayEnd();
            }
        }
        w.WriteArrayEnd();
    }
    w.WriteObjectEnd();
}

}  // namespace tez::platform

namespace tez {

using platform::RenderPipeline;
using platform::TerrainMeshKit;

void TerrainChunkMeshExport::StartRun(float bumpScale, float glossiness) {
    if (terrainData == nullptr || Object() == nullptr) return;
    const platform::TerrainData& data = *terrainData;
    const platform::TerrainChunkCell cell{chunkCountHorizontal, chunkCountVertical, positionX, positionY};
    std::shared_ptr<platform::Mesh> mesh =
        TerrainMeshKit::ExportChunkMesh(data, cell, vertexCountHorizontal, vertexCountVertical);
    // Tested before any component is added, so a refused cell leaves no empty mesh filter behind.
    if (mesh == nullptr) return;
    auto* filter = Object()->GetComponent<platform::MeshFilter>();
    // An existing filter is reused, and the renderer below likewise, so running again replaces the
    // mesh and material instead of adding components.
    if (filter == nullptr) filter = Object()->AddComponent<platform::MeshFilter>();
    filter->SetSharedMesh(std::move(mesh));

    // The diffuse map alone is given exportHoles; the same flag switches on the alpha test further
    // down, so the two have to stay in step.
    std::shared_ptr<platform::Texture2D> diffuse =
        TerrainMeshKit::ExportDiffuseBasemap(data, cell, mapsResolution, exportHoles);
    std::shared_ptr<platform::Texture2D> normal =
        TerrainMeshKit::ExportNormalBasemap(data, cell, mapsResolution);
    // Without a scriptable pipeline no mask is made, and the block that sets _MetallicGlossMap and
    // its keyword is then passed over.
    std::shared_ptr<platform::Texture2D> mask =
        TerrainMeshKit::UsesScriptablePipeline()
            ? TerrainMeshKit::ExportMaskBasemap(data, cell, mapsResolution)
            : nullptr;

    const std::string_view shaderName = TerrainMeshKit::DefaultShaderName();
    // Checked before the material is created. By now the new mesh is already on the filter, so a
    // missing shader leaves the object with that mesh and its former renderer state.
    if (platform::Shader::Find(shaderName) == nullptr) {
        Logger::Error("TerrainChunkMeshExport: the terrain shader \"{0}\" is not registered",
                      std::string(shaderName));
        return;
    }
    auto material = platform::Material::Create(shaderName);
    material->SetName(Object()->Name());
    const RenderPipeline pipeline = TerrainMeshKit::currentPipeline();
    if (pipeline == RenderPipeline::HighDefinition) {
        // The lit set-up of the high-definition pipeline: deferred stencil bits, depth test
        // less-or-equal, no distortion, normal maps in tangent space.
        material->SetInt("_StencilRef", 0);
        material->SetInt("_StencilWriteMask", 6);
        material->SetInt("_StencilRefGBuffer", 10);
        material->SetInt("_StencilWriteMaskGBuffer", 14);
        material->SetInt("_ZTestGBuffer", 4);
        material->SetInt("_ZTestDepthEqualForOpaque", 3);
        material->SetInt("_DistortionEnable", 0);
        material->EnableKeyword("_NORMALMAP_TANGENT_SPACE");
    }
    material->SetTexture("_MainTex", diffuse);
    // Texture and keyword are set together or not at all, so the shader is not switched to a
    // normal map that does not exist. The mask follows the same rule.
    if (normal != nullptr) {
        material->SetTexture("_BumpMap", normal);
        material->EnableKeyword("_NORMALMAP");
    }
    if (mask != nullptr) {
        material->SetTexture("_MetallicGlossMap", mask);
        material->EnableKeyword("_METALLICGLOSSMAP");
    }
    if (exportHoles) {
        material->EnableKeyword("_ALPHATEST_ON");
        material->SetRenderQueue(kAlphaTestQueue);
        // The keyword and queue are common to the pipelines, but the float that turns on clipping
        // has a different name in each, so a new pipeline needs its own case here.
        switch (pipeline) {
            case RenderPipeline::Universal:
                material->SetFloat("_AlphaClip", 1);
                break;
            case RenderPipeline::HighDefinition:
                material->SetFloat("_AlphaCutoffEnable", 1);
                break;
            // the built-in standard shader's cut-out mode
            case RenderPipeline::None:
                material->SetFloat("_Mode", 1);
                break;
        }
    }
    material->SetFloat("_Glossiness", glossiness);
    material->SetFloat("_BumpScale", bumpScale);
    auto* renderer = Object()->GetComponent<platform::MeshRenderer>();
    if (renderer == nullptr) renderer = Object()->AddComponent<platform::MeshRenderer>();
    // Assigned last, so the renderer receives a finished material and no half-configured state in
    // between.
    renderer->SetSharedMaterial(std::move(material));
}

}  // namespace tez
