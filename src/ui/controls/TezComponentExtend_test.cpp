#include "ui/controls/TezComponentExtend.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

class ProbeComponent : public TezComponentExtend {
  public:
    std::string log;

  protected:
    void RunControlFun() override { log += "run "; }
    void InitUiPointerFun() override { log += "ui+ "; }
    void DisposeUiPointerFun() override {
        TezComponentExtend::DisposeUiPointerFun();
        log += "ui- ";
    }
    void InitEventFun() override { log += "evt+ "; }
    void DisposeEventFun() override { log += "evt- "; }
};

struct TezComponentExtendTest : ::testing::Test {
    FreshEngine engine;
    TezComponentExtendTest() { UIClass::ResetForTests(); }
    ~TezComponentExtendTest() override { UIClass::ResetForTests(); }
};

// The enable before the first start only leaves a waiting routine; the run follows the start.
// A later re-enable runs at once; disabling while the routine waits cancels the run.
TEST_F(TezComponentExtendTest, RunFollowsTheStartAndTheActiveObject) {
    SceneObject* object = SceneObject::Create("panel");
    auto* c = object->AddComponent<ProbeComponent>();
    EXPECT_TRUE(c->StartPending());
    c->SetEnabled(false);  // cancels the waiting routine
    EXPECT_FALSE(c->StartPending());
    Engine::Step();
    EXPECT_EQ(c->log, "");
    c->SetEnabled(true);
    EXPECT_EQ(c->log, "");  // not started yet: the routine waits
    Engine::Step();
    EXPECT_TRUE(c->starting);
    EXPECT_EQ(c->log, "ui+ run ");
    EXPECT_FALSE(c->StartPending());

    c->InitEvent();
    c->SetEnabled(false);  // events down, the UI stays
    EXPECT_EQ(c->log, "ui+ run evt+ evt- ");
    c->SetEnabled(true);  // started and active: the first step runs at once, the UI is not rebuilt
    EXPECT_EQ(c->log, "ui+ run evt+ evt- run ");

    c->log.clear();
    c->InitEvent();
    c->Clear();  // events, then the UI, each once
    c->Clear();
    EXPECT_EQ(c->log, "evt+ evt- ui- ");
}

// Destruction tears down events and the UI once, and a pending start never runs.
TEST_F(TezComponentExtendTest, DestructionClearsOnceAndCancelsThePendingStart) {
    SceneObject* object = SceneObject::Create("panel");
    std::string log;
    struct Watch : ProbeComponent {
        std::string* out = nullptr;
        void OnDestroy() override {
            TezComponentExtend::OnDestroy();
            if (out != nullptr) *out = log;
        }
    };
    auto* c = object->AddComponent<Watch>();
    c->out = &log;
    Engine::Step();
    c->InitEvent();
    object->SetActive(false);
    c->TryRunControl();
    SceneObject::Destroy(object);
    Engine::Step();
    EXPECT_EQ(log, "ui+ run evt+ evt- ui- ");
}

}  // namespace
}  // namespace tez::test
