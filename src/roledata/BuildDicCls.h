// One building of the inner city (root "builds", keyed by building id); `lv` below 1 is not
// built.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class BuildDicCls : public DataNode<BuildDicCls> {
  public:
    std::string id;
    // Level; a record with `lv` below 1 counts as not built (readers answer no building and level 0)
    int32_t lv = 0;
    std::string genId;
    int32_t gen_time = 0;

    static void BindProperties(DataPropertyBuilder<BuildDicCls>& t) {
        t.Add<&BuildDicCls::id>("id")
            .Add<&BuildDicCls::lv>("lv")
            .Add<&BuildDicCls::genId>("genId")
            .Add<&BuildDicCls::gen_time>("gen_time");
    }
};

}  // namespace tez
