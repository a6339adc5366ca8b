#include "ui/controls/TezCtrlExtend.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Writes each hook it runs: "ui+", "ui-", "evt+", "evt-".
class ProbeWidget : public TezCtrlExtend {
  public:
    // Outside the widget, so that it can be read after the object is destroyed.
    std::string own;
    std::string* log = &own;

  protected:
    void IntUiFunc() override { *log += "ui+ "; }
    void DisUiFunc() override { *log += "ui- "; }
    void IntEvtFunc() override { *log += "evt+ "; }
    void DisEvtFunc() override { *log += "evt- "; }
};

struct TezCtrlExtendTest : ::testing::Test {
    FreshEngine engine;
    TezCtrlExtendTest() { UIClass::ResetForTests(); }
    ~TezCtrlExtendTest() override { UIClass::ResetForTests(); }
};

// Each hook pair runs at most once per build, whichever of the three teardown paths (owner,
// pool, destruction) reach the widget, and in any order.
TEST_F(TezCtrlExtendTest, HooksRunOncePerBuildAcrossEveryTeardown) {
    struct Case {
        const char* name;
        const char* steps;  // R refresh, C owner's clear, P back to the pool, D destroy, E ResetEvt
        const char* expected;
    };
    const Case cases[] = {
        {"two refreshes build once", "RR", "ui+ evt+ "},
        {"clear before any refresh", "CPD", ""},
        {"owner then pool then destruction", "RCPD", "ui+ evt+ evt- ui- "},
        {"pool then owner", "RPC", "ui+ evt+ evt- ui- "},
        {"destruction alone", "RD", "ui+ evt+ evt- ui- "},
        {"rebuilt after the pool", "RPR", "ui+ evt+ evt- ui- ui+ evt+ "},
        {"reset of a subscribed widget", "RE", "ui+ evt+ evt- evt+ "},
        {"reset of an idle widget", "E", "evt+ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* root = SceneObject::Create("cell");
        auto* widget = root->AddComponent<ProbeWidget>();
        std::string log;
        widget->log = &log;
        for (const char* s = c.steps; *s != 0; ++s) {
            switch (*s) {
                case 'R':
                    widget->RefreshUi();
                    break;
                case 'C':
                    widget->DoClearUICtrl();
                    break;
                case 'P':
                    UIClass::DisUIComp_Buff(root);
                    break;
                case 'E':
                    widget->ResetEvt();
                    break;
                case 'D':
                    SceneObject::Destroy(root);
                    widget = nullptr;
                    break;
            }
        }
        EXPECT_EQ(log, c.expected);
        if (widget != nullptr) SceneObject::Destroy(root);
    }
}

// Going back to the pool clears the widgets below the template's root control, inactive ones too.
TEST_F(TezCtrlExtendTest, PoolClearReachesNestedInactiveWidgets) {
    SceneObject* root = SceneObject::Create("list");
    root->AddComponent<TezControlBase>();
    SceneObject* child = SceneObject::Create("cell", root);
    auto* widget = child->AddComponent<ProbeWidget>();
    widget->RefreshUi();
    child->SetActive(false);
    UIClass::DisUIComp_Buff(root);
    EXPECT_EQ(widget->own, "ui+ evt+ evt- ui- ");
    EXPECT_FALSE(widget->uiExist);
    EXPECT_FALSE(widget->evtExist);
}

}  // namespace
}  // namespace tez::test
