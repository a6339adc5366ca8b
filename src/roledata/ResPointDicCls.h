// One resource point held by the player (root "resPoints").
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class ResPointDicCls : public DataNode<ResPointDicCls> {
  public:
    // Map of the point
    std::string map_id;
    // City the point belongs to
    std::string city;
    // Resource-point configuration id
    std::string id;
    // Level of the point
    int32_t lv = 0;
    // Index of the point within its city
    int32_t i = 0;
    int32_t gt = 0;
    int32_t t = 0;
    std::string barrier_id;

    static void BindProperties(DataPropertyBuilder<ResPointDicCls>& t) {
        t.Add<&ResPointDicCls::map_id>("map_id")
            .Add<&ResPointDicCls::city>("city")
            .Add<&ResPointDicCls::id>("id")
            .Add<&ResPointDicCls::lv>("lv")
            .Add<&ResPointDicCls::i>("i")
            .Add<&ResPointDicCls::gt>("gt")
            .Add<&ResPointDicCls::t>("t")
            .Add<&ResPointDicCls::barrier_id>("barrier_id");
    }
};

}  // namespace tez
