// The controls' pointer steps reach their window's handlers through the click router once the
// controls' registration is in place.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ImageBase.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;

// A window with one button handler and one checkbox handler. A handler's name is the part of the
// element's name before "|" plus a suffix, so "Btn_Ok|lock" and "Btn_Ok|other" both lead to
// Btn_Ok_ClickFun. The part after "|" arrives as the parameter.
class FormMod : public test::SampleMod {
  public:
    using SampleMod::SampleMod;
    int oks = 0;
    std::map<std::string, bool> answers;
    void Btn_Ok_ClickFun(const std::any&, const std::string&) { ++oks; }
    // The returned value tells the checkbox whether it may toggle. A parameter that is not in the
    // map is inserted as false and so refuses.
    bool Agree_CheckboxClickFun(const std::any&, const std::string& par, int) { return answers[par]; }
    // Binds the handlers to the strings the router looks up; Inherit keeps the base window's
    // handlers reachable as well.
    static void BindClickFuns(ClickFunBinder<FormMod>& t) {
        t.Class("FormMod")
            .Inherit<TezModBase>()
            .Fun("Btn_Ok_ClickFun", &FormMod::Btn_Ok_ClickFun)
            .Fun("Agree_CheckboxClickFun", &FormMod::Agree_CheckboxClickFun);
    }
    // Without this override, clicks would not be looked up in FormMod's own table.
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<FormMod>(); }
};

struct ControlClickRoutingTest : test::ModTestFixture {
    FormMod* mod = nullptr;
    test::LogCapture log;

    // Shaders and controls are registered before the window and its elements are made. The window
    // gets a fixed size, so that the pixel positions used by Element lie inside it.
    void SetUp() override {
        test::ModTestFixture::SetUp();
        platform::GameShaders::Register();
        RegisterUiControls();
        mod = NewMod<FormMod>("Form");
        platform::RectTransform::Of(*mod->Object()).SetSizeDelta({1920, 1080});
        mod->Activation();
    }
    void TearDown() override { test::ModTestFixture::TearDown(); }
    // A 200 x 100 px element of kind T at (x, -300) in the window.
    template <class T>
    T* Element(const std::string& name, float x) {
        SceneObject* o = Box(name.c_str(), mod->Object(), 200, 100);
        o->AddComponent<platform::Image>();
        T* ui = o->AddComponent<T>();
        ui->objName = name;
        // The unit is set in the values and in the matching unit members, so the layout pass takes
        // the numbers as pixels and does not convert them from an earlier unit.
        ui->X = {x, SetType::Pixel};
        ui->Y = {-300, SetType::Pixel};
        ui->Width = {200, SetType::Pixel};
        ui->Height = {100, SetType::Pixel};
        ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = SetType::Pixel;
        ui->AdjustInfo(true);
        return ui;
    }
    // The path follows the scene tree: canvas, the window under its MODID, then the element.
    // Elements in one test therefore need different names.
    std::string PathOf(const TezUIBase* ui) const {
        return "GameCanvas/" + mod->MODID + "/" + ui->Object()->Name();
    }
};

TEST_F(ControlClickRoutingTest, AButtonsClickReachesItsWindow) {
    SimpleButton* ok = Element<SimpleButton>("Btn_Ok", 300);
    test::Click(PathOf(ok));
    platform::Engine::Step();
    EXPECT_EQ(mod->oks, 1);
}

// The two buttons share a handler, so oks counts the clicks of both. They and the checkbox stand
// 300 px apart at a width of 200 and do not overlap.
TEST_F(ControlClickRoutingTest, AButtonThatBlocksItsWindowRefusesEveryClickThereForItsInterval) {
    SimpleButton* locker = Element<SimpleButton>("Btn_Ok|lock", 100);
    locker->DisableMouseEvent = true;
    locker->ClickInterval = 500;
    SimpleButton* other = Element<SimpleButton>("Btn_Ok|other", 400);
    auto* box = Element<CheckboxBase>("Agree|yes", 700);
    mod->answers["yes"] = true;

    // This accepted click closes the window's gate for 500 ms. No time passes before the next two
    // clicks, so both fall inside the interval.
    test::Click(PathOf(locker));
    EXPECT_EQ(mod->oks, 1);
    test::Click(PathOf(other));
    test::Click(PathOf(box));
    EXPECT_EQ(mod->oks, 1) << "the window's gate refuses the other button";
    EXPECT_FALSE(box->Value) << "and the checkbox";

    // 600 ms exceed the interval of 500 ms, so the gate is open again. The other button was not
    // set to block the window, and the checkbox click straight after it gets through too.
    platform::Engine::StepSeconds(0.6);
    test::Click(PathOf(other));
    test::Click(PathOf(box));
    EXPECT_EQ(mod->oks, 2);
    EXPECT_TRUE(box->Value);
}

TEST_F(ControlClickRoutingTest, ACheckboxTogglesOnlyWhenItsHandlerAgrees) {
    struct Case {
        const char* name;
        bool answer;
        bool checked;
    } cases[] = {
        {"Agree|yes", true, true},
        {"Agree|no", false, false},
        {"Missing|yes", true, false},  // no handler: never toggles
    };
    float x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* box = Element<CheckboxBase>(c.name, x);
        x += 300;
        // Stores the answer under the parameter the handler will receive, such as "yes" for
        // "Agree|yes". In the "Missing" case the stored answer is true, so the box can stay
        // unchecked only because no handler has that name.
        mod->answers[ModManage::SplitObjName(c.name).second] = c.answer;
        test::Click(PathOf(box));
        EXPECT_EQ(box->Value, c.checked);
    }
}

}  // namespace
}  // namespace tez
