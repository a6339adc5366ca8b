/*
 * Value changes all pass through Set, which clamps first and compares after, so a request that
 * clamps to the current value notifies nobody.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"

namespace tez::platform {

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Setting the current value again pulls it into the new list: value 2 with one option left
    // becomes 0 and notifies.
    Set(value_, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text});
    Set(value_, true);
}

std::string Dropdown::CaptionText() const {
    return options_.empty() ? std::string() : options_[static_cast<size_t>(value_)].text;
}

void Dropdown::Set(int value, bool notify) {
    // The empty list is handled apart because clamp needs an upper bound not below the lower one.
    value = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    if (notify && onValueChanged) onValueChanged(value_);
}

void Dropdown::Show() {
    if (expanded_ || !interactable_ || !IsActiveAndEnabled() || options_.empty()) return;
    expanded_ = true;
    // The open list takes the selection.
    if (EventSystem::CurrentSelectedGameObject() == Object()) EventSystem::SetSelectedGameObject(nullptr);
}

void Dropdown::Pick(int index) {
    if (!expanded_ || index < 0 || index >= static_cast<int>(options_.size())) return;
    // Closed before the value is set, so a value-changed callback already sees the list closed.
    expanded_ = false;
    SetValue(index);
    EventSystem::SetSelectedGameObject(Object());
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

}  // namespace tez::platform
