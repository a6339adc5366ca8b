/*
 * Runs the input field, rich field and drop-down controls on the platform's scene objects, one
 * frame per Engine::Step. The fixture supplies a game canvas, a settable keyboard height and a
 * recorder for the two Notice events. A test builds a control, lets a frame start it where needed,
 * then types, focuses or selects and reads back the text, height, canvas position or log. Order
 * matters: what Start reads must be set before the first Step, and what Update follows shows only
 * after a further Step.
 */
#include "ui/controls/InputFieldControl.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Notice.h"
#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichDropdownControl.h"
#include "ui/controls/RichInputFieldControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ClickFunTable.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez {
namespace {

using platform::Engine;
using platform::InputField;
using ContentType = platform::InputField::ContentType;

// What shows a field's text, with the height the test gives it.
class FakeDisplay : public platform::Component, public platform::ITextDisplay {
  public:
    void SetShownText(const std::string& text) override { shown = text; }
    // The field's preferred height comes from here, so a test sets height to make the text seem to
    // grow.
    float PreferredHeight() const override { return height; }
    std::string shown;
    float height = 0;
};

struct EventRecorder {
    void OnEvent(const std::string& type, const std::any& data) {
        // Throws std::bad_any_cast unless the event carries exactly a float, so the payload's type
        // is checked as well.
        events.emplace_back(type, std::any_cast<float>(data));
    }
    std::vector<std::pair<std::string, float>> events;
};

// The native side of the bridge, whose keyboard height on Android the program's bridge does
// not ask yet: it answers what the test says the native keyboard covers.
class KeyboardBridge : public BridgingClass {
  public:
    explicit KeyboardBridge(const float& keyboard) : keyboard_(keyboard) {}
    int32_t GetNativeKeyboardHeight() override { return static_cast<int32_t>(keyboard_); }

  private:
    // Refers to the fixture's nativeKeyboard, so a SetKeyboard call shows in the next answer
    // without installing a new bridge.
    const float& keyboard_;
};

class InputFieldControlTest : public test::ControlsTest {
  protected:
    InputFieldControlTest() {
        // Half of this, 300, is what BottomY adds to an element's y; the lifts expected in the
        // tests rest on it.
        TezSceneBase::screenHeight = 600;
        canvas = Sized(Box("GameCanvas", nullptr, 800, 600)->AddComponent<TezUIBase>(), 800, 600);
        // The fields find the game canvas and the keyboard through the controls' registration.
        RegisterUiControls();
        UIClass::SetGameCanvas(canvas->Object());
        // The rich field on Android (the device's first system) asks the bridge.
        BridgingClass::Install(std::make_shared<KeyboardBridge>(nativeKeyboard));
        for (auto type : {InputFieldControl::INPUT_FIELD_HEIGHT_CHANGE,
                          InputFieldControl::INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE}) {
            recorded.push_back(
                Notice::AddListener(type, NoticeCallback::Of<&EventRecorder::OnEvent>(&recorder), 0));
        }
    }
    // An element sized in pixels (a new element wakes with its default size in centimetres).
    template <class T>
    static T* Sized(T* element, float w, float h) {
        element->Width = {w, SetType::Pixel};
        element->Height = {h, SetType::Pixel};
        element->_widthUnit = SetType::Pixel;
        element->_heightUnit = SetType::Pixel;
        element->AdjustInfo(true);
        return element;
    }
    ~InputFieldControlTest() override {
        // The keyboard and moveKeyboardDiff are shared by the whole program; left as they are,
        // they would shift the canvas in a later test.
        platform::Input::SetSoftKeyboard(false);
        InputFieldControl::moveKeyboardDiff = 0;
    }

    // A plain field 80 px high over its text child "Text" 40 px high.
    template <class Field = InputField, class Control = InputFieldControl>
    Control* MakeField(ContentType type = ContentType::Standard) {
        platform::SceneObject* o = Box("Field", canvas->Object(), 300, 80);
        platform::SceneObject* t = Box("Text", o, 300, 40);
        display = t->AddComponent<FakeDisplay>();
        text = Sized(t->AddComponent<TezUIBase>(), 300, 40);
        field = o->AddComponent<Field>();
        field->SetTextComponent(display);
        // Start adds the line check for Standard only, so the type has to be in place before the
        // frame below.
        field->SetContentType(type);
        field->SetLineType(InputField::LineType::MultiLineNewline);
        // Added after the text child and the field component, because Start looks up both and
        // takes the child's 40 px as startHeight. Flags such as adjustHeight are set by the tests
        // after the start.
        auto* c = Sized(o->AddComponent<Control>(), 300, 80);
        Engine::Step();  // the element starts
        return c;
    }
    void Type(const std::string& typed) {
        field->ActivateInputField();
        field->ProcessTyped(typed);
    }
    float CanvasY() const { return canvas->Y.val; }
    // The soft keyboard comes up that high from the bottom of the screen (0: down).
    void SetKeyboard(float height) {
        // Both sources get the height, as the plain field reads the platform's input and the rich
        // field on Android reads the bridge.
        nativeKeyboard = height;
        platform::Input::SetSoftKeyboard(height > 0, platform::Rect{0, 0, 800, height});
    }

    TezUIBase* canvas = nullptr;
    float nativeKeyboard = 0;  // what the native side reports on Android
    FakeDisplay* display = nullptr;
    TezUIBase* text = nullptr;
    InputField* field = nullptr;
    EventRecorder recorder;
    // Declared after recorder and so destroyed before it, which keeps the subscriptions from
    // outliving the object they call.
    std::vector<NoticeSubscription> recorded;
};

// With limit 3 the breaks after a and b pass, as the text has 1 and then 2 lines when they are
// typed. At the third break it has 3 lines, so that break is dropped and d joins c.
TEST_F(InputFieldControlTest, TheLineLimitRefusesOnlyTheLineBreakPastIt) {
    struct Case {
        const char* name;
        bool rich;
        ContentType type;
        int rowLimit;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"a third line break", false, ContentType::Standard, 3, "a\nb\nc\nd", "a\nb\ncd"},
        {"no limit", false, ContentType::Standard, 0, "a\nb\nc\nd", "a\nb\nc\nd"},
        {"one line", false, ContentType::Standard, 1, "a\nb", "ab"},
        {"a password field has no line check", false, ContentType::Password, 3, "a\nb\nc\nd", "a\nb\nc\nd"},
        {"an autocorrected field has no line check", false, ContentType::Autocorrected, 2, "a\nb\nc",
         "a\nb\nc"},
        {"rich: a third line break", true, ContentType::Standard, 3, "a\nb\nc\nd", "a\nb\ncd"},
        {"rich: every content type", true, ContentType::Password, 2, "a\nb\nc", "a\nbc"},
        {"rich: no limit", true, ContentType::Standard, 0, "a\nb\nc", "a\nb\nc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rich) {
            field = nullptr;
            platform::SceneObject* o = Box("Rich", canvas->Object(), 300, 80);
            auto* rich = o->AddComponent<platform::RichInputField>();
            rich->SetContentType(c.type);
            rich->SetLineType(InputField::LineType::MultiLineNewline);
            o->AddComponent<RichInputFieldControl>()->RowLimit = c.rowLimit;
            Engine::Step();
            field = rich;
        } else {
            MakeField(c.type)->RowLimit = c.rowLimit;
        }
        Type(c.typed);
        EXPECT_EQ(field->Text(), c.kept);
    }
}

// A value listener that a control above attached before the field's start keeps hearing every
// change after it, beside the field's own.
TEST_F(InputFieldControlTest, AValueListenerAttachedBeforeTheStartStillHearsTheChanges) {
    platform::SceneObject* o = Box("Field", canvas->Object(), 300, 80);
    field = o->AddComponent<InputField>();
    std::vector<std::string> heard;
    // Must be attached before the Step: Start moves this listener into its own and calls it after
    // CheckHeight. The single entry expected in heard also shows that it is not called twice.
    field->onValueChanged = [&](const std::string& value) { heard.push_back(value); };
    Sized(o->AddComponent<InputFieldControl>(), 300, 80);
    Engine::Step();  // the element starts
    field->SetText("ab");
    EXPECT_EQ(heard, (std::vector<std::string>{"ab"}));
}

// The text starts at 40 px. Preferred 120 at 50 percent gives 240, viewHeight 300 raises that to
// 300, and a text in pixels gives 120 plus a start gap of 0. Preferred 10 is raised to the start
// height of 40, which equals the last height, so CheckHeight returns early and the field stays at
// 80.
TEST_F(InputFieldControlTest, AGrowingFieldFollowsItsTextHeight) {
    struct Case {
        const char* name;
        SetType textUnit;
        float textHeight;
        float viewHeight;
        float preferred;
        float fieldHeight;
    };
    const Case cases[] = {
        {"text at 50 percent of the field", SetType::Percent, 50, -1, 120, 240},
        {"at least viewHeight", SetType::Percent, 50, 300, 120, 300},
        {"text in pixels: the start gap is kept", SetType::Pixel, 40, -1, 120, 120},
        {"never below the start height: unchanged", SetType::Pixel, 40, -1, 10, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.events.clear();
        InputFieldControl* f = MakeField();
        f->adjustHeight = true;
        // Set after MakeField, because Start puts viewHeight back to -1.
        f->viewHeight = c.viewHeight;
        text->Height = {c.textHeight, c.textUnit};
        display->height = c.preferred;
        // SetText raises onValueChanged, which runs CheckHeight at once, so no Step is needed
        // before the checks.
        field->SetText("grown");
        EXPECT_EQ(f->Height.val, c.fieldHeight);
        EXPECT_EQ(f->Height.unit, SetType::Pixel);
        // 80 marks the unchanged case, for which nothing is checked about events. The other cases
        // must raise exactly one.
        if (c.fieldHeight != 80) {
            ASSERT_EQ(recorder.events.size(), 1u);
            EXPECT_EQ(recorder.events[0].first, "INPUT_FIELD_HEIGHT_CHANGE");
        }
    }
    // Without adjustHeight the field keeps its height.
    InputFieldControl* f = MakeField();
    const float before = f->Height.val;
    display->height = 500;
    field->SetText("long");
    EXPECT_EQ(f->Height.val, before);
}

// A keyboard of 800 covers an edge at 300 by 500, the expected canvas Y. Each way of ending must
// bring the canvas back to 0; in the plain field the end of editing does so through the next
// Update, clearing through ClearUI and closing through OnDestroy.
TEST_F(InputFieldControlTest, TheCanvasRisesAboveTheKeyboardWhileEditing) {
    enum class End { EditEnds, Cleared, Destroyed };
    struct Case {
        const char* name;
        bool rich;
        End end;
    };
    const Case cases[] = {
        {"editing ends", false, End::EditEnds},
        {"the element is cleared", false, End::Cleared},
        {"the window closes", false, End::Destroyed},
        {"rich: editing ends", true, End::EditEnds},
        {"rich: the element is cleared", true, End::Cleared},
        {"rich: the window closes", true, End::Destroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.events.clear();
        TezUIBase* element = nullptr;
        if (c.rich) {
            platform::SceneObject* o = Box("Rich", canvas->Object(), 300, 40);
            field = o->AddComponent<platform::RichInputField>();
            auto* r = Sized(o->AddComponent<RichInputFieldControl>(), 300, 40);
            r->softKeyboardUpMod = true;
            element = r;
        } else {
            InputFieldControl* f = MakeField();
            f->softKeyboardUpMod = true;
            element = f;
        }
        Engine::Step();
        // Bottom edge (pivot at the top, 40 px of text) 300 px above the screen's bottom.
        element->Object()->GetTransform().SetPosition({0, 40, 0});
        SetKeyboard(800);
        field->ActivateInputField();
        Engine::Step();
        EXPECT_EQ(CanvasY(), 500);
        switch (c.end) {
            case End::EditEnds:
                field->DeactivateInputField();
                break;
            case End::Cleared:
                element->ClearUI();
                break;
            case End::Destroyed:
                platform::SceneObject::Destroy(element->Object());
                break;
        }
        Engine::Step();
        EXPECT_EQ(CanvasY(), 0);
        ASSERT_FALSE(recorder.events.empty());
        EXPECT_EQ(recorder.events[0],
                  (std::pair<std::string, float>{"INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE", 800}));
        SetKeyboard(0);
        // A destroyed element must not be destroyed twice; the others go here so that a case's
        // field does not update during the next case.
        if (c.end != End::Destroyed) platform::SceneObject::Destroy(element->Object());
        Engine::Step();
    }
}

// A keyboard of 250 stays under the edge at 300, so max(0, 250 - 300) gives 0 and the extra 20 is
// not applied. At 400 the cover is 100 and the canvas goes to 100 + 20 = 120.
TEST_F(InputFieldControlTest, TheExtraLiftAndAKeyboardBelowTheField) {
    InputFieldControl::moveKeyboardDiff = 20;
    InputFieldControl* f = MakeField();
    f->softKeyboardUpMod = true;
    f->Object()->GetTransform().SetPosition({0, 40, 0});
    SetKeyboard(250);  // below the field's bottom: no cover
    field->ActivateInputField();
    Engine::Step();
    EXPECT_EQ(f->nowSoftKeyboardHeight, 0);
    EXPECT_EQ(CanvasY(), 0);
    SetKeyboard(400);
    Engine::Step();
    EXPECT_EQ(f->nowSoftKeyboardHeight, 100);
    EXPECT_EQ(CanvasY(), 120);
    // The rich field asks the bridge on Android only.
    auto* rich = Box("Rich", canvas->Object(), 300, 40)->AddComponent<RichInputFieldControl>();
    // Differs from the 400 given to the platform's input, so the answer tells which source was
    // asked.
    nativeKeyboard = 999;
    EXPECT_EQ(rich->GetTouchScreenKeyboardHeight(), 999);
    platform::Device::SetOs(platform::OsKind::IOS);
    EXPECT_EQ(rich->GetTouchScreenKeyboardHeight(), 400);
    // Without softKeyboardUpMod the cover is measured, the canvas stays.
    f->softKeyboardUpMod = false;
    // The cover falls from 100 to 0 in the next frame, but with the lift switched off
    // MoveGameCanvas is not called and Y keeps its 120.
    field->DeactivateInputField();
    Engine::Step();
    EXPECT_EQ(CanvasY(), 120);
}

TEST_F(InputFieldControlTest, TypedContentNeverReachesTheLog) {
    InputFieldControl* f = MakeField();
    Type("13800138000");
    field->DeactivateInputField();
    f->SetInputText("secret-account");
    EXPECT_EQ(field->Text(), "secret-account");
    EXPECT_FALSE(field->IsFocused());
    for (const auto& m : log.Messages()) {
        EXPECT_EQ(m.message.find("13800138000"), std::string::npos) << m.message;
        EXPECT_EQ(m.message.find("secret-account"), std::string::npos) << m.message;
    }
    // Shows that the setter did log, so the searches above did not pass merely on an empty log.
    EXPECT_TRUE(log.Contains("----------------SetInputText---------------------"));
}

// A window's text setter reaches both kinds of field, and its loading overlay's words its first
// one-line rich text.
TEST_F(InputFieldControlTest, TheWindowTextSettersReachTheFieldsAndTheOverlayText) {
    InputFieldControl* plain = MakeField();
    TezModBase::SetText(plain->Object(), "plain words");
    EXPECT_EQ(field->Text(), "plain words");

    platform::SceneObject* o = Box("Rich", canvas->Object(), 300, 80);
    auto* rich = o->AddComponent<platform::RichInputField>();
    o->AddComponent<RichInputFieldControl>();
    Engine::Step();
    TezModBase::SetText(o, "rich words");
    EXPECT_EQ(rich->Text(), "rich words");
    EXPECT_FALSE(log.Contains("设置失败"));

    platform::SceneObject* overlay = Box("LockLoading", canvas->Object(), 300, 80);
    EXPECT_FALSE(TezModBase::setPreTextMeshProBelow(*overlay, "加载中"));
    PreRichText* words = MakePreRichText("Words", Box("Loading", overlay, 300, 40), 300, 40);
    EXPECT_TRUE(TezModBase::setPreTextMeshProBelow(*overlay, "加载中"));
    Engine::Step();
    EXPECT_EQ(ShownBelow(words), "加载中");
}

// A window that confirms the picks of its drop-down "Drop|x" while `accept` holds.
class PickMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    bool accept = true;
    std::vector<int> asked;
    // The control's objName "Drop|x" splits at the bar: the first part, followed by
    // _DropSelectFun, names this function and the rest arrives as par. The returned value decides
    // whether the pick stands.
    bool Drop_DropSelectFun(const std::any& e, const std::string& par, int index) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // argument shows as a failed check.
        EXPECT_NE(std::any_cast<platform::BaseEventData*>(&e), nullptr);
        EXPECT_EQ(par, "x");
        asked.push_back(index);
        return accept;
    }
    static void BindClickFuns(ClickFunBinder<PickMod>& t) {
        t.Class("PickMod").Inherit<TezModBase>().Fun("Drop_DropSelectFun", &PickMod::Drop_DropSelectFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<PickMod>(); }
};

// The drop-down's value is the index shown, lastIndex the last one the window confirmed. Index 1
// is accepted, then 2 and 3 are refused, and each refusal puts the shown value back to 1. The list
// in asked grows only when the window's function is called.
TEST_F(InputFieldControlTest, TheDropDownChangesOnlyWhenTheWindowConfirms) {
    auto* mod = Box("PickMod", canvas->Object(), 400, 400)->AddComponent<PickMod>("PickMod");
    mod->Activation();
    platform::SceneObject* o = Box("Drop", mod->Object(), 200, 40);
    auto* drop = o->AddComponent<platform::Dropdown>();
    drop->AddOptions({"a", "b", "c", "d"});
    auto* control = o->AddComponent<RichDropdownControl>();
    control->objName = "Drop|x";
    bool& accept = mod->accept;
    const std::vector<int>& asked = mod->asked;
    platform::BaseEventData event;
    // The value changes first and OnSelect follows, since the event carries no index and the
    // control takes the pick from the drop-down itself.
    drop->SetValue(1);
    control->OnSelect(event);
    EXPECT_EQ(control->lastIndex, 1);
    accept = false;
    drop->SetValue(2);
    control->OnSelect(event);
    EXPECT_EQ(drop->Value(), 1);
    EXPECT_EQ(control->lastIndex, 1);
    // The confirmed value is not asked again; SetSelect does not ask, the next selection does.
    control->OnSelect(event);
    control->SetSelect(3);
    EXPECT_EQ(drop->Value(), 3);
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    // The confirmed index is still 1 after SetSelect(3), so this counts as a new pick: the window
    // is asked, refuses, and the value returns to 1.
    control->OnSelect(event);
    EXPECT_EQ(drop->Value(), 1);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));

    // Clicks refused by the window count as a refusal.
    accept = true;
    // Although accept is true again, the value returns to 1 and asked does not grow: the window's
    // function is not reached while its clicks are off.
    mod->SetDisableMouseEventVal(1);
    drop->SetValue(2);
    control->OnSelect(event);
    EXPECT_EQ(drop->Value(), 1);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace tez
