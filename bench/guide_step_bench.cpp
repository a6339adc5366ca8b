// The guide runs one pass of its step loop in every frame and is asked before every press. Times
// one pass over a shown step plus one matching press, in a 30-step script on a window of 500
// elements: targets looked up directly, and targets inside controls named by a control list
// (the pass then walks the target's parents for its control names). Goal: under 20 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

using tez::TezControlBase;
using tez::TezModBase;
using tez::TezUIBase;
using tez::UIClass;
using tez::WizardInfo;
using tez::WizardPlayClass;
using tez::WizardType;
using tez::platform::SceneObject;

namespace {

// The counts fit together by integer division: 500 / 50 gives 10 elements per control, and 500 /
// 30 gives a stride of 16 elements between step targets. The last step, 29, lands on element 464,
// so the target index stays inside the list. kCurrent must stay below kSteps, since it indexes the
// steps.
constexpr int kElements = 500;
constexpr int kControls = 50;
constexpr int kSteps = 30;
constexpr int kCurrent = 15;

class BenchMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    void Activate() { Activation(); }
};

class BenchControl : public TezControlBase {};

// Gives the scene object and its TezUIBase the same name, so a step's objName, taken from Name(),
// equals the component's objName too.
SceneObject* Element(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->AddComponent<TezUIBase>()->objName = name;
    return o;
}

void BM_StepLoopPassAndPress(benchmark::State& state) {
    const bool controls = state.range(0) != 0;
    SceneObject* root = SceneObject::Create("Win");
    auto* mod = root->AddComponent<BenchMod>("Win");
    mod->Activate();
    UIClass::uiModList.push_back(root->Handle());
    std::vector<SceneObject*> elements;
    // Runs parallel to elements: entry e names the control group of element e, whether or not a
    // holder object was made for it.
    std::vector<std::string> controlOf;
    for (int c = 0; c < kControls; ++c) {
        SceneObject* holder = root;
        const std::string control = "Ctl" + std::to_string(c);
        if (controls) {
            holder = Element(control, root);
            holder->AddComponent<BenchControl>();
        }
        for (int i = 0; i < kElements / kControls; ++i) {
            elements.push_back(Element("E" + std::to_string(c) + "_" + std::to_string(i), holder));
            controlOf.push_back(control);
        }
    }
    std::vector<WizardInfo> steps;
    for (int s = 0; s < kSteps; ++s) {
        WizardInfo step;
        // For the current step 15 this gives element 240, which is E24_0 in group Ctl24.
        const int e = s * (kElements / kSteps);
        step.topModName = step.clickModName = "Win";
        step.objName = elements[e]->Name();
        step.tabIndex = -1;
        step.waitTime = 1e9f;
        if (controls) step.controlList = {controlOf[e]};
        steps.push_back(step);
    }
    WizardPlayClass::wizardInfos = steps;
    WizardPlayClass::isWizarding = true;
    SceneObject* target = elements[kCurrent * (kElements / kSteps)];
    // With control lists the press is reported on the holder, the target's parent; without them,
    // on the target itself.
    SceneObject* pressedControl = controls ? target->Parent() : target;
    for (auto _ : state) {
        // A matching press moves wizardIndex on, so each pass puts the shown step back first. This
        // reset, with its copy of the step, is part of the measured time.
        WizardPlayClass::wizardIndex = kCurrent;
        WizardPlayClass::wizardIndex_nowShow = kCurrent;
        WizardPlayClass::nowShowObject = target->Handle();
        WizardPlayClass::nowShowWizardInfo = std::make_shared<WizardInfo>(steps[kCurrent]);
        WizardPlayClass::WizardLoop();
        benchmark::DoNotOptimize(
            WizardPlayClass::CanGoOn(WizardType::ObjClick, "Win", target->Name(), pressedControl, -1, 0, 0));
    }
    // Sees only the last pass, as each one resets the index: a match leaves 16.
    if (WizardPlayClass::wizardIndex != kCurrent + 1) state.SkipWithError("the press did not match its step");
    state.SetItemsProcessed(state.iterations());
    // The script, the mod list and the scene are static state that outlives this call, and the
    // benchmark body runs again for the other argument, so it's all cleared here.
    tez::ProgramStateBase::ResetAllForTests();
    UIClass::uiModList.clear();
    SceneObject::ResetForTests();
    tez::ModManage::ResetForTests();
}
BENCHMARK(BM_StepLoopPassAndPress)->Arg(0)->Arg(1)->ArgName("controlLists");

}  // namespace
