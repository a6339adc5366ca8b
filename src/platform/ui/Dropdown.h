// A drop-down: a list of options and the index of the chosen one. A click opens the list (the
// selection moves to it, so the drop-down is deselected); a pick closes it, sets the value and
// selects the drop-down again, so its object's Select handlers run after every pick, as the
// game's drop-downs rely on. Value-changed runs when the value really changes. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/EventHandlers.h"

namespace tez::platform {

class Dropdown : public Component, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    // The value stays within the new options (0 without any).
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return value_; }
    // Kept within the options; value-changed when it differs.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The chosen option's text; empty without options.
    std::string CaptionText() const;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide() { expanded_ = false; }
    // The player picks an option of the open list: closes it, sets the value, selects the
    // drop-down. Nothing while closed or for an index outside the options.
    void Pick(int index);

    std::function<void(int)> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Set(int value, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    bool interactable_ = true;
    bool expanded_ = false;
};

}  // namespace tez::platform
