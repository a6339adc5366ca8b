// A text input field, plain or rich (RichInputField). Its text is a UTF-8 string; what shows it
// is any component that implements ITextDisplay (the texts are their own components), and a
// placeholder object shows while the text is empty. While focused (selected, or activated by
// code) it takes the characters typed each frame (Input::InputString) in its Update. Each
// character passes the content type's check, then the validation chain in order; a validator
// that answers 0 refuses it. A return key ends the edit on single-line and submit fields and is
// a character like any other on new-line fields. The character limit counts UTF-16 units, as the
// texts count characters. Value-changed follows every change of the text, end-edit every end of
// focus. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/EventHandlers.h"

namespace tez::platform {

// What shows the field's text.
class ITextDisplay {
  public:
    virtual ~ITextDisplay() = default;
    virtual void SetShownText(const std::string& text) = 0;
    // The height the text needs at the display's present width.
    virtual float PreferredHeight() const = 0;
};

class InputField : public Component,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    // A template sets nothing on it yet: the window fills it.
    template <class Table>
    static void BindJsonFields(Table&) {}

    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    // (text so far, index the character goes to, the character) -> the character to add, or 0.
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    const std::string& Text() const { return text_; }
    // Cut to the character limit; value-changed when it differs.
    void SetText(std::string text) { Assign(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }

    // The component on a scene object that shows the text; forgotten when that object goes.
    template <class T>
    requires std::is_base_of_v<Component, T> && std::is_base_of_v<ITextDisplay, T>
    void SetTextComponent(T* display) {
        textObject_ = display != nullptr ? display->Object() : nullptr;
        textDisplay_ = display;
        Show();
    }
    ITextDisplay* TextComponent() const { return textObject_ ? textDisplay_ : nullptr; }
    SceneObject* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(SceneObject* placeholder);

    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool MultiLine() const { return lineType_ != LineType::SingleLine; }
    // 0: no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // Appends a validator to the chain; the id removes it again.
    int AddOnValidateInput(Validator validator);
    void RemoveOnValidateInput(int id);
    // The chain becomes this one validator (none for an empty one).
    void SetOnValidateInput(Validator validator);

    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    bool IsFocused() const { return focused_; }
    // Focuses the field (nothing when not interactable or not active and enabled).
    void ActivateInputField();
    // Ends the edit: end-edit runs once, with the text.
    void DeactivateInputField();
    // The text component's preferred height; 0 without one.
    float PreferredHeight() const;
    // Types the characters as the player would, while focused ("\b" deletes the last one).
    void ProcessTyped(std::string_view utf8);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Update() override;

  protected:
    void OnDisable() override { DeactivateInputField(); }

  private:
    void Assign(std::string text, bool notify);
    bool PassesContentType(char32_t c) const;
    void Show();

    std::string text_;
    ObjectRef textObject_;
    ITextDisplay* textDisplay_ = nullptr;
    ObjectRef placeholder_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    std::vector<std::pair<int, Validator>> validators_;
    int nextValidatorId_ = 1;
};

// The rich-text form: the same editing, its text read as rich text by its display.
class RichInputField : public InputField {
  public:
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

  private:
    bool richText_ = true;
};

}  // namespace tez::platform
