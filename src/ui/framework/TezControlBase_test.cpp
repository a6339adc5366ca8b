/*
 * Tests controls, extended windows and the layer and path helpers on real scene objects built by
 * the fixture. The control tests place boxes below sample windows, move them through the component
 * pool and step the engine, because activation asks for its refresh by name and that runs one
 * frame later. Hook order is checked by letting a window push a word into a string list for each
 * hook and comparing the whole list, so a repeated or misplaced call fails as well as a missing
 * one.
 */
#include "ui/framework/TezControlBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ClickRoutingTestFixture.h"
#include "ui/framework/CompUtils.h"
#include "ui/framework/TezModExtend.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;

// Counts its refreshes, which activation asks for by name in the next frame.
class CountingControl : public TezControlBase {
  public:
    int refreshed = 0;
    void Refresh() override { ++refreshed; }
};

// A window with an operation that controls call by name.
class CalledMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    Strings got;
    // Knows one operation; another name gives an empty call, which is what the "Missing" case
    // relies on. The arguments must hold std::string, since any_cast throws on another type. The
    // returned function captures this, so it must not outlive the window.
    ListCall FindListCall(std::string_view name) override {
        if (name != "ShowItem") return {};
        return [this](const std::vector<std::any>& args) {
            for (const std::any& a : args) got.push_back(std::any_cast<std::string>(a));
        };
    }
};

struct TezControlBaseTest : ModTestFixture {};

TEST_F(TezControlBaseTest, APooledControlFindsItsNewWindow) {
    SampleMod* first = NewMod("First");
    SampleMod* second = NewMod("Second");
    SceneObject* item = Box("Item", first->Object(), 10, 10);
    auto* root = item->AddComponent<CountingControl>();
    SceneObject* inner = Box("Inner", item, 5, 5);
    auto* child = inner->AddComponent<CountingControl>();
    // Switched off so that the pool steps below are also checked on an inactive control.
    inner->SetActive(false);
    EXPECT_EQ(root->ModBase(), first);  // at creation
    platform::Engine::Step();
    EXPECT_EQ(root->refreshed, 1);
    // Back to the pool: every control below loses its window, inactive ones too.
    UIClass::DisUIComp_Buff(item);
    EXPECT_EQ(root->modBase, nullptr);
    EXPECT_EQ(child->modBase, nullptr);
    // Handed out to another window.
    SceneObject* again = UIClass::GetUIComp_Buff("Item", second->Object());
    // The pool must return the same object, otherwise the root and child pointers below would say
    // nothing about reuse.
    ASSERT_EQ(again, item);
    EXPECT_EQ(root->ModBase(), second);
    EXPECT_EQ(child->ModBase(), second);
    // Compared with a count taken just before the step, so refreshes that happened earlier do not
    // matter.
    const int before = root->refreshed;
    platform::Engine::Step();
    EXPECT_EQ(root->refreshed, before + 1);
    // Gone with its window.
    item->SetParent(nullptr, false);
    // The item was detached first, so it survives this and root stays a valid pointer. ModBase()
    // must then notice that the window is gone.
    SceneObject::Destroy(second->Object());
    EXPECT_EQ(root->ModBase(), nullptr);
}

TEST_F(TezControlBaseTest, LooksUpOnlyInsideItself) {
    SampleMod* mod = NewMod("Win");
    SceneObject* outside = Box("Label", mod->Object(), 10, 10);
    outside->AddComponent<TezUIBase>()->objName = "Label";
    SceneObject* o = Box("Ctrl", mod->Object(), 10, 10);
    auto* control = o->AddComponent<TezControlBase>();
    SceneObject* plain = Box("Plain", o, 10, 10);
    SceneObject* hidden = Box("Label", plain, 10, 10);  // below an object without an element
    hidden->AddComponent<TezUIBase>()->objName = "Label";
    SceneObject* item = Box("GenItem|3", o, 10, 10);
    item->AddComponent<TezUIBase>()->objName = "GenItem|3";
    item->SetActive(false);
    EXPECT_EQ(control->GetObjByName("Label"), hidden);
    // Mode 1 compares the part before "|": "GenItem|9" and "GenItem|3" both give "GenItem". The
    // item is inactive, so the same search with needActive finds nothing.
    EXPECT_EQ(control->GetObjByName_FuzzyMatching("GenItem|9", 1, false), item);
    EXPECT_EQ(control->GetObjByName_FuzzyMatching("GenItem|9", 1, true), nullptr);
    EXPECT_EQ(control->GetObjByName_FuzzyMatching("Gen*", 2, false), item);
    EXPECT_EQ(control->GetComponentByObjName<TezUIBase>("GenItem|3"), item->GetComponent<TezUIBase>());
    // Unlike the member look-up, the static one does not pass through Plain, which has no element,
    // so the label below it stays unfound.
    EXPECT_EQ(TezControlBase::GetComponentByObjName("Label", o), nullptr);
    EXPECT_EQ(TezControlBase::GetComponentByObjName("GenItem|3", o), item->GetComponent<TezUIBase>());
    EXPECT_EQ(control->SelfObjName(), "");
    LogCapture log;
    control->SetText("Missing", "x");
    EXPECT_TRUE(log.Contains("没有找到objName为 Missing 的对象"));
}

TEST_F(TezControlBaseTest, CallsTheWindowByName) {
    auto* mod = NewMod<CalledMod>("Win");
    auto* control = Box("Ctrl", mod->Object(), 10, 10)->AddComponent<TezControlBase>();
    // A single parameter reaches the window as a list of one string, hence "7" ahead of "a" and
    // "b".
    control->CallEvent("ShowItem", "7");
    control->CallListEvent("ShowItem", {std::string("a"), std::string("b")});
    control->CallEvent("Missing", "8");  // nothing
    EXPECT_EQ(mod->got, (Strings{"7", "a", "b"}));
}

// Records its hooks in order.
class HookMod : public TezModExtend {
  public:
    using TezModExtend::TezModExtend;
    // Not owned; must be set before a hook runs, as the hooks write through it unchecked.
    Strings* calls = nullptr;
    bool resubscribe = false;
    void IntUiFunc() override { calls->push_back("IntUi"); }
    void DisUiFunc() override { calls->push_back("DisUi"); }
    void IntEvtFunc() override { calls->push_back("IntEvt"); }
    void DisEvtFunc() override {
        calls->push_back("DisEvt");
        // Marks the events as subscribed again in the middle of the tear-down, so ResetEvt must
        // not call IntEvtFunc afterwards.
        if (resubscribe) evtExist = true;
    }
};

TEST_F(TezControlBaseTest, ExtendedWindowsBuildAndSubscribeOnce) {
    Strings calls;
    auto* mod = NewMod<HookMod>("Hooks");
    mod->calls = &calls;
    mod->RefreshUi();
    mod->RefreshUi();
    mod->RefreshUi();
    // Three refreshes, yet one build and one subscription.
    EXPECT_EQ(calls, (Strings{"IntUi", "IntEvt"}));
    mod->ResetEvt();
    mod->DisUi();
    mod->InitUi();
    EXPECT_EQ(calls, (Strings{"IntUi", "IntEvt", "DisEvt", "IntEvt", "DisUi", "IntUi"}));
    // A tear-down that subscribed again ends the reset there.
    calls.clear();
    mod->resubscribe = true;
    mod->ResetEvt();
    EXPECT_EQ(calls, (Strings{"DisEvt"}));
    mod->resubscribe = false;
    calls.clear();
    mod->Dispose();
    // Events are torn down before the elements they may refer to.
    EXPECT_EQ(calls, (Strings{"DisEvt", "DisUi"}));
    // Never built: nothing to tear down.
    Strings none;
    auto* idle = NewMod<HookMod>("Idle");
    idle->calls = &none;
    idle->Dispose();
    EXPECT_TRUE(none.empty());
}

TEST_F(TezControlBaseTest, CompUtilsLayersAndPaths) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", a);
    SceneObject* c = SceneObject::Create("C", b);
    SceneObject* off = SceneObject::Create("Off", b);
    SceneObject* kept = SceneObject::Create("Kept", b);
    off->SetActive(false);
    kept->SetLayer(9);
    // Sets layer 5 from a downwards but spares objects on layer 9. The inactive object is left on
    // layer 0, and a null root is accepted.
    CompUtils::SetLayer(a, 5, 9);
    CompUtils::SetLayer(nullptr, 5, 9);
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_EQ(c->Layer(), 5);
    EXPECT_EQ(off->Layer(), 0);
    EXPECT_EQ(kept->Layer(), 9);
    struct Case {
        const SceneObject* node;
        const char* path;
    } cases[] = {{c, "B/C/tail"}, {b, "B/tail"}, {a, "tail"}, {nullptr, "tail"}};
    // The topmost object's name is left out: C below B below A gives "B/C/tail", while A itself
    // gives just "tail".
    for (const Case& k : cases) {
        SCOPED_TRACE(k.path);
        EXPECT_EQ(CompUtils::GetDumpPath(k.node, "tail"), k.path);
    }
}

}  // namespace
}  // namespace tez::test
