// One role's result against a world boss, keyed by role id.
#pragma once

#include <cstdint>

#include "roledata/DataBase.h"

namespace tez {

class WorldBossRoleDicCls : public DataNode<WorldBossRoleDicCls> {
  public:
    int64_t role_id = 0;
    int32_t win_times = 0;
    int32_t fail_times = 0;
    // Time stamp of the result
    int64_t t = 0;
    // Rank index from 0
    int32_t index = 0;

    static void BindProperties(DataPropertyBuilder<WorldBossRoleDicCls>& t) {
        t.Add<&WorldBossRoleDicCls::role_id>("role_id")
            .Add<&WorldBossRoleDicCls::win_times>("win_times")
            .Add<&WorldBossRoleDicCls::fail_times>("fail_times")
            .Add<&WorldBossRoleDicCls::t>("t")
            .Add<&WorldBossRoleDicCls::index>("index");
    }
};

}  // namespace tez
