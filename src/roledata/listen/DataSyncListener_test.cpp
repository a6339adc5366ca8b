/*
 * Drives real listeners against the role-data root by applying JSON and stepping the engine clock.
 * The window, the control and the static class operation each record the counter of every value
 * they receive, so an expected list shows both how many calls came and which state each one saw.
 * Each test builds its listener before the change it watches for, because the constructor takes
 * the present counter as its baseline.
 */
#include "roledata/listen/DataSyncListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;

// The counters of the values each refresh received.
class ListenMod : public TezModBase {
  public:
    // This name becomes listenerModName and appears in the expected warning text below.
    ListenMod() : TezModBase("ListenMod") {}
    std::vector<int32_t> calls;
    void OnChange(const DataValue& v) { calls.push_back(DataSyncListener::GetClientCheckIndex(v)); }
    // The string is what a listener's listenerFun is matched against; the method name alone is not
    // enough to be found.
    static void BindListenerFuns(ListenerFunTable<ListenMod>& t) {
        t.Class("ListenMod").Fun("OnChange", &ListenMod::OnChange);
    }
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
};

// Its operation has a name the window lacks, so that the search has to go on from the window to
// the control.
class ListenControl : public TezControlBase {
  public:
    using TezControlBase::TezControlBase;
    std::vector<int32_t> calls;
    void OnControlChange(const DataValue& v) { calls.push_back(DataSyncListener::GetClientCheckIndex(v)); }
    static void BindListenerFuns(ListenerFunTable<ListenControl>& t) {
        t.Class("ListenControl").Fun("OnControlChange", &ListenControl::OnControlChange);
    }
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
};

// A class operation is a plain function without an object to record in, so its calls are kept in a
// static, which SetUp must clear for each test.
std::vector<int32_t>& ClassCalls() {
    static std::vector<int32_t> calls;
    return calls;
}
void OnClassChange(const DataValue& v) {
    ClassCalls().push_back(DataSyncListener::GetClientCheckIndex(v));
}

class DataSyncListenerTest : public ::testing::Test {
  protected:
    // 10 frames a second: one step is 0.1 s.
    DataSyncListenerTest() : engine(10) {}
    // Sets the root pointer again for every test, since one test below resets it.
    void SetUp() override {
        RoleDataClass::Instance().Init();
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        ClassCalls().clear();
    }
    // Applies a change to the role data the way the tests need it: each call that names a map
    // raises that map's counter by one, even if the object given for it is empty.
    static void Apply(const char* json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }

    FreshEngine engine;
};

// Three changes take the counter from 0 to 3 between two polls, so the listener sees one
// difference.
TEST_F(DataSyncListenerTest, ChangesWithinOnePeriodGiveOneCall) {
    ListenMod mod;
    DataSyncListener listener("materials", "OnChange", 0.2f, &mod, false);
    EXPECT_EQ(listener.previousCheckIndex, 0);
    Engine::Step(3);
    EXPECT_TRUE(mod.calls.empty());  // no call at start, nor without a change
    Apply(R"({"materials":{}})");
    Apply(R"({"materials":{}})");
    Apply(R"({"materials":{}})");
    Engine::Step(3);
    // The 3 is the counter received, not a number of calls.
    EXPECT_EQ(mod.calls, std::vector<int32_t>{3});
    Engine::Step(4);
    EXPECT_EQ(mod.calls.size(), 1u);
    listener.Dispose();
    Apply(R"({"materials":{}})");
    Engine::Step(4);
    EXPECT_EQ(mod.calls.size(), 1u);
}

// The new node starts again at counter 1, the same as before the removal. The call comes because a
// poll in between stored -1, which is why the engine must step while the key is absent.
TEST_F(DataSyncListenerTest, AKeyThatAppearsRemovedAndComesBack) {
    ListenMod mod;
    DataSyncListener listener("ints.isFight", "OnChange", 0.1f, &mod, false);
    EXPECT_EQ(listener.previousCheckIndex, -1);
    Apply(R"({"ints":{"isFight":{"value":1}}})");
    Engine::Step(4);
    EXPECT_EQ(mod.calls, std::vector<int32_t>{1});
    Apply(R"({"ints":{"isFight":null}})");
    Engine::Step(4);
    EXPECT_EQ(listener.previousCheckIndex, -1);
    EXPECT_EQ(mod.calls.size(), 1u);  // removed: no call
    Apply(R"({"ints":{"isFight":{"value":0}}})");
    Engine::Step(4);
    EXPECT_EQ(mod.calls, (std::vector<int32_t>{1, 1}));
}

TEST_F(DataSyncListenerTest, AWindowThatWantsNoDataIsCalledOnlyOnceItWantsAgainUnlessSuper) {
    for (bool super : {false, true}) {
        SCOPED_TRACE(super);
        ListenMod mod;
        DataSyncListener listener("gens", "OnChange", 0.1f, &mod, false);
        // Set after the constructor has already started the polling; this works because the flag
        // is read anew in each period.
        listener.superListener = super;
        mod.SetSyncData(false);
        Apply(R"({"gens":{"g1":{}}})");
        Engine::Step(3);
        // The ordinary listener is held in its wait for the window, while the super one polls on
        // and reports the change.
        EXPECT_EQ(mod.calls.size(), super ? 1u : 0u);
        mod.SetSyncData(true);
        Engine::Step(3);
        // The held change is delivered late, not lost. The super listener adds no second call
        // because the counter has not moved since.
        EXPECT_EQ(mod.calls.size(), 1u);
    }
}

TEST_F(DataSyncListenerTest, TheControlIsCalledWhenTheWindowLacksTheOperation) {
    // The top object's name is left out of the expected control path "Panel/Item/".
    platform::SceneObject* top = platform::SceneObject::Create("ListenMod");
    platform::SceneObject* panel = platform::SceneObject::Create("Panel", top);
    ListenControl control(platform::SceneObject::Create("Item", panel));
    ListenMod mod;
    DataSyncListener listener("props", "OnControlChange", 0.1f, &mod, false, &control);
    EXPECT_EQ(listener.listenerModName, "ListenMod");
    EXPECT_EQ(listener.listenerConModName, "Panel/Item/");
    Apply(R"({"props":{"p1":{}}})");
    Engine::Step(4);
    EXPECT_EQ(control.calls, std::vector<int32_t>{1});
    EXPECT_TRUE(mod.calls.empty());

    // Neither has it: nothing, and no message.
    LogCapture log;
    DataSyncListener none("props", "Missing", 0.1f, &mod, false, &control);
    Apply(R"({"props":{"p2":{}}})");
    Engine::Step(4);
    // The second call comes from the first listener, which is still polling; the one with the
    // missing operation adds nothing.
    EXPECT_EQ(control.calls.size(), 2u);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(DataSyncListenerTest, ClassListenersAndTheirMessages) {
    DataSyncListener::RegisterClass("RTest", {{"OnClassChange", &OnClassChange}});
    // The refusal must not damage the first registration, which the listener named found relies on
    // below.
    EXPECT_THROW(DataSyncListener::RegisterClass("RTest", {}), ArgumentException);
    LogCapture log;
    DataSyncListener found("mails", "OnClassChange", "RTest", 0.1f);
    DataSyncListener noClass("mails", "OnClassChange", "RAbsent", 0.1f);
    DataSyncListener noFun("mails", "Absent", "RTest", 0.1f);
    // The counts grow with each change, which shows that a failed lookup is reported every time
    // and does not end the polling.
    for (int change = 1; change <= 2; ++change) {
        Apply(R"({"mails":{}})");
        Engine::Step(4);
        EXPECT_EQ(log.Count(LogType::Error, "数据监听无法找到类：RAbsent"), change);
        EXPECT_EQ(log.Count(LogType::Error, "数据监听无法在RTest 中无法找到方法：Absent"), change);
    }
    EXPECT_EQ(ClassCalls(), (std::vector<int32_t>{1, 2}));
}

TEST_F(DataSyncListenerTest, WithoutTheRootAWarningAndNoPolling) {
    LogCapture log;
    ListenMod mod;
    // Drops only this pointer; the singleton still holds the data, so the root can be put back
    // further down.
    DataManage::gameData.reset();
    DataSyncListener early("materials", "OnChange", 0.1f, &mod, false);
    EXPECT_EQ(
        log.Count(LogType::Warning,
                  "数据监听Start()出错，DataManage.gameData 为空，无法继续监听 mod = ListenMod ctrl = , "
                  "listenerFun = OnChange"),
        1);
    // A start without the root launches no routine, so setting the root afterwards does not wake
    // this listener.
    EXPECT_FALSE(early.sysKey.IsRunning());

    DataManage::gameData = RoleDataClass::Instance().shared_from_this();
    DataSyncListener polling("materials", "OnChange", 0.1f, &mod, false);
    DataManage::gameData.reset();
    // 0.8 s at a period of 0.1 s leaves room for several polls; the test asks for at least two
    // warnings, to show that they repeat.
    Engine::Step(8);
    EXPECT_GE(log.Count(LogType::Warning, "数据监听出错，DataManage.gameData 为空"), 2);
    EXPECT_TRUE(polling.sysKey.IsRunning());
}

TEST_F(DataSyncListenerTest, APathEndingOnAPlainValueEndsThatListenerOnly) {
    LogCapture log;
    ListenMod mod;
    // The value is already there at construction, so the error comes from Start and no routine is
    // launched.
    DataSyncListener plain("materials.vips", "OnChange", 0.1f, &mod, false);
    EXPECT_FALSE(plain.sysKey.IsRunning());
    EXPECT_EQ(log.Count(LogType::Error, "materials.vips"), 1);

    // A key that becomes a plain value later ends the routine at that read.
    DataSyncListener later("ints.k.value", "OnChange", 0.1f, &mod, false);
    // A missing place reads as -1, not as an error, so polling begins and the plain value is met
    // only after the change below.
    EXPECT_TRUE(later.sysKey.IsRunning());  // nothing there yet
    DataSyncListener other("ints", "OnChange", 0.1f, &mod, false);
    Apply(R"({"ints":{"k":{"value":2}}})");
    Engine::Step(4);
    EXPECT_FALSE(later.sysKey.IsRunning());
    EXPECT_TRUE(other.sysKey.IsRunning());
    // The single call belongs to the listener on "ints"; the other two reach plain values and call
    // nothing.
    EXPECT_EQ(mod.calls.size(), 1u);
}

}  // namespace
}  // namespace tez::test
