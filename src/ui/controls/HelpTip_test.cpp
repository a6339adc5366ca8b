#include "ui/controls/HelpTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/HelpInfoTestFixture.h"
#include "ui/controls/ShowHelpBaseUIControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::SceneObject;

class HelpTipTest : public HelpInfoTest {
  protected:
    HelpTipTest() {
        StockTips(3);
        TezSceneBase::screenWidth = 1000;
        // The buttons' long press is switched on through the controls' registration; presses
        // reach them through the event system, in a window as the game's help buttons are.
        RegisterUiControls();
        topCanvas->AddComponent<platform::Canvas>();
        window = Box("HelpWin", topCanvas, 1000, 600)->AddComponent<TezModBase>("HelpWin");
        window->Activation();
    }
    // A help button named `name` that has started.
    ShowHelpBaseUIControl* Button(const std::string& name) {
        SceneObject* o = Box("button", window->Object(), 60, 30);
        o->AddComponent<platform::Image>();
        o->AddComponent<TezUIBase>()->objName = name;
        auto* control = o->AddComponent<ShowHelpBaseUIControl>();
        platform::Engine::Step();
        return control;
    }
    // Holds a press on the button for that long in frames of 20 ms.
    static void Hold(const ShowHelpBaseUIControl* button, double seconds) {
        test::PressAt(test::ScreenCentre(*button->Object()));
        for (int i = 0; i * 0.02 < seconds - 1e-9; ++i) platform::Engine::StepSeconds(0.02);
    }
    TezModBase* window = nullptr;
};

TEST_F(HelpTipTest, TemplatesByTheLastDigitOfTheShowType) {
    struct Case {
        int showType;
        std::string path;
    };
    const Case cases[] = {{10, HelpTip::HelpTipUIPath[0]},
                          {11, HelpTip::HelpTipUIPath[1]},
                          {21, HelpTip::HelpTipUIPath[1]},
                          {12, ""},
                          {19, ""},
                          {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showType);
        EXPECT_EQ(HelpTip::GetHelpTipPath(c.showType), c.path);
    }
    EXPECT_TRUE(HelpTip::IsShowTip(10));
    EXPECT_FALSE(HelpTip::IsShowTip(20));
    // Unknown ids and types without a template give no tip.
    EXPECT_EQ(HelpTip::ShowHelpTip("nope", topCanvas), nullptr);
    EXPECT_EQ(HelpTip::ShowHelpTip("nine", topCanvas), nullptr);
}

TEST_F(HelpTipTest, ATipButtonShowsTheWideTipOnLongPressUntilRelease) {
    ShowHelpBaseUIControl* button = Button("ShowHelpBtn|tip");
    EXPECT_EQ(button->helpID, "tip");
    EXPECT_EQ(button->showType, 11);
    // A click does nothing for a tip.
    button->ShowHelpBtn_ClickFun({}, "");
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);

    // A press held past the button's long press (0.01 s) shows the tip.
    Hold(button, 0.04);
    SceneObject* tip = button->LongPressHelpObj();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Name(), HelpTip::HelpTipUIPath[1]);
    EXPECT_EQ(tip->Parent(), topCanvas);
    auto* content = tip->GetComponent<HelpTipUIControl>();
    EXPECT_EQ(content->GetMsg(), "A wide tip");
    EXPECT_EQ(content->PreText_Info->originText()->text(), "A wide tip");

    platform::Engine::Step();
    ASSERT_EQ(button->LongPressHelpObj(), tip) << "while the press lasts";
    test::Release();
    EXPECT_EQ(button->LongPressHelpObj(), nullptr);
    EXPECT_EQ(tip->Parent(), cache);
    // Given back with its template's width rule.
    const ValType width = tip->GetComponent<TezUIBase>()->Width;
    EXPECT_EQ(width.val, 200);
    EXPECT_EQ(width.unit, SetType::Pixel);
}

TEST_F(HelpTipTest, AWindowButtonOpensTheHelpWindowAndBadNamesAreLogged) {
    ShowHelpBaseUIControl* button = Button("ShowHelpBtn|skill");
    EXPECT_EQ(button->showType, 0);
    // No long press for a window button: the release after a second's hold still clicks.
    Hold(button, 1.0);
    EXPECT_EQ(button->LongPressHelpObj(), nullptr);
    test::Release();
    ASSERT_EQ(UIClass::GetPendingModCount(), 1);
    EXPECT_EQ(UIClass::pendingModList[0]->modName, "HelpMod");
    UIClass::pendingModList.clear();
    button->ShowHelpBtn_LongPressFun({}, "");
    EXPECT_EQ(button->LongPressHelpObj(), nullptr);
    button->ShowHelpBtn_ClickFun({}, "");
    ASSERT_EQ(UIClass::GetPendingModCount(), 1);
    EXPECT_EQ(UIClass::pendingModList[0]->modName, "HelpMod");
    // The click router finds the handler by the element's name.
    UIClass::pendingModList.clear();
    ModManage::ObjClick(ModManage::kNoMod, "ShowHelpBtn|skill", {}, button->Object());
    ASSERT_EQ(UIClass::GetPendingModCount(), 1);
    EXPECT_EQ(UIClass::pendingModList[0]->modName, "HelpMod");

    struct Case {
        const char* name;
        const char* error;
    };
    const Case cases[] = {
        {"ShowHelpBtn", "ShowHelpBaseUIControl 组件名称设置出错，无法获取帮助id：ShowHelpBtn "},
        {"ShowHelpBtn|a|b", "ShowHelpBaseUIControl 组件名称设置出错，无法获取帮助id：ShowHelpBtn|a|b "},
        {"HelpBtn|skill",
         "ShowHelpBaseUIControl 组件名称设置出错，objName应该为 ShowHelpBtn|帮助id ，现在是：HelpBtn|skill "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ShowHelpBaseUIControl* bad = Button(c.name);
        platform::Engine::Step();
        EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        EXPECT_EQ(bad->showType, -1);
        EXPECT_TRUE(bad->helpID.empty());
    }
    // A reused button reads its new name.
    button->uIBase->objName = "ShowHelpBtn|narrow";
    platform::Engine::Step();
    EXPECT_EQ(button->helpID, "narrow");
    EXPECT_EQ(button->showType, 10);
    // Style 1: the id comes from code.
    button->helpIDSettingStyle = 1;
    button->UpdateHelpID("");
    EXPECT_EQ(button->helpID, "narrow");
    button->UpdateHelpID("tip");
    EXPECT_EQ(button->showType, 11);
}

TEST_F(HelpTipTest, ATipStaysOnTheScreenAndShrinksToItsText) {
    struct Case {
        float x;
        float wantX;
    };
    // The tip is 200 wide: its centre stays between 100 and 900.
    const Case cases[] = {{10, 100}, {500, 500}, {990, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SceneObject* tip = HelpTip::SetHelpTipStr("x", {c.x, 50});
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->GetComponent<TezUIBase>()->X.val, c.wantX);
        HelpTip::DisHelpTip(tip);
    }
    // A literal text that is no help id is shown as it is.
    SceneObject* tip = HelpTip::SetHelpTipStr("ab", {500, 50});
    auto* content = tip->GetComponent<HelpTipUIControl>();
    EXPECT_EQ(content->GetMsg(), "ab");
    // Narrower than the template: the letters keep their size.
    const float width = tip->GetComponent<TezUIBase>()->Width.val;
    const float wanted = content->PreText_Info->GetPreferredWidth() + 20;
    ASSERT_LT(wanted, 200);
    EXPECT_FLOAT_EQ(width, wanted);
    EXPECT_FLOAT_EQ(content->PreText_Info->fontSizeByWidth, content->fontSizeByWidth * 200 / wanted);
    HelpTip::DisHelpTip(tip);
    EXPECT_FLOAT_EQ(content->PreText_Info->fontSizeByWidth, content->fontSizeByWidth);
}

}  // namespace
}  // namespace tez::test
