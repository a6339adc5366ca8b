// Priority sort of a general list before display: 500 elements keyed by five-part values,
// and by single doubles for comparison. Keys are rewritten each round, as callers do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/PowerSort.h"

namespace {

constexpr int kCount = 500;

struct Keys {
    std::vector<std::array<double, 5>> five;
    std::vector<double> one;
};

// Few distinct values in the leading parts, as quality and level are, so later parts decide often.
Keys MakeKeys() {
    std::mt19937 gen(20240601);
    std::uniform_int_distribution<int> small(0, 5), level(1, 120), id(1000, 99999);
    Keys keys;
    for (int i = 0; i < kCount; ++i) {
        keys.five.push_back({double(small(gen)), double(small(gen)), double(level(gen)), double(small(gen)),
                             double(id(gen))});
        keys.one.push_back(double(level(gen)));
    }
    return keys;
}

// One round as callers run it: the list in its original order, keys rewritten, then the sort.
template <class WriteKeys, class Sort>
void RunRounds(benchmark::State& state, WriteKeys writeKeys, Sort sort) {
    std::vector<int> ids(kCount);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) ids[i] = i;
        tez::PowerSort::Reset(kCount);
        writeKeys();
        benchmark::DoNotOptimize(sort(ids).data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_PowerSortFiveKeys(benchmark::State& state) {
    const Keys keys = MakeKeys();
    RunRounds(
        state,
        [&] {
            for (int i = 0; i < kCount; ++i) {
                const auto& k = keys.five[i];
                tez::PowerSort::PowValueVec[i].Set(k[0], k[1], k[2], k[3], k[4]);
            }
        },
        [](std::vector<int>& ids) -> std::vector<int>& {
            return tez::PowerSort::GetSortedVecFromPowValue(ids, 0, -1);
        });
}
BENCHMARK(BM_PowerSortFiveKeys);

void BM_PowerSortDoubleKey(benchmark::State& state) {
    const Keys keys = MakeKeys();
    RunRounds(
        state, [&] { std::copy(keys.one.begin(), keys.one.end(), tez::PowerSort::PowVec.begin()); },
        [](std::vector<int>& ids) -> std::vector<int>& { return tez::PowerSort::GetSortedVec(ids, 0, -1); });
}
BENCHMARK(BM_PowerSortDoubleKey);

}  // namespace
