#include "net/requests/ReqBuildDt.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqBuildDt::UpLvBuild(std::string_view buildId) {
    ReqInfo::Put("c2s_build_up", param, "buildId", buildId);
}

void ReqBuildDt::CanceBuildUpLv(std::string_view buildId, int32_t index) {
    ReqInfo::Put("c2s_build_up_cancel", param, "buildId", buildId, "index", index);
}

void ReqBuildDt::CheckBuild() {
    ReqInfo::Put("s2s_check_work_build", param);
}

void ReqBuildDt::SetOfficer(std::string_view buildId, std::string_view genId) {
    ReqInfo::Put("c2s_build_appoint", param, "buildId", buildId, "genId", genId);
}

void ReqBuildDt::CancelOfficer(std::string_view buildId) {
    ReqInfo::Put("c2s_build_appoint_cancel", param, "buildId", buildId);
}

}  // namespace tez
