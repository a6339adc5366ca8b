/*
 * Drives text fields as a player does, by clicks and typed characters on a small canvas, or calls
 * a bare field directly where only its text matters. The text that gets through the field's checks
 * goes on to a fake display, which stores it. The fixture's two lists record the change and
 * end-edit callbacks in order, so a case can tell one call from two.
 */
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTesting.h"
#include "tests/support/UiInput.h"

namespace tez::platform {
namespace {

// Shows the text; 20 pixels a line.
class FakeText : public Component, public ITextDisplay {
  public:
    std::string shown;
    void SetShownText(const std::string& text) override { shown = text; }
    // Lines are breaks plus one, so empty text still measures 20.
    float PreferredHeight() const override {
        return 20.0f * static_cast<float>(1 + std::count(shown.begin(), shown.end(), '\n'));
    }
};

class InputFieldTest : public testing::UiEventTest {
  protected:
    // A field still focused ends its edit when the engine's reset destroys it: reset while the
    // lists its callbacks write to are alive.
    ~InputFieldTest() override { engine_.Reset(); }
    // The callbacks are hooked last, so nothing that happens while the field is put together lands
    // in the lists. They write to the fixture, which has to outlive the field.
    template <class T = InputField>
    T& MakeField() {
        Canvas& canvas = OverlayCanvas("canvas");
        SceneObject& box = AddBox(*canvas.Object(), "field", {100, 100, 300, 40});
        box.AddComponent<Image>();
        T& field = *box.AddComponent<T>();
        field.SetTextComponent(AddBox(box, "text", {0, 0, 300, 40}).AddComponent<FakeText>());
        field.SetPlaceholder(&AddBox(box, "placeholder", {0, 0, 300, 40}));
        field.onValueChanged = [this](const std::string& t) { changes.push_back(t); };
        field.onEndEdit = [this](const std::string& t) { ends.push_back(t); };
        return field;
    }
    static FakeText& Shown() { return *test::ObjectAt("canvas/field/text").GetComponent<FakeText>(); }
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ValidationChainRefusesALineBreakPastTheRowLimit) {
    InputField& field = MakeField();
    field.SetLineType(InputField::LineType::MultiLineNewline);
    // The game's row limit of 2: a line break is refused once the text has two lines.
    field.AddOnValidateInput([](const std::string& text, int, char32_t c) -> char32_t {
        // With one line so far the sum is 0 + 1 and the break passes; with two it is 1 + 1 and the
        // break is answered with 0.
        return c == '\n' && std::count(text.begin(), text.end(), '\n') + 1 >= 2 ? 0 : c;
    });
    std::vector<char32_t> seen;
    // Joins the chain behind the row limit, so it sees just what that validator let through.
    const int spy = field.AddOnValidateInput([&](const std::string&, int, char32_t c) {
        seen.push_back(c);
        return c;
    });
    test::TypeInto("canvas/field", "a\nb\nc");
    EXPECT_EQ(field.Text(), "a\nbc");
    EXPECT_EQ(Shown().shown, "a\nbc");
    EXPECT_EQ(field.PreferredHeight(), 40);
    EXPECT_EQ(seen, (std::vector<char32_t>{'a', '\n', 'b', 'c'})) << "a refused character stops the chain";
    EXPECT_EQ(changes, (std::vector<std::string>{"a\nbc"})) << "one change for the frame's typing";
    EXPECT_TRUE(field.IsFocused());
    field.RemoveOnValidateInput(spy);
    Input::TypeText("d");
    Engine::Step();
    EXPECT_EQ(seen.size(), 4u);

    // The rich field's way: one hook in place of the chain.
    field.SetOnValidateInput(
        [](const std::string&, int, char32_t c) -> char32_t { return c == 'x' ? 0 : c; });
    // The row limit went with the old chain, so this break starts a third line while the x is
    // dropped.
    Input::TypeText("x\ny");
    Engine::Step();
    EXPECT_EQ(field.Text(), "a\nbcd\ny");
}

TEST_F(InputFieldTest, ContentTypesAndLimit) {
    using Type = InputField::ContentType;
    struct Case {
        const char* name;
        Type type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // A minus counts only in front, so the second one goes, as do the point and the letter. The
    // three-byte character is one UTF-16 unit and the four-byte one is two: 1 + 2 fills a limit of
    // 3 and leaves no room for z. After a, with a limit of 2, the pair would make 3 and is skipped
    // whole, yet b still fits. A backspace takes a whole character, not a byte.
    const Case cases[] = {
        {"standard", Type::Standard, 0, "Ab 1-\xe5\x90\x8d", "Ab 1-\xe5\x90\x8d"},
        {"integer", Type::IntegerNumber, 0, "-12-3.4a", "-1234"},
        {"decimal", Type::DecimalNumber, 0, "1.2.3", "1.23"},
        {"pin", Type::Pin, 0, "12ab34", "1234"},
        {"alphanumeric", Type::Alphanumeric, 0, "a_b-9", "ab9"},
        {"limit in UTF-16 units", Type::Standard, 3, "\xe5\x90\x8d\xf0\x9f\x98\x80z",
         "\xe5\x90\x8d\xf0\x9f\x98\x80"},
        {"a pair that does not fit", Type::Standard, 2,
         "a\xf0\x9f\x98\x80"
         "b",
         "ab"},
        {"backspace", Type::Standard, 0, "ab\xe5\x90\x8d\b\bc", "ac"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputField& field = *SceneObject::Create("field")->AddComponent<InputField>();
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        // ProcessTyped takes nothing without focus, so activation comes first; it needs no canvas
        // or selection.
        field.ActivateInputField();
        field.ProcessTyped(c.typed);
        EXPECT_EQ(field.Text(), c.expected);
    }
    InputField& field = *SceneObject::Create("field")->AddComponent<InputField>();
    field.SetCharacterLimit(2);
    field.SetText("\xe5\x90\x8d\xe5\xad\x97\xe5\x90\x8d");
    EXPECT_EQ(field.Text(), "\xe5\x90\x8d\xe5\xad\x97") << "set text is cut to the limit";
    field.ProcessTyped("z");
    EXPECT_EQ(field.Text(), "\xe5\x90\x8d\xe5\xad\x97") << "typing needs focus";
}

TEST_F(InputFieldTest, FocusReturnKeyAndEndEdit) {
    auto& field = MakeField<RichInputField>();
    EXPECT_TRUE(test::ObjectAt("canvas/field/placeholder").ActiveSelf());
    // Focus ends at the break, so the characters after it in the same typing are not taken.
    test::TypeInto("canvas/field", "hi\nlost");
    EXPECT_EQ(field.Text(), "hi");
    EXPECT_FALSE(field.IsFocused()) << "a return key ends a single-line edit";
    EXPECT_EQ(ends, (std::vector<std::string>{"hi"}));
    EXPECT_FALSE(test::ObjectAt("canvas/field/placeholder").ActiveSelf());

    // Clicked again it focuses; a press elsewhere deselects it and ends the edit once.
    test::Click("canvas/field");
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), field.Object());
    test::ClickAt({700, 500});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hi", "hi"}));

    field.SetContentType(InputField::ContentType::Password);
    // One star per character, shown as soon as the type changes, without a frame or new typing.
    EXPECT_EQ(Shown().shown, "**");
    field.SetText("");
    EXPECT_TRUE(test::ObjectAt("canvas/field/placeholder").ActiveSelf());
    field.SetInteractable(false);
    test::Click("canvas/field");
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace tez::platform
