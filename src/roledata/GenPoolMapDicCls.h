// One general in a recruitment pool.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class GenPoolMapDicCls : public DataNode<GenPoolMapDicCls> {
  public:
    std::string id;
    // Time stamp; the card list shows pool generals ordered by `time`, newest first
    int32_t time = 0;

    static void BindProperties(DataPropertyBuilder<GenPoolMapDicCls>& t) {
        t.Add<&GenPoolMapDicCls::id>("id").Add<&GenPoolMapDicCls::time>("time");
    }
};

}  // namespace tez
