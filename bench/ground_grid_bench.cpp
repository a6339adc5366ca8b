// One rebuild of the battle board's draped cell grid: 100 x 100 cells of 0.1 on a 10 x 10 plane
// (10201 downward rays), over a ground of 20 box colliders on the ground layer, the hills of a
// stage. The rebuild runs in the frame after rendering; at 30 frames per second it should stay
// under 5 ms so that frame keeps most of its 33 ms.
#include <benchmark/benchmark.h>

#include "battle/scene3d/GridGenerator.h"
#include "platform/scene/Physics.h"

using tez::GridGenerator;
using tez::platform::SceneObject;

namespace {

void BM_GroundGridRebuild(benchmark::State& state) {
    SceneObject::ResetForTests();
    // Four rows of five boxes covering the plane, of heights 0.1 to 0.5 apart.
    for (int i = 0; i < 20; ++i) {
        auto* hill = SceneObject::Create("Hill" + std::to_string(i));
        hill->SetLayer(13);
        auto* box = hill->AddComponent<tez::platform::BoxCollider>();
        box->SetSize({2, 1, 2.5f});
        box->SetCenter({-4.0f + 2.0f * static_cast<float>(i % 5),
                        -0.5f + 0.1f * static_cast<float>(i % 5 + 1),
                        -3.75f + 2.5f * static_cast<float>(i / 5)});
    }
    auto* plane = SceneObject::Create("ChessPlane");
    plane->AddComponent<tez::platform::MeshFilter>();
    plane->AddComponent<tez::platform::MeshRenderer>();
    auto* grid = plane->AddComponent<GridGenerator>();
    grid->gridSize = 100;
    grid->cellSize = 0.1f;
    for (auto _ : state) {
        grid->Build(0);
        benchmark::DoNotOptimize(grid->mesh->vertices().data());
    }
    state.counters["rays_per_rebuild"] = 101.0 * 101.0;
    SceneObject::ResetForTests();
}
BENCHMARK(BM_GroundGridRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
