// The upgrade queue of one kind of building work (root "work_builds", keyed by work type).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class WorkBuildDicCls : public DataNode<WorkBuildDicCls> {
  public:
    std::string key;
    int32_t workType = 0;
    // Comma-separated building ids: the first is being upgraded now, the others wait in order
    std::string works;
    // Start (seconds) of the current upgrade
    int32_t start_time = 0;
    // End (seconds) of the current upgrade, after speed-ups
    int32_t end_time = 0;
    // End of the current upgrade as first set
    int32_t end_timeInit = 0;
    std::string ext_info;

    static void BindProperties(DataPropertyBuilder<WorkBuildDicCls>& t) {
        t.Add<&WorkBuildDicCls::key>("key")
            .Add<&WorkBuildDicCls::workType>("workType")
            .Add<&WorkBuildDicCls::works>("works")
            .Add<&WorkBuildDicCls::start_time>("start_time")
            .Add<&WorkBuildDicCls::end_time>("end_time")
            .Add<&WorkBuildDicCls::end_timeInit>("end_timeInit")
            .Add<&WorkBuildDicCls::ext_info>("ext_info");
    }
};

}  // namespace tez
