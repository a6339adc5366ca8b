/*
 * Reads building levels from the "builds" root and counts upgrades in the "work_builds" queues.
 * GetBuildLvMission adds the two, and a missing root or record counts as 0.
 */
#include "city/base/RBuilds.h"

#include "core/StringUtils.h"
#include "roledata/BuildDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/WorkBuildDicCls.h"

namespace tez {

TezJson::JsonData RBuilds::GetGenBuildSelfAbility(std::string_view) {
    return TezJson::JsonData(TezJson::JsonType::Object);
}

int RBuilds::GetBuildLv(std::string_view buildId) {
    const auto& builds = RoleDataClass::Instance().builds;
    if (!builds) return 0;
    const std::shared_ptr<BuildDicCls> build = builds->Get<BuildDicCls>(buildId);
    return build ? build->lv : 0;
}

int RBuilds::GetBuildLvMission(std::string_view buildId) {
    // A building at level 3 whose id stands twice in the queues gives 5.
    return GetBuildLv(buildId) + RWorkBuilds::GetWorkBuildNum(buildId);
}

int RWorkBuilds::GetWorkBuildNum(std::string_view buildId) {
    const auto& queues = RoleDataClass::Instance().work_builds;
    if (!queues || buildId.empty()) return 0;
    int n = 0;
    for (const auto& [key, node] : *queues) {
        const auto* queue = dynamic_cast<const WorkBuildDicCls*>(node.get());
        // Nodes of another type and queues without works are passed over, so they add nothing to
        // the count.
        if (queue == nullptr || queue->works.empty()) continue;
        const auto ids = StringUtils::GetSplitArr(queue->works, ",", true);
        // Whole ids are compared after the split, so an id that is merely part of a longer one is
        // not counted.
        for (const std::string& id : *ids)
            if (id == buildId) ++n;
    }
    return n;
}

}  // namespace tez
