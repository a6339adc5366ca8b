// A record of root "stars"; stored, read by no feature.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class StarDicCls : public DataNode<StarDicCls> {
  public:
    std::string id;
    int32_t lv = 0;
    // Creation time (seconds)
    int32_t create_time = 0;
    int32_t exp = 0;

    static void BindProperties(DataPropertyBuilder<StarDicCls>& t) {
        t.Add<&StarDicCls::id>("id")
            .Add<&StarDicCls::lv>("lv")
            .Add<&StarDicCls::create_time>("create_time")
            .Add<&StarDicCls::exp>("exp");
    }
};

}  // namespace tez
