#include "net/requests/ReqBuildDt.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqBuildDtBuildingsAndTheirOfficers) {
    const Sent rows[] = {
        {"UpLvBuild",
         [] { ReqBuildDt::UpLvBuild("b_farm"); },
         {Env("c2s_build_up", R"({"buildId":"b_farm"})")}},
        {"CanceBuildUpLv",
         [] { ReqBuildDt::CanceBuildUpLv("b_farm", 1); },
         {Env("c2s_build_up_cancel", R"({"buildId":"b_farm","index":1})")}},
        // The one command without the "c2s_" prefix, and an empty info object rather than none.
        {"CheckBuild", [] { ReqBuildDt::CheckBuild(); }, {Env("s2s_check_work_build", "{}")}},
        {"SetOfficer",
         [] { ReqBuildDt::SetOfficer("b_mine", "g12"); },
         {Env("c2s_build_appoint", R"({"buildId":"b_mine","genId":"g12"})")}},
        {"CancelOfficer",
         [] { ReqBuildDt::CancelOfficer("b_mine"); },
         {Env("c2s_build_appoint_cancel", R"({"buildId":"b_mine"})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
