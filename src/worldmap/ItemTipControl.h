// A small tip: a name (with a level) over an owner's head, "Name" the text and "Icon" the remote
// picture of the template. The owner key "self" shows the player's head, any other key the head
// of that general. Main thread only.
#pragma once

#include <string>

#include "ui/framework/TezControlBase.h"

namespace tez {

class ItemTipControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "ItemTipControl";

    // The level shows one higher than stored: name + " Lv" + (lv + 1).
    void RefTip(const std::string& name, int lv, const std::string& kingID);
    void RefTip(const std::string& name, const std::string& kingID);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
