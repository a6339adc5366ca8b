// One world-boss activity, keyed "world_boss_obj_v1_{0}_{1}" with mission area and id.
#pragma once

#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"
#include "roledata/WorldBossRoleDicCls.h"

namespace tez {

class WorldBossDicCls : public DataNode<WorldBossDicCls> {
  public:
    // Results per role, keyed by role id as decimal text
    std::shared_ptr<DataDictionary> role_obj;
    // Key "role_list_t": change stamp of the ranking list
    std::shared_ptr<DataDictionary> ints;
    // Key "role_list_json": JSON array of role ids in ranking order
    std::shared_ptr<DataDictionary> strings;

    static void BindProperties(DataPropertyBuilder<WorldBossDicCls>& t) {
        t.Map<&WorldBossDicCls::role_obj, WorldBossRoleDicCls>("role_obj")
            .Map<&WorldBossDicCls::ints, IntDicCls>("ints")
            .Map<&WorldBossDicCls::strings, StringDicCls>("strings");
    }
};

}  // namespace tez
