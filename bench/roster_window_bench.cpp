// The roster window's rebuild and redraw over the 300-general fixture, as each activation runs
// them: the filter pass with every derived record refreshed, the default order and the item list
// (goal 15 ms). The window stands alone, without its template: only visible rows are made later,
// by the scroll list.
#include <benchmark/benchmark.h>

#include <memory>

#include "RosterBenchSetup.h"
#include "generals/roster/base/GenFilter.h"
#include "generals/roster/list/GenListMod.h"
#include "platform/scene/SceneObject.h"

namespace {

void BM_RosterRebuildAndRedraw(benchmark::State& state) {
    tez::bench::FillRoster();
    tez::platform::SceneObject* object = tez::platform::SceneObject::Create("GenListMod");
    auto* mod = object->AddComponent<tez::GenListMod>();
    mod->genFilterClass = std::make_shared<tez::GenFilter>();
    for (auto _ : state) {
        mod->RebuildList();
        mod->SortAndFill();
        benchmark::DoNotOptimize(mod->itemParList.get());
    }
    state.counters["rows"] = static_cast<double>(mod->itemParList->size());
    tez::platform::SceneObject::Destroy(object);
}
BENCHMARK(BM_RosterRebuildAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
