// A named text (roots "strings", "copy_strings" and the nodes' "strings" maps); some keys hold
// JSON text that the readers parse on demand.
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class StringDicCls : public DataNode<StringDicCls> {
  public:
    std::string value;

    static void BindProperties(DataPropertyBuilder<StringDicCls>& t) { t.Add<&StringDicCls::value>("value"); }
};

}  // namespace tez
