/*
 * Holds a field's text as UTF-8 and edits it at the end from typed input while the field has
 * focus. Update hands the input string to ProcessTyped, which passes each character through the
 * editing keys, the content type, the validators and the limit. Whole values go through Assign
 * instead, which applies only the limit. Both paths call Show before onValueChanged, so a listener
 * finds the display up to date. Lengths and limits count UTF-16 units, not bytes.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace tez::platform {

namespace {

// One code point from UTF-8; a malformed byte reads as U+FFFD and is skipped alone.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    // char may be signed, which would spoil the shifts and comparisons on bytes from 0x80 up.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The top bits of the lead byte give the length: 110 is 2, 1110 is 3, 11110 is 4. A stray
    // continuation byte gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask drops the length bits. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is read afresh as a
            // possible lead.
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Utf16Units(char32_t c) {
    // Code points from U+10000 up take a surrogate pair in UTF-16.
    return c >= 0x10000 ? 2 : 1;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // NextCodePoint moves `at` on by at least one byte, even on malformed text, so the loop ends.
    for (size_t at = 0; at < text.size();) units += Utf16Units(NextCodePoint(text, at));
    return units;
}

// The text cut to at most `limit` UTF-16 units, never inside a character.
std::string CutToUnits(std::string_view text, int limit) {
    int units = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t next = at;
        units += Utf16Units(NextCodePoint(text, next));
        // `at` still marks the start of the character that overflowed. With limit 3, "ab" and an
        // emoji count 1, 2, 4, and "ab" remains.
        if (units > limit) break;
        at = next;
    }
    return std::string(text.substr(0, at));
}

// The start of the last character.
size_t LastCharacterStart(std::string_view text) {
    size_t at = text.size();
    while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) --at;
    // In 61 C3 A9 the loop steps back over A9, and the result is 1, the lead byte C3. Empty text
    // gives 0.
    return at > 0 ? at - 1 : 0;
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void InputField::Assign(std::string text, bool notify) {
    if (characterLimit_ > 0 && Utf16Length(text) > characterLimit_) text = CutToUnits(text, characterLimit_);
    // Compared after the cut, so a longer text that shortens to the current one notifies nobody.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify && onValueChanged) onValueChanged(text_);
}

void InputField::SetPlaceholder(SceneObject* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // The number and code types are single-line by nature.
    if (type == ContentType::IntegerNumber || type == ContentType::DecimalNumber ||
        type == ContentType::Pin || type == ContentType::Alphanumeric || type == ContentType::Name ||
        type == ContentType::EmailAddress || type == ContentType::Password) {
        lineType_ = LineType::SingleLine;
    }
    // Switching to or from Password changes what is displayed though the text stays the same.
    Show();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // A lower limit cuts the present text and reports it; if the text still fits, Assign returns
    // without a call.
    Assign(text_, true);
}

int InputField::AddOnValidateInput(Validator validator) {
    if (!validator) return 0;
    validators_.emplace_back(nextValidatorId_, std::move(validator));
    return nextValidatorId_++;
}

void InputField::RemoveOnValidateInput(int id) {
    // An unknown id, including the 0 returned for an empty validator, removes nothing unless an
    // entry carries it.
    std::erase_if(validators_, [id](const auto& entry) { return entry.first == id; });
}

void InputField::SetOnValidateInput(Validator validator) {
    validators_.clear();
    AddOnValidateInput(std::move(validator));
}

void InputField::ActivateInputField() {
    if (focused_ || !interactable_ || !IsActiveAndEnabled()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the callback, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    focused_ = false;
    if (onEndEdit) onEndEdit(text_);
}

float InputField::PreferredHeight() const {
    const ITextDisplay* display = TextComponent();
    return display != nullptr ? display->PreferredHeight() : 0;
}

bool InputField::PassesContentType(char32_t c) const {
    switch (contentType_) {
        case ContentType::IntegerNumber:
            // Typing adds at the end, so a minus sign can only come first, while the text is
            // empty.
            return IsDigit(c) || (c == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && text_.empty()) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            return c >= 0x80 || IsAsciiLetter(c) || c == ' ' || c == '\'';
        case ContentType::EmailAddress:
            // The range check must precede the cast, which would cut U+0140 down to 0x40 and let
            // it pass as '@'.
            return IsAsciiLetter(c) || IsDigit(c) ||
                   (c < 0x80 && std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) !=
                                    std::string_view::npos);
        default:
            return true;
    }
}

void InputField::ProcessTyped(std::string_view utf8) {
    // Kept to compare at the end: a letter typed and erased within one call reports no change.
    std::string before = text_;
    // Focus is tested for every character because a validator may end the editing midway.
    for (size_t at = 0; at < utf8.size() && focused_;) {
        char32_t c = NextCodePoint(utf8, at);
        if (c == '\b') {
            if (!text_.empty()) text_.erase(LastCharacterStart(text_));
            continue;
        }
        if (c == '\r') c = '\n';
        if (c == '\n' && lineType_ != LineType::MultiLineNewline) {
            DeactivateInputField();
            break;
        }
        if (!PassesContentType(c)) continue;
        for (const auto& [id, validator] : validators_) {
            // Validators run in the order added, each receiving the previous one's result; 0 drops
            // the character and skips the rest.
            c = validator(text_, Utf16Length(text_), c);
            if (c == 0) break;
        }
        if (c == 0) continue;
        // Continues rather than stops, so a later backspace or Enter still counts. With 4 of 5
        // units used, an emoji is dropped but a letter after it fits.
        if (characterLimit_ > 0 && Utf16Length(text_) + Utf16Units(c) > characterLimit_) continue;
        AppendUtf8(text_, c);
    }
    if (text_ == before) return;
    Show();
    if (onValueChanged) onValueChanged(text_);
}

void InputField::Show() {
    if (ITextDisplay* display = TextComponent()) {
        // One star per UTF-16 unit, so an emoji in a password shows as two.
        display->SetShownText(contentType_ == ContentType::Password ? std::string(Utf16Length(text_), '*')
                                                                    : text_);
    }
    if (SceneObject* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnSelect(BaseEventData&) {
    // A click may also select the field; the second activation does nothing, as focus is already
    // set.
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData&) {
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_ && !Input::InputString().empty()) ProcessTyped(Input::InputString());
}

}  // namespace tez::platform
