// One running affair of a general (root "gen_affairs", keyed by the general's id).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class GenAffairDicCls : public DataNode<GenAffairDicCls> {
  public:
    // Affair type (configuration of affairs)
    int32_t af_type = 0;
    // General doing it
    std::string gen_id;
    // Start time (seconds)
    int32_t ct = 0;
    int32_t et = 0;
    // Result text of the affair, by type (below)
    std::string par_s0;
    // Result number of the affair, by type (below)
    int32_t par_i0 = 0;

    static void BindProperties(DataPropertyBuilder<GenAffairDicCls>& t) {
        t.Add<&GenAffairDicCls::af_type>("af_type")
            .Add<&GenAffairDicCls::gen_id>("gen_id")
            .Add<&GenAffairDicCls::ct>("ct")
            .Add<&GenAffairDicCls::et>("et")
            .Add<&GenAffairDicCls::par_s0>("par_s0")
            .Add<&GenAffairDicCls::par_i0>("par_i0");
    }
};

}  // namespace tez
