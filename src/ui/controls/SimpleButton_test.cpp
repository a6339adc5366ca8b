/*
 * Exercises the button inside a real window, from pointer input through the click router to the
 * window's handlers. SampleButton builds the window, the button and an icon child, and runs one
 * layout pass so that the rest state is known. The tests then press and release through the scene
 * path or call the handlers directly, and step the engine to reach the end of a frame or of the
 * lock. Results are read from the recorded events, the rectangle, the icon's gray state and image
 * name, and the captured log.
 */
#include "ui/controls/SimpleButton.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/ModTestFixture.h"

namespace tez {
namespace {

using platform::PointerEventData;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// The button's window: what the click router hands its handlers, as "Btn_Ok.<kind>".
class ButtonMod : public test::SampleMod {
  public:
    using SampleMod::SampleMod;
    // Points at the fixture's list, which the window does not own. SampleButton sets it, and the
    // handlers use it without a null check.
    std::vector<std::string>* events = nullptr;
    void Btn_Ok_MouseDownFun(const std::any&, const std::string&) { events->push_back("Btn_Ok.down"); }
    void Btn_Ok_MouseUpFun(const std::any&, const std::string&) { events->push_back("Btn_Ok.up"); }
    void Btn_Ok_ClickFun(const std::any&, const std::string&) { events->push_back("Btn_Ok.click"); }
    static void BindClickFuns(ClickFunBinder<ButtonMod>& t) {
        // The bound names are the button's objName plus a suffix for the kind of event, so a
        // button with another name would not reach these handlers.
        t.Class("ButtonMod")
            .Inherit<TezModBase>()
            .Fun("Btn_Ok_MouseDownFun", &ButtonMod::Btn_Ok_MouseDownFun)
            .Fun("Btn_Ok_MouseUpFun", &ButtonMod::Btn_Ok_MouseUpFun)
            .Fun("Btn_Ok_ClickFun", &ButtonMod::Btn_Ok_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ButtonMod>(); }
};

// Holds what SampleButton built last: path, mod and icon are overwritten by each call, while
// events keeps growing until a test clears it.
struct SimpleButtonTest : test::ModTestFixture {
    void SetUp() override {
        test::ModTestFixture::SetUp();
        platform::GameShaders::Register();
        // The button's pointer steps reach the element base and the router through it.
        RegisterUiControls();
    }
    void TearDown() override { test::ModTestFixture::TearDown(); }

    // A window "Win" holding a 100 x 40 button "Btn_Ok" at (200, -200) with an image and an
    // element child "Icon".
    template <class Button = SimpleButton>
    Button* SampleButton(Vector2 pivot = {0, 1}) {
        auto* window = NewMod<ButtonMod>("Win");
        // Set ahead of the activation and of any input, so that no handler can run with a null
        // list.
        window->events = &events;
        window->Activation();
        mod = window;
        platform::RectTransform::Of(*mod->Object()).SetSizeDelta({1920, 1080});
        SceneObject* o = Box("Btn_Ok", mod->Object(), 100, 40);
        platform::RectTransform::Of(*o).SetPivot(pivot);
        o->AddComponent<platform::Image>();
        auto* button = o->AddComponent<Button>();
        // The same name as the scene object: objName picks the handlers, the object's name forms
        // the path used for input.
        button->objName = "Btn_Ok";
        button->X = {200, SetType::Pixel};
        button->Y = {-200, SetType::Pixel};
        button->Width = {100, SetType::Pixel};
        button->Height = {40, SetType::Pixel};
        button->_xUnit = button->_yUnit = button->_widthUnit = button->_heightUnit = SetType::Pixel;
        SceneObject* i = Box("Icon", o, 20, 20);
        i->AddComponent<platform::Image>();
        icon = i->AddComponent<ImageControl>();
        // The pass records the rest state.
        button->AdjustInfo(true);
        // The scene path that test::Press and test::Click take to find the button.
        path = "GameCanvas/" + mod->MODID + "/Btn_Ok";
        return button;
    }
    // A label element below the button over the text component it needs.
    template <class Label>
    static Label* MakeLabel(SimpleButton* button) {
        SceneObject* o = Box("Label", button->Object(), 80, 30);
        // The rich label sits on RichText, any other label type on Text; the component is added
        // first so that the label finds it.
        if constexpr (std::is_same_v<Label, RichTextControl>) {
            o->AddComponent<platform::RichText>();
        } else {
            o->AddComponent<platform::Text>();
        }
        return o->AddComponent<Label>();
    }
    Vector2 Pos(SimpleButton* b) { return b->GetRectTransform().AnchoredPosition(); }
    Vector3 Scale(SimpleButton* b) { return b->GetRectTransform().LocalScale(); }

    // Also quiets the gray material's missing file.
    test::LogCapture log;
    std::vector<std::string> events;
    std::string path;
    TezModBase* mod = nullptr;
    ImageControl* icon = nullptr;
};

// Follows a tap through its whole cycle: handlers in order, lock with gray icon, a refused second
// tap, and a working tap once the interval is over.
TEST_F(SimpleButtonTest, ATapClicksAtTheEndOfTheReleaseFrameThenLocks) {
    SimpleButton* button = SampleButton();
    test::Press(path);
    EXPECT_EQ(events, (std::vector<std::string>{"Btn_Ok.down"}));
    // While the button is held, only the down handler has run and the shrunk look is on.
    EXPECT_TRUE(button->ButReSize());
    test::Release();
    // The engine's own click in that frame is ignored; the button's comes after the recovery.
    EXPECT_EQ(events, (std::vector<std::string>{"Btn_Ok.down", "Btn_Ok.up", "Btn_Ok.click"}));
    EXPECT_FALSE(button->ButReSize());
    // Locked() returns canClick_, so false here means that the button does not react.
    EXPECT_FALSE(button->Locked());
    EXPECT_TRUE(icon->GetGrayTmp());

    // A second tap within the 200 ms: no pressed look, no handler.
    events.clear();
    test::Press(path);
    // OnPointerDown returned before touching the rectangle, so the scale is still the rest scale.
    EXPECT_EQ(Scale(button), (Vector3{1, 1, 1}));
    test::Release();
    EXPECT_TRUE(events.empty());

    // Exactly the default ClickInterval of 200 ms, after which SetCanClick has run.
    platform::Engine::StepSeconds(0.2);
    EXPECT_TRUE(button->Locked());
    EXPECT_FALSE(icon->GetGrayTmp());
    test::Click(path);
    EXPECT_EQ(events, (std::vector<std::string>{"Btn_Ok.down", "Btn_Ok.up", "Btn_Ok.click"}));
}

// Each flag raises its own window counter by 1 at the click and takes it back when the lock ends.
// The four cases show that the two do not affect each other.
TEST_F(SimpleButtonTest, TheWindowCountersLastTheInterval) {
    struct Case {
        bool disableMouseEvent, disableClose;
    };
    const Case cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disableMouseEvent << c.disableClose);
        SimpleButton* button = SampleButton();
        button->DisableMouseEvent = c.disableMouseEvent;
        button->DisableClose = c.disableClose;
        // Long enough to look twice: after 0.3 s the lock still holds, after 0.6 s in total it has
        // ended.
        button->ClickInterval = 500;
        ASSERT_EQ(button->ModId(), mod->MODID);
        test::Click(path);
        EXPECT_EQ(mod->GetDisableMouseEventVal(), c.disableMouseEvent ? 1 : 0);
        EXPECT_EQ(mod->GetDisableCloseVal(), c.disableClose ? 1 : 0);
        platform::Engine::StepSeconds(0.3);
        EXPECT_EQ(mod->GetDisableMouseEventVal(), c.disableMouseEvent ? 1 : 0);
        platform::Engine::StepSeconds(0.3);
        EXPECT_EQ(mod->GetDisableMouseEventVal(), 0);
        EXPECT_EQ(mod->GetDisableCloseVal(), 0);
        // Each case builds its own window, so the old one is destroyed and a frame is stepped
        // before the next.
        platform::SceneObject::Destroy(mod->Object());
        platform::Engine::Step();
    }
}

TEST_F(SimpleButtonTest, ThePressedLookShrinksAboutTheCentreAndReturnsExactly) {
    struct Case {
        Vector2 pivot;
        Vector2 pressed;
    };
    // With scale 0.9 the size shrinks by 10 x 4, and the pivot decides how much of that moves the
    // position. Pivot (1, 0) gives x = 200 - 0.5 * 10 = 195 and y = -200 + 0.5 * 4 = -198; the
    // centre pivot gives no shift.
    const Case cases[] = {
        {{0, 1}, {205, -202}},
        {{0.5f, 0.5f}, {200, -200}},
        {{1, 0}, {195, -198}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pivot.x << "," << c.pivot.y);
        SimpleButton* button = SampleButton(c.pivot);
        button->mouseDownAlpha = 0.5f;
        PointerEventData down;
        // Called directly, without the input system, so no engine click follows and the look can
        // be checked in isolation.
        button->OnPointerDown(down);
        EXPECT_EQ(Scale(button), (Vector3{0.9f, 0.9f, 1}));
        // The shifted position comes out of float arithmetic with 1 - 0.9f, hence the tolerance.
        EXPECT_NEAR(Pos(button).x, c.pressed.x, 1e-4f);
        EXPECT_NEAR(Pos(button).y, c.pressed.y, 1e-4f);
        EXPECT_FLOAT_EQ(button->Object()->GetComponent<platform::CanvasGroup>()->Alpha(), 0.5f);
        // A pass while pressed does not move it.
        button->AdjustInfo(true);
        EXPECT_NEAR(Pos(button).x, c.pressed.x, 1e-4f);
        PointerEventData up;
        button->OnPointerUp(up);
        // Reaches the end of the frame, where RecoveryIE restores the button.
        platform::Engine::Step();
        // Compared exactly, because the recovery writes back the recorded values and does not
        // calculate them from the pressed ones.
        EXPECT_EQ(Pos(button), (Vector2{200, -200}));
        EXPECT_EQ(Scale(button), (Vector3{1, 1, 1}));
        EXPECT_FLOAT_EQ(button->Object()->GetComponent<platform::CanvasGroup>()->Alpha(), 1);
        platform::SceneObject::Destroy(mod->Object());
        platform::Engine::Step();
    }
}

// Sets the manual lock while the lock of a click is still running, then lets the interval pass.
TEST_F(SimpleButtonTest, TheManualLockOutlastsTheInterval) {
    SimpleButton* button = SampleButton();
    button->SimulateClick();
    platform::Engine::Step();
    ASSERT_FALSE(button->Locked());
    button->LockedButton(true);
    // The timed SetCanClick has run by now, but its SetLocked(true) finds butLocked_ set and keeps
    // the button gray and unclickable.
    platform::Engine::StepSeconds(0.3);
    EXPECT_FALSE(button->Locked());
    EXPECT_TRUE(icon->GetGrayTmp());
    events.clear();
    test::Click(path);
    EXPECT_TRUE(events.empty());
    // Released at once; the same value again changes nothing.
    button->LockedButton(false);
    EXPECT_TRUE(button->Locked());
    EXPECT_FALSE(icon->GetGrayTmp());
    // LockedButton returns early here, as butLocked_ is already false.
    button->LockedButton(false);
    EXPECT_TRUE(button->Locked());
}

// Covers a simulated click on an inactive button, one that runs through, and one whose click is
// dropped at the end of the frame.
TEST_F(SimpleButtonTest, SimulateClickAndDroppedClicks) {
    SimpleButton* button = SampleButton();
    button->Object()->SetActive(false);
    button->SimulateClick();
    platform::Engine::Step();
    EXPECT_TRUE(events.empty());

    button->Object()->SetActive(true);
    button->SimulateClick();
    // The pressed look shows until the end of the frame.
    EXPECT_EQ(Scale(button), (Vector3{0.9f, 0.9f, 1}));
    // Down and up run inside the SimulateClick call; the click needs the end of the frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Btn_Ok.down", "Btn_Ok.up"}));
    platform::Engine::Step();
    EXPECT_EQ(events.back(), "Btn_Ok.click");
    // Outlasts the 200 ms lock, so that the next simulated click is not refused for that reason.
    platform::Engine::StepSeconds(0.3);

    // A click dropped as too late (its frame ends more than 1.5 s after the down): no
    // handler, and no lock either.
    events.clear();
    button->SimulateClick();
    platform::Engine::StepSeconds(1.6);
    EXPECT_EQ(events, (std::vector<std::string>{"Btn_Ok.down", "Btn_Ok.up"}));
    // OnPointerClick returned at the clickOvertime check, ahead of SetLocked(false), so the button
    // still reacts.
    EXPECT_TRUE(button->Locked());
}

TEST_F(SimpleButtonTest, ClickSoundIds) {
    struct Case {
        const char* id;
        const char* sound;
    };
    // An unset id falls back to the standard click, "noVoice" silences it, and any other id is
    // passed through.
    const Case cases[] = {{"", "click"}, {"noVoice", ""}, {"coin", "coin"}};
    SimpleButton* button = SampleButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        button->clickSouID = c.id;
        EXPECT_EQ(button->GetClickSoundID(), c.sound);
    }
}

// The button object has a plain Image but no image element, so the search in SetImage goes on to
// the icon child, where the names are checked.
TEST_F(SimpleButtonTest, ImagesFollowThePress) {
    SimpleButton* button = SampleButton();
    button->DefImageName = "Image/UI/Btn[normal]";
    button->DownImageNmae = "Image/UI/Btn[down]";
    button->AdjustInfo(true);
    EXPECT_EQ(button->nowDefImageName, "Image/UI/Btn[normal]");
    EXPECT_EQ(icon->tmpImageName, "Image/UI/Btn[normal]");
    PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_EQ(icon->tmpImageName, "Image/UI/Btn[down]");
    button->OnPointerUp(e);
    // The normal image returns inside OnPointerUp, without waiting for the recovery at the end of
    // the frame.
    EXPECT_EQ(icon->tmpImageName, "Image/UI/Btn[normal]");
    // Only active image elements take it.
    icon->Object()->SetActive(false);
    button->SetImage("Image/UI/Btn[other]");
    EXPECT_EQ(icon->tmpImageName, "Image/UI/Btn[normal]");
}

// Counts the button's passes.
template <class Base>
struct Counted : Base {
    // Counted in the last step of a pass, so a pass that AdjustInfo skips during a press is not
    // included.
    int passes = 0;
    void AdjustOtherInfoLast() override {
        ++passes;
        Base::AdjustOtherInfoLast();
    }
};

// The plain button only logs an error for a text key; the two label buttons hand key and style on
// to the label and refresh their layout.
TEST_F(SimpleButtonTest, LabelsTakeTheKeyAndRefreshOnce) {
    SampleButton()->SetTextKey("key");
    EXPECT_TRUE(log.Contains(SimpleButton::kSetTextKeyError));

    struct Case {
        const char* name;
        bool rich;
        int passesNow, passesNextFrame;
    };
    // Two calls in a frame: the plain label refreshes twice more, the rich one once.
    const Case cases[] = {{"TextButton", false, 2, 4}, {"RichTextButton", true, 2, 3}};
    // The expected counts are running totals: 2 passes at once plus 2 later make 4 for the plain
    // label, 2 plus 1 make 3 for the rich one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextButton* button = c.rich ? static_cast<TextButton*>(SampleButton<Counted<RichTextButton>>())
                                    : SampleButton<Counted<TextButton>>();
        TextKeyBase* label = c.rich ? static_cast<TextKeyBase*>(MakeLabel<RichTextControl>(button))
                                    : MakeLabel<TextControl>(button);
        auto passes = [&] {
            // The counter is not part of TextButton, so the pointer is cast back to the type that
            // c.rich selected when the button was made.
            return c.rich ? static_cast<Counted<RichTextButton>*>(button)->passes
                          : static_cast<Counted<TextButton>*>(button)->passes;
        };
        // Leaves out the passes made while the button was being built.
        const int before = passes();
        button->textStyleID = "s1";
        button->SetTextKey("k1");
        button->SetTextKey("k2");
        EXPECT_EQ(passes() - before, c.passesNow);
        EXPECT_EQ(label->textKey, "k2");
        EXPECT_EQ(label->textStyleID, "s1");
        platform::Engine::Step(2);
        EXPECT_EQ(passes() - before, c.passesNextFrame);
        platform::SceneObject::Destroy(mod->Object());
        platform::Engine::Step();
    }
}

// The flag is set and cleared ahead of the canClick_ check in the pointer handlers, so a refused
// press changes it as well.
TEST_F(SimpleButtonTest, ThePressFlagFollowsTheButtonAlsoWhileItIsLocked) {
    SampleButton();
    struct Step {
        const char* name;
        void (*act)(const std::string& path);
        bool down;
    } const steps[] = {
        {"pressed", [](const std::string& p) { test::Press(p); }, true},
        {"released", [](const std::string&) { test::Release(); }, false},
        {"pressed while locked", [](const std::string& p) { test::Press(p); }, true},
        {"released while locked", [](const std::string&) { test::Release(); }, false},
    };
    // The flag is static and shared by all elements, so a value left by an earlier test is cleared
    // first.
    TezUIBase::isDown = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(path);
        EXPECT_EQ(TezUIBase::isDown, step.down);
    }
}

// Passes are skipped while the pressed look is on, so the rich label's refresh waits for the
// release instead of being lost.
TEST_F(SimpleButtonTest, ARichLabelsRefreshWaitsUntilThePressEnds) {
    auto* button = SampleButton<Counted<RichTextButton>>();
    auto* label = MakeLabel<RichTextControl>(button);
    test::Press(path);
    ASSERT_TRUE(button->ButReSize());
    const int before = button->passes;
    button->SetTextKey("k1");
    // Several frames pass while the button is held, and AdjustInfo turns every pass away because
    // butReSize is set.
    platform::Engine::Step(3);
    EXPECT_EQ(button->passes - before, 0) << "held down";
    test::Release();
    ASSERT_FALSE(button->ButReSize());
    platform::Engine::Step();
    EXPECT_EQ(button->passes - before, 1) << "the frame after the release";
    EXPECT_EQ(label->textKey, "k1");
    // More frames add no pass: the delayed refresh is done after its first success.
    platform::Engine::Step(3);
    EXPECT_EQ(button->passes - before, 1) << "once";
}

// The setter receives the scene object and not the button, so it has to reach the button's text
// key through the object.
TEST_F(SimpleButtonTest, TheWindowTextSetterReachesTheButton) {
    auto* button = SampleButton<TextButton>();
    TezModBase::SetText(button->Object(), "Btn_Ok_Key");
    EXPECT_EQ(button->textKey, "Btn_Ok_Key");
    EXPECT_FALSE(log.Contains("设置失败"));
}

}  // namespace
}  // namespace tez
