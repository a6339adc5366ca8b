// Rewards as one text line per entry in a fixed set of text slots: every rich-text element
// below the control, inactive ones included, in hierarchy order. Entries beyond the slots are
// not shown; slots beyond the entries are hidden. Main thread only.
#pragma once

#include <vector>

#include "ui/controls/RwdCompBaseControl.h"

namespace tez {

class RichTextControl;

class RwdPreTextListControl : public RwdCompBaseControl {
  public:
    int idNameStyle = 1;
    std::vector<RichTextControl*> textSlots;

    void RefreshUi() override;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("InputDefRwdID",
                static_cast<std::string RwdPreTextListControl::*>(&RwdCompBaseControl::InputDefRwdID))
            .Field("InputDefRwdJsonStr",
                   static_cast<std::string RwdPreTextListControl::*>(&RwdCompBaseControl::InputDefRwdJsonStr))
            .Field("idNameStyle", &RwdPreTextListControl::idNameStyle);
    }

  protected:
    void IntUiFunc() override;
    void DisUiFunc() override { textSlots.clear(); }
};

}  // namespace tez
