// One see-through pass of the battle board, as the battle window runs it every frame: every
// recorded renderer marked back, a ray from the camera to each of 20 generals over a stage of 200
// scenery colliders on the see-through layer (trees and houses in rows), the marks applied. At
// 30 frames per second the pass should stay within 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/board/MapLogic.h"
#include "core/state/ProgramState.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"

using tez::MapLogic;
using tez::platform::SceneObject;
using tez::platform::Vector3;

namespace {

void BM_SeeThroughPass(benchmark::State& state) {
    tez::ProgramStateBase::ResetAllForTests();
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
    tez::platform::Shader::Register("Bench/Lit", {});
    MapLogic::alphaMat = tez::platform::Material::Create("Bench/Lit");
    MapLogic::alphaMinMat = tez::platform::Material::Create("Bench/Lit");
    const auto own = tez::platform::Material::Create("Bench/Lit");
    // 20 x 10 pieces of scenery, 4 units apart, half of them trees.
    for (int i = 0; i < 200; ++i) {
        auto* o = SceneObject::Create((i % 2 == 0 ? "Tree" : "House") + std::to_string(i));
        o->SetLayer(10);
        o->GetTransform().SetPosition(
            {4.0f * static_cast<float>(i % 20), 0, 4.0f * static_cast<float>(i / 20)});
        auto* box = o->AddComponent<tez::platform::BoxCollider>();
        box->SetCenter({0, 2, 0});
        box->SetSize({2, 4, 2});
        o->AddComponent<tez::platform::MeshRenderer>()->SetSharedMaterials({own, own});
    }
    // 20 generals among them, seen from a camera above and in front of the board.
    std::vector<SceneObject*> generals;
    for (int i = 0; i < 20; ++i) {
        auto* g = SceneObject::Create("gen" + std::to_string(i));
        g->GetTransform().SetPosition(
            {4.0f * static_cast<float>(i) + 2, 0.5f, 4.0f * static_cast<float>(i % 10) + 2});
        generals.push_back(g);
    }
    auto* eye = SceneObject::Create("Main Camera");
    eye->SetTag(tez::platform::Camera::kMainCameraTag);
    eye->AddComponent<tez::platform::Camera>();
    eye->GetTransform().SetPosition({40, 30, -20});
    eye->GetTransform().SetEulerAngles({45, 0, 0});
    for (auto _ : state) {
        MapLogic::RayObjRecovery();
        for (SceneObject* g : generals) MapLogic::RayObj(g);
        MapLogic::RayObjRef();
    }
    state.counters["recorded"] = static_cast<double>(MapLogic::rayObjList.size());
    tez::ProgramStateBase::ResetAllForTests();
    SceneObject::ResetForTests();
    tez::ProgramStateBase::ResetAllForTests();  // the shaders too
}
BENCHMARK(BM_SeeThroughPass)->Unit(benchmark::kMicrosecond);

}  // namespace
