// One poll pass of 90 change listeners (the number of places in the game that make them) on
// mixed dot paths against a full role-data tree: one frame in which every listener wakes,
// resolves its path and compares its counter; a tenth of the watched places change each pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/frame/Engine.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/listen/DataSyncListener.h"
#include "roledata/listen/RoleDataListenRegistration.h"

namespace {

using TezJson::JsonData;
using TezJson::JsonType;
using namespace tez;

// Measures one frame of change polling with its data update included. The benchmark fills the
// role-data singleton with a synthetic tree and creates 90 listeners on root, second-level and
// absent paths. Each timed iteration then applies the same small change and steps the engine by
// one frame. Callbacks land in OnChange, which bumps the shared calls counter read after the loop.
int calls = 0;
void OnChange(const DataValue&) {
    ++calls;
}

JsonData Counter(int v) {
    JsonData c(JsonType::Object);
    c.SetInt("value", v);
    return c;
}

// 300 generals, 200 ints, 200 any counters, 100 props and the single nodes.
JsonData FullTree() {
    JsonData role(JsonType::Object);
    JsonData gens(JsonType::Object), ints(JsonType::Object), any(JsonType::Object), props(JsonType::Object);
    // The key ranges must cover the listener paths built below, whose highest indexes are g258,
    // i87 and a88; otherwise those listeners would watch absent nodes.
    for (int i = 0; i < 300; ++i) gens.SetJsonData("g" + std::to_string(i), JsonData(JsonType::Object));
    for (int i = 0; i < 200; ++i) ints.SetJsonData("i" + std::to_string(i), Counter(i));
    for (int i = 0; i < 200; ++i) any.SetJsonData("a" + std::to_string(i), Counter(i));
    for (int i = 0; i < 100; ++i) props.SetJsonData("p" + std::to_string(i), JsonData(JsonType::Object));
    role.SetJsonData("gens", gens);
    role.SetJsonData("ints", ints);
    role.SetJsonData("any", any);
    role.SetJsonData("props", props);
    role.SetJsonData("materials", JsonData(JsonType::Object));
    role.SetJsonData("basic", JsonData(JsonType::Object));
    return role;
}

void BM_PollPassOf90Listeners(benchmark::State& state) {
    platform::Engine::ResetForTests();
    // At ten frames per second a frame lasts 0.1 s, the same as the 0.1f given to each listener.
    platform::Engine::SetTargetFrameRate(10);
    RegisterRoleData();
    RoleDataClass& role = RoleDataClass::Instance();
    role.Init();
    role.SetData(FullTree(), "");
    // shared_from_this works only while a shared_ptr already owns the singleton; otherwise it
    // throws std::bad_weak_ptr.
    DataManage::gameData = role.shared_from_this();
    DataSyncListener::RegisterClass("RBench", {{"OnChange", &OnChange}});

    const std::vector<std::string> roots{"materials", "basic", "gens", "ints", "any", "props"};
    std::vector<std::unique_ptr<DataSyncListener>> listeners;
    for (int i = 0; i < 90; ++i) {
        std::string path;
        switch (i % 5) {
            case 0:
                // i is a multiple of 5 here and there are 6 roots, so the 18 listeners cover each
                // root three times: 0, 5, 10 give materials, props, any.
                path = roots[i % roots.size()];
                break;
            case 1:
                path = "gens.g" + std::to_string(i * 3);
                break;
            case 2:
                path = "ints.i" + std::to_string(i);
                break;
            case 3:
                path = "any.a" + std::to_string(i);
                break;
            default:
                path = "ints.missing" + std::to_string(i);
                break;  // nothing there
        }
        listeners.push_back(std::make_unique<DataSyncListener>(path, "OnChange", "RBench", 0.1f));
    }
    JsonData change(JsonType::Object);
    JsonData intsChange(JsonType::Object);
    // Yields i2, i12 up to i82: nine nodes, each with i % 5 == 2 and so watched by a listener of
    // its own.
    for (int i = 2; i < 90; i += 10) intsChange.SetJsonData("i" + std::to_string(i), Counter(i));
    change.SetJsonData("ints", intsChange);
    for (auto _ : state) {
        role.SetData(change, "");
        platform::Engine::Step(1);
    }
    state.counters["calls/pass"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    // Destroys the listeners ahead of the engine reset; left to the end of the scope, they would
    // go after it.
    listeners.clear();
    platform::Engine::ResetForTests();
}
BENCHMARK(BM_PollPassOf90Listeners);

}  // namespace
