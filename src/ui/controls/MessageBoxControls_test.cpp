#include <gtest/gtest.h>

#include <string>

#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/MsgBoxTitleStyle1Control.h"
#include "ui/controls/PreTextMeshPro.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/CommonWindowMod.h"

namespace tez::test {
namespace {

class MessageBoxControlsTest : public ControlsTest {
  protected:
    MessageBoxControlsTest() { RegisterUiControls(); }
    ~MessageBoxControlsTest() override { ResetUiControlsForTests(); }
};

TEST_F(MessageBoxControlsTest, TitleWidgetAndCheckboxAnswerTheBox) {
    platform::SceneObject* title = platform::SceneObject::Create("MsgBoxTitle", nullptr);
    auto* control = title->AddComponent<MsgBoxTitleStyle1Control>();
    auto* text = platform::SceneObject::Create("TitleText", title)->AddComponent<PreTextMeshPro>();
    CommonWindowMod::setBoxTitle(*title, "Notice");
    EXPECT_EQ(control->Title(), "Notice");
    EXPECT_EQ(text->text(), "Notice");

    platform::SceneObject* chk = platform::SceneObject::Create("CheckBox_ToggleMSG", nullptr);
    auto* box = chk->AddComponent<CheckboxBase>();
    CommonWindowMod::setCheckbox(*chk, "msg_key", true);
    EXPECT_EQ(box->TextKey, "msg_key");
    EXPECT_TRUE(CommonWindowMod::checkboxValue(*chk));
    CommonWindowMod::setCheckbox(*chk, "msg_key", false);
    EXPECT_FALSE(CommonWindowMod::checkboxValue(*chk));
}

}  // namespace
}  // namespace tez::test
