// The UI component pool: every widget of the game is taken from it and given back. Times 10,000
// take-and-return cycles of a 50-element template (each take moves the idle instance under the
// parent and resets its placement; each return clears its elements' window ids and parks it),
// beside 10,000 instantiations and destructions of the same template, the work the pool saves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

using tez::BridgingClass;
using tez::UIClass;
using tez::platform::SceneObject;
using tez::platform::TemplateAsset;

namespace {

constexpr int kElements = 50;
constexpr int kCycles = 10000;
constexpr const char* kPath = "Prefab/Control/BenchItem.prefab";

// Element i's children are 4i+1 ... 4i+4.
std::string Tree(int index) {
    std::string json = "{\"name\": \"e" + std::to_string(index) + "\", \"rect\": {\"sizeDelta\": [120, 40]}";
    const int first = index * 4 + 1;
    if (first < kElements) {
        json += ", \"children\": [";
        for (int c = first; c < first + 4 && c < kElements; ++c) json += (c == first ? "" : ", ") + Tree(c);
        json += "]";
    }
    return json + "}";
}

class PoolBridge : public BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

struct Setup {
    Setup() {
        BridgingClass::Install(std::make_shared<PoolBridge>());
        UIClass::uiPrefabList[kPath] = TemplateAsset::Parse(kPath, Tree(0));
        canvas = SceneObject::Create("Canvas");
        cache = SceneObject::Create("UICache");
        UIClass::SetUiCacheRoot(cache);
    }
    ~Setup() {
        SceneObject::ResetForTests();
        UIClass::ResetForTests();
        BridgingClass::ResetForTests();
    }
    SceneObject* canvas = nullptr;
    SceneObject* cache = nullptr;
};

void BM_PoolTakeAndReturn50(benchmark::State& state) {
    Setup setup;
    if (UIClass::uiPrefabList[kPath]->ElementCount() != kElements)
        state.SkipWithError("the template has another size");
    UIClass::DisUIComp_Buff(UIClass::GetUIComp_Buff(kPath, setup.canvas));
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            SceneObject* item = UIClass::GetUIComp_Buff(kPath, setup.canvas);
            benchmark::DoNotOptimize(item);
            UIClass::DisUIComp_Buff(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(BM_PoolTakeAndReturn50)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndDestroy50(benchmark::State& state) {
    Setup setup;
    const auto& tpl = UIClass::uiPrefabList[kPath];
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) {
            SceneObject* item = tpl->Instantiate(setup.canvas);
            benchmark::DoNotOptimize(item);
            SceneObject::Destroy(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}
BENCHMARK(BM_InstantiateAndDestroy50)->Unit(benchmark::kMillisecond);

}  // namespace
