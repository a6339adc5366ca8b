// A UI template as a large window has it: 500 elements (eight children per element, breadth
// first), each with rect geometry and two components with a few field values. Times the
// instantiation of the whole tree under an active parent (every component built, its fields set,
// its hooks sent) and its destruction; and, apart, reading the template's JSON. One frame at 30
// frames a second is 33 ms: an instantiation must take a small share of that.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"

using tez::bench::allocations;
using tez::platform::Component;
using tez::platform::ComponentTypes;
using tez::platform::SceneObject;
using tez::platform::TemplateAsset;

namespace {

constexpr int kElements = 500;
constexpr int kBranching = 8;

class BenchLabel final : public Component {
  public:
    std::string text;
    int32_t fontSize = 20;
    float alpha = 1;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("text", &BenchLabel::text)
            .Field("fontSize", &BenchLabel::fontSize)
            .Field("alpha", &BenchLabel::alpha);
    }

  protected:
    void Awake() override { benchmark::DoNotOptimize(text.size()); }
};

class BenchButton final : public Component {
  public:
    bool interactable = true;
    std::vector<std::string> sounds;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("interactable", &BenchButton::interactable).Field("sounds", &BenchButton::sounds);
    }
};

std::string Element(int index) {
    return "{\"name\": \"e" + std::to_string(index) +
           "\", \"rect\": {\"anchorMin\": [0, 0], \"anchorMax\": [1, 1], \"sizeDelta\": [120, 40]}, "
           "\"components\": [{\"type\": \"BenchLabel\", \"fields\": {\"text\": \"label " +
           std::to_string(index) +
           "\", \"fontSize\": 24, \"alpha\": 0.5}}, "
           "{\"type\": \"BenchButton\", \"fields\": {\"interactable\": false, \"sounds\": [\"click\"]}}]";
}

// Element i's children are 8i+1 ... 8i+8: a tree four levels below the root.
std::string Tree(int index) {
    std::string json = Element(index);
    const int first = index * kBranching + 1;
    if (first < kElements) {
        json += ", \"children\": [";
        for (int c = first; c < first + kBranching && c < kElements; ++c)
            json += (c == first ? "" : ", ") + Tree(c);
        json += "]";
    }
    return json + "}";
}

struct Registered {
    Registered() {
        ComponentTypes::Register<BenchLabel>("BenchLabel");
        ComponentTypes::Register<BenchButton>("BenchButton");
    }
};

const std::shared_ptr<TemplateAsset>& Window() {
    static Registered registered;
    static const std::shared_ptr<TemplateAsset> window =
        TemplateAsset::Parse("Prefab/UI/BenchMod.prefab", Tree(0));
    return window;
}

void BM_TemplateInstantiate500(benchmark::State& state) {
    const auto& window = Window();
    if (window->ElementCount() != kElements) state.SkipWithError("the template has another size");
    SceneObject* canvas = SceneObject::Create("Canvas");
    const long before = allocations.load();
    for (auto _ : state) {
        SceneObject* instance = window->Instantiate(canvas);
        benchmark::DoNotOptimize(instance);
        SceneObject::Destroy(instance);
    }
    state.counters["allocs_per_instance"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    SceneObject::ResetForTests();
}
BENCHMARK(BM_TemplateInstantiate500)->Unit(benchmark::kMicrosecond);

void BM_TemplateParse500(benchmark::State& state) {
    Window();
    const std::string json = Tree(0);
    for (auto _ : state) benchmark::DoNotOptimize(TemplateAsset::Parse("Prefab/UI/BenchMod.prefab", json));
}
BENCHMARK(BM_TemplateParse500)->Unit(benchmark::kMicrosecond);

}  // namespace
