// The roster's derived records and orders over 300 generals (40 % activated, 60 of them working,
// 400 items of which 180 worn, every fifth general with six vices): refreshing every general's
// record (goal 10 ms), sorting the 300 in the default order (goal 1 ms) and by the vice posts
// (goal 3 ms), with the battle formula the program installs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RosterBenchSetup.h"
#include "generals/roster/base/GenListData.h"

using tez::GenDicCls;
using tez::GenListData;

namespace {

void BM_RefGenAttrAll(benchmark::State& state) {
    const auto list = tez::bench::FillRoster();
    for (auto _ : state)
        for (const auto& gen : list) GenListData::RefGenAttr(gen.get(), false);
}
BENCHMARK(BM_RefGenAttrAll)->Unit(benchmark::kMillisecond);

template <class Cmp>
void SortWith(benchmark::State& state, Cmp cmp) {
    const auto list = tez::bench::FillRoster();
    for (const auto& gen : list) GenListData::RefGenAttr(gen.get(), false);
    for (auto _ : state) {
        auto sorted = list;
        std::sort(sorted.begin(), sorted.end(),
                  [&](const auto& a, const auto& b) { return cmp(*a, *b) < 0; });
        benchmark::DoNotOptimize(sorted.data());
    }
}

void BM_SortCompareGen(benchmark::State& state) {
    SortWith(state, &GenListData::CompareGen);
}
BENCHMARK(BM_SortCompareGen)->Unit(benchmark::kMillisecond);

void BM_SortCompareGenVice(benchmark::State& state) {
    SortWith(state,
             [](const GenDicCls& a, const GenDicCls& b) { return GenListData::CompareGenVice(a, b, 0); });
}
BENCHMARK(BM_SortCompareGenVice)->Unit(benchmark::kMillisecond);

}  // namespace
