// A named JSON text of root "json_strings"; stored, read by no feature.
#pragma once

#include <string>

#include "roledata/DataBase.h"

namespace tez {

class JsonStringDicCls : public DataNode<JsonStringDicCls> {
  public:
    std::string value;

    static void BindProperties(DataPropertyBuilder<JsonStringDicCls>& t) {
        t.Add<&JsonStringDicCls::value>("value");
    }
};

}  // namespace tez
