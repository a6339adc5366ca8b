// The rich drop-down element: a pick changes it only when the window confirms it. When the
// drop-down becomes the selected object (after every pick from its list) a value other than the
// confirmed one (`lastIndex`, -1 at first) goes through the click router to the window's
// "<objName>_DropSelectFun" handler (or a control's around it); a refusal, or no handler or
// window, puts the value back to `lastIndex`.
#pragma once

#include "platform/ui/Dropdown.h"
#include "platform/ui/EventHandlers.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class RichDropdownControl : public TezUIBase, public platform::ISelectHandler {
  public:
    int lastIndex = -1;

    platform::Dropdown* tMP_Dropdown();
    // Sets the value without asking the window; the next selection event asks.
    void SetSelect(int index);
    void OnSelect(platform::BaseEventData& eventData) override;

    // No template fields: the confirmed choice starts at -1.
    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    platform::Dropdown* dropdown_ = nullptr;
};

}  // namespace tez
