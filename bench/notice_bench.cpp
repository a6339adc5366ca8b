// Event bus dispatch: the time per dispatch and the heap allocations it makes (expected 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Notice.h"

using tez::bench::allocations;

namespace {

// Registers 1, 8 or 64 listeners on one event and dispatches it repeatedly, reading the allocation
// counter before and after. The listeners are bound to the addresses of vector elements, so the
// vector must keep its size while they are registered.
struct Counter {
    long hits = 0;
    // The payload must hold exactly an int; any_cast throws on another type.
    void OnEvent(const std::string&, const std::any& data) { hits += std::any_cast<int>(data); }
};

void BM_NoticeDispatch(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<std::size_t>(listeners));
    for (int i = 0; i < listeners; ++i) {
        tez::Notice::AddListener(
            "GAME_CONFIGS_REFRESHED",
            tez::NoticeCallback::Of<&Counter::OnEvent>(&counters[static_cast<std::size_t>(i)]), i % 3);
    }
    const std::any payload = 1;
    tez::Notice::DispatchEvent("GAME_CONFIGS_REFRESHED", payload);  // the one re-sort
    // Read after the first dispatch, so the payload and the sort are not counted.
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tez::Notice::DispatchEvent("GAME_CONFIGS_REFRESHED", payload));
    }
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    // Drops the callbacks before the counters they point to are destroyed.
    tez::Notice::Notices.clear();
}
BENCHMARK(BM_NoticeDispatch)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
