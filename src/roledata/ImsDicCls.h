// Period statistics of one configured set (root "ims", keyed by the set's mission id).
#pragma once

#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/ImsStatDicCls.h"

namespace tez {

class ImsDicCls : public DataNode<ImsDicCls> {
  public:
    // Statistics keyed by statistic key
    std::shared_ptr<DataDictionary> imsStats;

    static void BindProperties(DataPropertyBuilder<ImsDicCls>& t) {
        t.Map<&ImsDicCls::imsStats, ImsStatDicCls>("imsStats");
    }
};

}  // namespace tez
