#include "ui/framework/TezModBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/TezControlBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Routine;

class CountingMod : public TezModBase {
  public:
    int refreshed = 0;
    int other = 0;
    void Refresh(const DataValue&) { ++refreshed; }
    void Other(const DataValue&) { ++other; }
    static void BindListenerFuns(ListenerFunTable<CountingMod>& t) {
        t.Class("CountingMod").Fun("Refresh", &CountingMod::Refresh).Fun("Other", &CountingMod::Other);
    }
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
};

struct TwiceMod : TezModBase {
    void Refresh(const DataValue&) {}
    static void BindListenerFuns(ListenerFunTable<TwiceMod>& t) {
        t.Class("TwiceMod").Fun("Refresh", &TwiceMod::Refresh).Fun("Refresh", &TwiceMod::Refresh);
    }
};

Routine CountFrames(int* frames) {
    for (;;) {
        co_await platform::NextFrame();
        ++*frames;
    }
}

TEST(TezModBase, RefreshOperationsByName) {
    CountingMod mod;
    mod.FindListenerFun("Refresh")(DataValue(), "");
    mod.FindListenerFun("Other")(DataValue(), "");
    EXPECT_EQ(mod.refreshed, 1);
    EXPECT_EQ(mod.other, 1);
    EXPECT_FALSE(mod.FindListenerFun("refresh"));  // exact names only
    TezModBase plain;
    EXPECT_FALSE(plain.FindListenerFun("Refresh"));
    TezControlBase control;
    EXPECT_FALSE(control.FindListenerFun("Refresh"));
    EXPECT_THROW(ListenerFunTable<TwiceMod>::Of(), std::invalid_argument);
}

TEST(TezModBase, RoutinesEndWithTheWindow) {
    FreshEngine engine(30);
    int frames = 0;
    auto mod = std::make_unique<CountingMod>();
    platform::RoutineHandle first = mod->StartRoutine(CountFrames(&frames));
    Engine::Step(2);
    EXPECT_EQ(frames, 2);
    mod->EndRoutines();
    Engine::Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(first.IsRunning());

    platform::RoutineHandle second = mod->StartRoutine(CountFrames(&frames));
    Engine::Step(1);
    EXPECT_EQ(frames, 3);
    mod.reset();
    Engine::Step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(second.IsRunning());
}

}  // namespace
}  // namespace tez::test
