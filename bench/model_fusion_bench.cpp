// One merge of a dressed character at the end of a frame: 20 cached parts of 2,000 vertices each
// on the 52-bone skeleton, their 64 x 64 main textures packed into one atlas and one material.
// The merge runs inside one frame: at 30 frames per second it should stay under 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/ModelCheck.h"
#include "battle/scene3d/ModelFusion.h"
#include "core/state/ProgramState.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "ui/framework/BridgingClass.h"

using tez::BridgingClass;
using tez::ModelFusion;
using tez::platform::SceneObject;

namespace {

// Times a FusionParts call plus one Engine::Step on a character that is already dressed. The parts
// are built as JSON text, parsed into templates and served from memory by ServedBridge, which is
// installed as the BridgingClass. An untimed first dressing is stepped until its callback fires,
// so parsing and first loading stay out of the figures. Engine, scene and program state are
// process-wide: they are reset first, then shaders, assets and components are registered, and the
// end of the run resets the state again.
constexpr int kParts = 20;
constexpr int kVertices = 2000;

class ServedBridge : public BridgingClass {
  public:
    std::vector<std::pair<std::string, Template>> served;
    // Replies before it returns, so the caller's callback runs inside this call. The list is
    // searched from the front by exact key.
    void LoadAssetAsync(const std::string& key, AssetType, AssetCallback callback, bool) override {
        for (const auto& [k, part] : served)
            if (k == key) return callback(part);
        // An unknown key still gets an answer, a null template, so a caller that counts replies is
        // not left waiting.
        callback(nullptr);
    }
    // Builds a new material on each call, so a change to one result does not show in another.
    std::shared_ptr<tez::platform::Material> GetMaterial(const std::string& shaderName) override {
        return std::make_shared<tez::platform::Material>(tez::platform::Shader::Require(shaderName));
    }
};

// Returns the quoted names joined by commas but without the square brackets, which the caller
// adds. The order is that of DefaultBonesName, and the bone indices of a part count along this
// same list.
std::string BoneList() {
    std::string out;
    for (const std::string& name : tez::ModelCheck::DefaultBonesName())
        out += (out.empty() ? "\"" : ",\"") + name + "\"";
    return out;
}

// A strip of quads, each vertex on one of the 52 bones, texture coordinates across it.
std::shared_ptr<tez::platform::TemplateAsset> Part(int index) {
    std::string v, uv, tri, bi;
    for (int i = 0; i < kVertices; ++i) {
        const char* sep = i ? "," : "";
        // Integer division puts the vertices in pairs: 0 and 1 at x 0, 2 and 3 at x 1, with y
        // alternating between 0 and 1. The part index is the z value. The brackets around the sum
        // matter: they make "[" join a std::string first, since two plain character pointers can't
        // be added.
        v += sep +
             ("[" + std::to_string(i / 2) + "," + std::to_string(i % 2) + "," + std::to_string(index) + "]");
        // The u value runs from 0 to 999 / 1000 and so stays below 1; v is 0 or 1.
        uv += sep + ("[" + std::to_string(static_cast<float>(i / 2) / (kVertices / 2)) + "," +
                     std::to_string(i % 2) + "]");
        // The indices run from 0 to 51, so the bone list must have at least 52 names.
        bi += sep + std::to_string(i % 52);
    }
    // Neighbouring quads share an edge, hence the step of 2. Quad 0 gives the triangles 0,2,1 and
    // 1,2,3. The last q is 1996, which uses vertex 1999, so a part has 999 quads and 1,998
    // triangles.
    for (int q = 0; q + 3 < kVertices; q += 2) {
        tri += (tri.empty() ? "" : ",") + std::to_string(q) + "," + std::to_string(q + 2) + "," +
               std::to_string(q + 1) + "," + std::to_string(q + 1) + "," + std::to_string(q + 2) + "," +
               std::to_string(q + 3);
    }
    std::string skeleton = "{\"name\": \"Hips\", \"children\": [";
    // Hips is the root and is left out here; the other bones are its direct children. A last
    // character of "[" means no child has been written yet, so no comma is due.
    for (const std::string& name : tez::ModelCheck::DefaultBonesName())
        if (name != "Hips")
            skeleton += (skeleton.back() == '[' ? "" : ",") + ("{\"name\": \"" + name + "\"}");
    skeleton += "]}";
    const std::string key = "Part" + std::to_string(index);
    // The key serves as template name, root object name and material name, so materialOfKey can be
    // asked for it.
    return tez::platform::TemplateAsset::Parse(
        key, "{\"name\": \"" + key + "\", \"children\": [" + skeleton +
                 ", {\"name\": \"mesh\", \"components\": [{\"type\": \"SkinnedMeshRenderer\", \"fields\": "
                 "{\"vertices\": [" +
                 v + "], \"uv\": [" + uv + "], \"triangles\": [" + tri + "], \"boneIndices\": [" + bi +
                 "], \"bones\": [" + BoneList() + "], \"rootBone\": \"Hips\", \"materials\": [\"" + key +
                 "\"]}}]}]}");
}

void BM_MergeTwentyPartsWithAtlas(benchmark::State& state) {
    using namespace tez::platform;
    tez::ProgramStateBase::ResetAllForTests();
    Engine::ResetForTests();
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
    GameShaders::Register();
    RegisterPlatformAssets();
    tez::RegisterBattleScene3d();
    // Each part's material draws a texture of its own colour.
    SkinnedMeshRenderer::materialOfKey = [](const std::string& key) {
        auto material = Material::Create(GameShaders::kMobileDiffuse);
        auto texture = Texture2D::Create(64, 64);
        const auto shade = static_cast<float>(key.size() % 7) / 7.0f;
        texture->SetPixels(std::vector<Color>(64 * 64, Color{shade, 0.5f, 1 - shade, 1}));
        material->SetTexture("_MainTex", texture);
        return material;
    };
    auto bridge = std::make_shared<ServedBridge>();
    std::vector<std::string> paths;
    for (int i = 0; i < kParts; ++i) {
        paths.push_back("Part" + std::to_string(i));
        // The part is parsed here, before timing, under the same key that goes into the path list.
        bridge->served.emplace_back(paths.back(), Part(i));
    }
    BridgingClass::Install(bridge);

    SceneObject* man = SceneObject::Create("Man");
    // The character gets the same flat skeleton as the parts, with the same bone names under Hips.
    SceneObject* hips = SceneObject::Create("Hips", man);
    for (const std::string& name : tez::ModelCheck::DefaultBonesName())
        if (name != "Hips") SceneObject::Create(name, hips);
    SceneObject::Create("Body", man);
    man->AddComponent<tez::TezAnimatorControl>();
    auto* fusion = man->AddComponent<ModelFusion>();
    // The first dressing loads the parts and makes the hidden copies; later ones reuse them.
    bool dressed = false;
    fusion->FusionParts(
        paths, true, true, [&] { dressed = true; }, false);
    // Stops at the first frame that finds the callback fired. The limit of 30 frames turns a
    // dressing that never completes into a reported error instead of an endless loop.
    for (int frame = 0; frame < 30 && !dressed; ++frame) Engine::Step();
    if (!dressed) state.SkipWithError("the parts never dressed the character");

    for (auto _ : state) {
        fusion->FusionParts(
            paths, true, true, [] {}, false);
        // The step belongs to the timed work, because the merge happens at the end of the frame
        // and not in the request alone.
        Engine::Step();
        benchmark::DoNotOptimize(fusion->newDiffuseTex.get());
    }
    state.counters["merged_vertices"] = static_cast<double>(kParts * kVertices);
    BridgingClass::ResetForTests();
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
}
BENCHMARK(BM_MergeTwentyPartsWithAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
