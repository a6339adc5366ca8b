// The click router looks handlers up by name at every event and caches nothing. Times a click
// on a window without the handler inside 200 controls of which only the last declares it (the
// targeted pass finds no control of that name, the general pass asks all 200), and a window
// lookup by name over 200 registered ids whose match is the last.
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventData.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"

using tez::ClickFunBinder;
using tez::ClickFunTable;
using tez::ModManage;
using tez::TezControlBase;
using tez::TezModBase;
using tez::platform::SceneObject;

namespace {

constexpr int kControls = 200;
constexpr int kMods = 200;

class PlainControl : public TezControlBase {};

class HandlerControl : public TezControlBase {
  public:
    int clicks = 0;
    void GenItem_ClickFun(const std::any&, const std::string&) { ++clicks; }
    static void BindClickFuns(ClickFunBinder<HandlerControl>& t) {
        t.Class("HandlerControl")
            .Inherit<TezControlBase>()
            .Fun("GenItem_ClickFun", &HandlerControl::GenItem_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<HandlerControl>(); }
};

class BenchMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    void Activate() { Activation(); }
};

void BM_ObjClickOnTheLastOf200Controls(benchmark::State& state) {
    SceneObject* root = SceneObject::Create("Win");
    auto* mod = root->AddComponent<BenchMod>("Win");
    mod->Activate();
    SceneObject* list = SceneObject::Create("List", root);
    for (int i = 0; i < kControls - 1; ++i)
        SceneObject::Create("Item" + std::to_string(i), list)->AddComponent<PlainControl>();
    auto* last = SceneObject::Create("Last", list)->AddComponent<HandlerControl>();
    tez::platform::PointerEventData pointer;
    const std::any event(&pointer);
    for (auto _ : state) ModManage::ObjClick(mod->MODID, "GenItem|7", event, list);
    if (last->clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("the last control missed clicks");
    state.SetItemsProcessed(state.iterations());
    SceneObject::ResetForTests();
    ModManage::ResetForTests();
}
BENCHMARK(BM_ObjClickOnTheLastOf200Controls);

void BM_GetModByNameOver200Ids(benchmark::State& state) {
    std::vector<SceneObject*> mods;
    for (int i = 0; i < kMods; ++i) {
        SceneObject* o = SceneObject::Create("Mod" + std::to_string(i));
        ModManage::SetMod("BagMod" + std::to_string(i) + "_", o);
        mods.push_back(o);
    }
    const std::string name = "BagMod" + std::to_string(kMods - 1) + "_";
    for (auto _ : state) benchmark::DoNotOptimize(ModManage::GetModByName(name));
    if (ModManage::GetModByName(name) != mods.back()) state.SkipWithError("the last id was not found");
    state.SetItemsProcessed(state.iterations());
    SceneObject::ResetForTests();
    ModManage::ResetForTests();
}
BENCHMARK(BM_GetModByNameOver200Ids);

}  // namespace
