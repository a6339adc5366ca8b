// Data of the common activities (root "common_atv_data").
#pragma once

#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/WorldBossDicCls.h"

namespace tez {

class CommonAtvDtCls : public DataNode<CommonAtvDtCls> {
  public:
    // One entry per world-boss activity, keyed "world_boss_obj_v1_{0}_{1}" with the mission area and the
    // mission id
    std::shared_ptr<DataDictionary> world_bosses;

    static void BindProperties(DataPropertyBuilder<CommonAtvDtCls>& t) {
        t.Map<&CommonAtvDtCls::world_bosses, WorldBossDicCls>("world_bosses");
    }
};

}  // namespace tez
