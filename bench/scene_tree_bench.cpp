// The scene tree as a window or a board builds it: a tree of 500 objects (eight children per
// object, breadth first, four levels below the root) created, every object found again by its
// path from the root, and the tree destroyed. Times per whole tree, and the heap allocations.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

using tez::bench::allocations;
using tez::platform::SceneObject;

namespace {

constexpr int kObjects = 500;
constexpr int kBranching = 8;

// The root, then each object's children in turn; `paths`, when given, gets every descendant's
// path from the root.
SceneObject* BuildTree(std::vector<std::string>* paths) {
    SceneObject* root = SceneObject::Create("root");
    std::vector<SceneObject*> objects{root};
    std::vector<std::string> objectPaths{""};
    for (std::size_t parent = 0; objects.size() < kObjects; ++parent) {
        for (int i = 0; i < kBranching && objects.size() < kObjects; ++i) {
            std::string name = "node" + std::to_string(objects.size());
            if (paths != nullptr) {
                const std::string& above = objectPaths[parent];
                objectPaths.push_back(above.empty() ? name : above + "/" + name);
            }
            objects.push_back(SceneObject::Create(std::move(name), objects[parent]));
        }
    }
    if (paths != nullptr) paths->assign(objectPaths.begin() + 1, objectPaths.end());
    return root;
}

int FindAll(const SceneObject* root, const std::vector<std::string>& paths) {
    int found = 0;
    for (const std::string& path : paths) found += root->FindChild(path) != nullptr ? 1 : 0;
    return found;
}

void Report(benchmark::State& state, long allocationsBefore) {
    state.counters["allocs_per_tree"] =
        static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(state.iterations());
    state.counters["objects_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects, benchmark::Counter::kIsRate);
}

void BM_SceneTreeCreateFindDestroy(benchmark::State& state) {
    std::vector<std::string> paths;
    SceneObject::Destroy(BuildTree(&paths));
    const long before = allocations.load();
    for (auto _ : state) {
        SceneObject* root = BuildTree(nullptr);
        benchmark::DoNotOptimize(FindAll(root, paths));
        SceneObject::Destroy(root);
    }
    Report(state, before);
    SceneObject::ResetForTests();
}
BENCHMARK(BM_SceneTreeCreateFindDestroy);

void BM_SceneTreeCreateDestroy(benchmark::State& state) {
    const long before = allocations.load();
    for (auto _ : state) SceneObject::Destroy(BuildTree(nullptr));
    Report(state, before);
    SceneObject::ResetForTests();
}
BENCHMARK(BM_SceneTreeCreateDestroy);

void BM_SceneTreeFindByPath(benchmark::State& state) {
    std::vector<std::string> paths;
    const SceneObject* root = BuildTree(&paths);
    const long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(FindAll(root, paths));
    Report(state, before);
    SceneObject::ResetForTests();
}
BENCHMARK(BM_SceneTreeFindByPath);

}  // namespace
