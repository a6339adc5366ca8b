// The recruitment pools of one map card (root "gen_pool", keyed by map card id).
#pragma once

#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/GenPoolMapDicCls.h"

namespace tez {

class GenPoolDicCls : public DataNode<GenPoolDicCls> {
  public:
    // Generals of the copper draw pool
    std::shared_ptr<DataDictionary> copper;
    // Generals of the gold draw pool
    std::shared_ptr<DataDictionary> gold;

    static void BindProperties(DataPropertyBuilder<GenPoolDicCls>& t) {
        t.Map<&GenPoolDicCls::copper, GenPoolMapDicCls>("copper").Map<&GenPoolDicCls::gold, GenPoolMapDicCls>(
            "gold");
    }
};

}  // namespace tez
