// A style class that templates name for an activity list; it adds nothing to the extended control.
#pragma once

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class MGExtendAtvListUIControlStyle0 : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "MGExtendAtvListUIControlStyle0";

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
