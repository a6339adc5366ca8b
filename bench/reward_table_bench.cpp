// Reward tables: one roll and one preview of a three-level package tree with 60 leaves (four
// independent groups, each with three weighted sub-groups of five leaves); the time per call and
// the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>

#include "core/json/JsonData.h"
#include "roledata/RwdList.h"

using tez::RwdList;
using tez::bench::allocations;
using TezJson::JsonData;

namespace {

// Builds a reward table in memory, installs it as the source of RwdList's configuration and
// measures GetRealRwdList on it. Table nests Group nodes around Leaf nodes, and Install registers
// the result once per process. BM_RewardTree then asks for the reward by name, its template flag
// choosing between roll and preview, and divides the rise of the shared allocation counter by the
// iterations.
JsonData Leaf(int n) {
    JsonData leaf = JsonData::NewObject();
    leaf.SetInt("packType", 1);
    leaf.SetInt("type", n % 2 == 0 ? 3 : 9);
    leaf.SetString("id", n % 2 == 0 ? "prop" + std::to_string(n % 12) : "gold");
    leaf.SetInt("numA", 1 + n % 4);
    // numA runs from 1 to 4 and numB from 5 to 11, so numA stays below numB in every leaf. Leaf 7
    // is gold with 4 and 5.
    leaf.SetInt("numB", 5 + n % 7);
    leaf.SetInt("modePar", 30 + n % 70);
    return leaf;
}

JsonData Group(int mode, int modePar) {
    JsonData group = JsonData::NewObject();
    group.SetInt("mode", mode);
    group.SetInt("modePar", modePar);
    group.SetJsonData("package", JsonData::NewArray());
    return group;
}

// The reward-list table with the one reward "tree60".
JsonData Table() {
    JsonData root = Group(0, 100);
    int n = 0;
    for (int g = 0; g < 4; ++g) {
        JsonData group = Group(0, 60 + 10 * g);
        for (int w = 0; w < 3; ++w) {
            JsonData weighted = Group(1, 1 + w);
            for (int l = 0; l < 5; ++l) weighted["package"].AddJsonData(Leaf(n++));
            // Each node is filled before it is attached, so the tree comes out the same whether
            // attaching copies the node or shares it.
            group["package"].AddJsonData(weighted);
        }
        root["package"].AddJsonData(group);
    }
    JsonData entry = JsonData::NewObject();
    entry.SetJsonData("package", root);
    JsonData table = JsonData::NewObject();
    table.SetJsonData("tree60", entry);
    return table;
}

void Install() {
    static const bool installed = [] {
        // Static storage lets the captureless lambda below use the table, and keeps it alive for
        // lookups made after Install returns.
        static const JsonData table = Table();
        RwdList::configTable.Install(
            [](const std::string& name) { return name == "rwdListCon" ? table : JsonData(nullptr); });
        return true;
    }();
    (void)installed;
}

template <bool Preview>
void BM_RewardTree(benchmark::State& state) {
    // Installed before the counter is read, so building the table does not count as allocations of
    // the first call.
    Install();
    const int64_t before = allocations.load();
    for (auto _ : state) {
        JsonData out = RwdList::GetRealRwdList("tree60", Preview);
        benchmark::DoNotOptimize(out);
        out.Clear();
    }
    state.counters["allocs_per_call"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_Roll(benchmark::State& state) {
    BM_RewardTree<false>(state);
}
void BM_Preview(benchmark::State& state) {
    BM_RewardTree<true>(state);
}

}  // namespace

BENCHMARK(BM_Roll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Preview)->Unit(benchmark::kMicrosecond);
