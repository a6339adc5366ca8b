// Event bus dispatch: the time per dispatch and the heap allocations it makes (expected 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Notice.h"

namespace {
std::atomic<long> allocations{0};
}

// GCC takes these for the library's own operators and warns that free() does not match new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct Counter {
    long hits = 0;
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
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tez::Notice::DispatchEvent("GAME_CONFIGS_REFRESHED", payload));
    }
    state.counters["allocs_per_dispatch"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    tez::Notice::ResetForTests();
}
BENCHMARK(BM_NoticeDispatch)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
