// One territory texture of the world map: 512 x 512 pixels, each weighing every city, for 10, 50
// and 200 cities spread over the map. Drawn in one go on the main thread, so 50 cities (a
// chapter's map) should stay within 150 ms; the pixels reuse one distance list, so the
// allocations of a draw do not grow with its pixels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchRandom.h"
#include "battle/scene3d/DrawColorTextureMap.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "roledata/RoleDataClass.h"
#include "worldmap/base/RCurMapInfo.h"

using tez::DrawColorTextureMap;
using tez::platform::SceneObject;
using TezJson::JsonData;

namespace {

void BM_TerritoryTexture(benchmark::State& state) {
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
    auto shader = tez::platform::Shader::Register(
        "Bench/MapPlane", {{"_EmissionMap", tez::platform::ShaderPropertyType::Texture}});
    auto* plane = SceneObject::Create("MapPlane");
    SceneObject::Create("x0y0", plane)->GetTransform().SetPosition({0, 0, 0});
    SceneObject::Create("x1y1", plane)->GetTransform().SetPosition({1000, 0, 800});
    plane->AddComponent<tez::platform::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<tez::platform::Material>(shader));
    const int count = static_cast<int>(state.range(0));
    tez::bench::Gen random(86);
    JsonData cities = JsonData::NewObject();
    JsonData mine = JsonData::NewObject();
    for (int i = 0; i < count; ++i) {
        JsonData city = JsonData::NewObject();
        city.SetDouble("positionX", random.Between(0, 1000));
        city.SetDouble("positionZ", random.Between(0, 800));
        city.SetInt("cityType", 1);
        const std::string id = "city" + std::to_string(i);
        cities.SetJsonData(id, city);
        if (i % 3 == 0) mine.SetJsonData(id, TezJson::JsonMapper::ToObject(R"({"value":1})"));
    }
    // Every third city the player's, as the role data's map node says.
    tez::RoleDataClass::Instance().Init();
    JsonData mapInfo = JsonData::NewObject();
    mapInfo.SetString("map_id", "root0");
    mapInfo.SetJsonData("cityValues", mine);
    tez::RoleDataClass::Instance().DoRootChildOverride("map_info", mapInfo);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = tez::bench::allocations.load();
        auto texture = DrawColorTextureMap::DrawTexture(&plane->GetTransform(), cities, "");
        allocations += tez::bench::allocations.load() - before;
        benchmark::DoNotOptimize(texture.get());
    }
    state.counters["allocations_per_draw"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["pixels"] = 512.0 * 512.0;
    tez::ProgramStateBase::ResetAllForTests();
    tez::RoleDataClass::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
}
BENCHMARK(BM_TerritoryTexture)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
