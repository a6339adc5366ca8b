/*
 * Checks the exact JSON text of the mission commands, including key order. The info objects live
 * on between calls, so the rows of a table build on one another: a row often follows one that set
 * more keys, to show that nothing stale is sent. Reordering, adding or removing rows can therefore
 * change the expected text of later ones. An empty list of messages means that the call must send
 * nothing.
 */
#include "net/requests/ReqMission.h"

#include <gtest/gtest.h>

#include "net/requests/RefMissPm.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// Removed keys go back at the end, so the key order follows the history of the object.
TEST_F(RequestLink, ReqMissionRefreshKeepsOnlyWhatTheBuilderHolds) {
    // The first row sets a city and a group but no area, and the missing area alone is enough to
    // keep the request from going out.
    const Sent rows[] = {
        {"no area",
         [] { ReqMission::RefreshAreaMission(RefMissPm::Instance().SetCity("c1").SetGroup("g")); },
         {}},
        {"everything",
         [] {
             // Sets all the optional parts at once, so that the next row has something to drop. In
             // this order "group", "cityList" and "missArr" come before "justTimeRelated", which
             // is 1 here and goes back to 0 in the next row without being removed.
             ReqMission::RefreshAreaMission(RefMissPm::Instance()
                                                .SetArea("a1")
                                                .SetCity(std::vector<std::string>{"c1", "c2"})
                                                .SetMiss(std::vector<std::string>{"m1"})
                                                .SetGroup("g1")
                                                .SetTimeRelatedJudge());
         },
         {Env("c2s_rid_mission", R"({"areaList":["a1"],"actType":0,"group":"g1","cityList":["c1","c2"],)"
                                 R"("missArr":["m1"],"justTimeRelated":1})")}},
        {"areas only, after a refresh with cities",
         [] { ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea("a2", "a3")); },
         {Env("c2s_rid_mission", R"({"areaList":["a2","a3"],"actType":0,"justTimeRelated":0})")}},
        {"group and city again",
         [] {
             // The row before left "areaList", "actType" and "justTimeRelated" in the object.
             // "group" and "cityList" are now added behind them, whereas in the full row they
             // stood before "justTimeRelated". The single city "c3" is still sent as an array of
             // one.
             ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea("a1").SetCity("c3").SetGroup("g2"));
         },
         {Env("c2s_rid_mission",
              R"({"areaList":["a1"],"actType":0,"justTimeRelated":0,"group":"g2","cityList":["c3"]})")}},
    };
    ExpectSent(rows);
}

TEST_F(RequestLink, AFirstMissionRefreshWithoutAGroupSendsTheAreas) {
    // Dropping the object forces the refresh to make a new one, which has no "group", "cityList"
    // or "missArr" yet. Leaving out an optional key must work when there is nothing to remove, and
    // the new object must take the area.
    ReqMission::rfPmJs = nullptr;
    const Sent rows[] = {
        {"areas only, first",
         [] { ReqMission::RefreshAreaMission(RefMissPm::Instance().SetArea("a1")); },
         {Env("c2s_rid_mission", R"({"areaList":["a1"],"actType":0,"justTimeRelated":0})")}},
    };
    ExpectSent(rows);
}

// The flag is switched on by a row in the middle of the table, so the rows above it run in normal
// mode and those below in test-demo mode. ReqCompleteMission then sends nothing, even with ids to
// open, while ReqStpCompMission still sends its command.
TEST_F(RequestLink, ReqMissionCompletionsAndTestDemoMode) {
    const Sent rows[] = {
        {"ReqCompleteMission",
         [] { ReqMission::ReqCompleteMission("a1", "m1"); },
         {Env("c2s_rid_mission", R"({"actType":1,"area":"a1","missId":"m1"})")}},
        {"ReqCompleteMission opening others",
         [] {
             // Puts "extOpenArr" into the shared completion object. The next row passes an empty
             // list and must lose the key altogether, not send it as an empty array.
             ReqMission::ReqCompleteMission("a1", "m2", {"m8", "m9"});
         },
         {Env("c2s_rid_mission", R"({"actType":1,"area":"a1","missId":"m2","extOpenArr":["m8","m9"]})")}},
        {"ReqCompleteMission after one that opened others",
         [] { ReqMission::ReqCompleteMission("a2", "m3", {}); },
         {Env("c2s_rid_mission", R"({"actType":1,"area":"a2","missId":"m3"})")}},
        {"ReqStpCompMission",
         [] { ReqMission::ReqStpCompMission("daily", "d1", true); },
         {Env("c2s_rid_mission", R"({"actType":3,"area":"daily","missId":"d1","autoCheckNext":1})")}},
        {"test-demo mode", [] { WorldMapPVESceneBase::isTestDemo = true; }, {}},
        {"ReqCompleteMission in test-demo mode",
         [] { ReqMission::ReqCompleteMission("a1", "m4", {"m5"}); },
         {}},
        {"ReqStpCompMission in test-demo mode",
         [] { ReqMission::ReqStpCompMission("daily", "d2", false); },
         {Env("c2s_rid_mission", R"({"actType":3,"area":"daily","missId":"d2","autoCheckNext":0})")}},
    };
    ExpectSent(rows);
    // Reads back the flag that the table set, so CaseTestDemo is seen to follow the scene's static
    // value.
    EXPECT_TRUE(ReqMission::CaseTestDemo());
}

// Covers the remaining operations, each with its own "actType". The extra reward stands apart
// twice: it has its own command, and its mission key is "miss_id" where the others use "missId".
TEST_F(RequestLink, ReqMissionTheOtherActTypes) {
    const Sent rows[] = {
        {"ReqBatchCompMissList of none", [] { ReqMission::ReqBatchCompMissList("a1", {}, true); }, {}},
        {"ReqBatchCompMissList",
         [] {
             // Two missions go into "missArr" here and one in the next row. That row expects just
             // "m3", so the array is replaced and not appended to.
             ReqMission::ReqBatchCompMissList("a1", {"m1", "m2"}, true);
         },
         {Env("c2s_rid_mission", R"({"actType":4,"area":"a1","missArr":["m1","m2"],"autoCheckNext":1})")}},
        {"ReqBatchCompMissList again",
         [] { ReqMission::ReqBatchCompMissList("a1", {"m3"}, false); },
         {Env("c2s_rid_mission", R"({"actType":4,"area":"a1","missArr":["m3"],"autoCheckNext":0})")}},
        {"ReqAbortMission",
         [] { ReqMission::ReqAbortMission("a1", "m1"); },
         {Env("c2s_rid_mission", R"({"actType":2,"area":"a1","missId":"m1"})")}},
        {"ReqCheckMissionTerms",
         [] { ReqMission::ReqCheckMissionTerms("a1", "m1", "cfg_1", "c1"); },
         {Env("c2s_rid_mission",
              R"({"actType":10,"area":"a1","missId":"m1","cfgMissId":"cfg_1","city":"c1"})")}},
        {"ReqCheckMissionTerms without ids",
         [] { ReqMission::ReqCheckMissionTerms("a1", "m1", "", ""); },
         {Env("c2s_rid_mission", R"({"actType":10,"area":"a1","missId":"m1"})")}},
        {"TryDeleteErrMission",
         [] { ReqMission::TryDeleteErrMission("a2", "m9"); },
         {Env("c2s_rid_mission", R"({"actType":11,"area":"a2","missId":"m9"})")}},
        {"ReqDeleteHideNoCompMissRecord",
         [] { ReqMission::ReqDeleteHideNoCompMissRecord(); },
         {Env("c2s_rid_mission", R"({"actType":12})")}},
        {"ReqGetMissExtraRwd",
         [] { ReqMission::ReqGetMissExtraRwd("a3", "m7"); },
         {Env("c2s_rid_mission_get_ext_rwd", R"({"actType":13,"area":"a3","miss_id":"m7"})")}},
        {"ReqMissionDebug",
         [] { ReqMission::ReqMissionDebug(); },
         {Env("c2s_rid_mission", R"({"actType":-100})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
