// Buildings: upgrades, their queue and their appointed generals.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqBuildDt {
  public:
    static inline ProgramState<TezJson::JsonData> param{"ReqBuildDt.param", nullptr};

    static void UpLvBuild(std::string_view buildId);
    // index: the work-queue slot.
    static void CanceBuildUpLv(std::string_view buildId, int32_t index);
    // "s2s_check_work_build" with an empty info object: the server settles finished work.
    static void CheckBuild();
    static void SetOfficer(std::string_view buildId, std::string_view genId);
    static void CancelOfficer(std::string_view buildId);
};

}  // namespace tez
