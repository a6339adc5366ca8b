// The team-state refresh that the mission timer runs: what it sends to the game server, and when.
#include "teams/base/RFightTeams.h"

#include <gtest/gtest.h>

#include "app/GameTime.h"
#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"
#include "roledata/RoleDataClass.h"
#include "teams/base/TeamsBaseRegistration.h"

namespace tez {
namespace {

using test::Env;
using test::Sent;

// In seconds; the clock call in SetUp takes it multiplied by 1000.
constexpr int64_t kNow = 1'707'537'600;

// Each test starts from the same three teams at a fixed game time, so the working_time values can
// be written as offsets from kNow.
class RFightTeamsStates : public test::RequestLink {
  protected:
    void SetUp() override {
        RequestLink::SetUp();
        GameTime::ReTimeSyns(0, kNow * 1000);
        RoleDataClass::ResetForTests();
        // Team 0 garrisons for 100 s more, team 1's timed state has run out, team 2 is
        // ready.
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"armys": {
            "team0": {"index": 0, "state": 3, "working_time": )" + std::to_string(kNow + 100) +
                                                                        R"(},
            "team1": {"index": 1, "state": 2, "working_time": )" + std::to_string(kNow - 5) +
                                                                        R"(},
            "team2": {"index": 2, "state": 0}}})"),
                                          "");
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        GameTime::ResetForTests();
        RequestLink::TearDown();
    }
    // Moves only the engine clock, which paces the checks; the game time that decides whether a
    // state has run out is set separately through ReTimeSyns.
    static void After(double seconds) { test::FreshEngine::Clock().AdvanceSeconds(seconds); }
};

TEST_F(RFightTeamsStates, ARunOutStateIsReportedAboutOnceASecond) {
    // Team 0 keeps its stored 3 because its end is 100 s ahead, team 1's stored 2 reads as 0
    // because its end is 5 s past, and a null team gives -1.
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(0).get()), 3);
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(1).get()), 0);
    EXPECT_EQ(RFightTeams::GetFtTeamState(nullptr), -1);
    const std::string team1 = Env("c2s_team_state_auto_rf", R"({"t_index":1})");
    const std::string team0 = Env("c2s_team_state_auto_rf", R"({"t_index":0})");
    // The rows run in order on one clock, so each delay adds to the ones before it: 0.5 s, then
    // 0.5 + 0.49 = 0.99 s, then 1.01 s since the check that sent.
    const Sent rows[] = {
        {"the first check after start",
         [] {
             After(1.5);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {team1}},
        {"0.5 s later",
         [] {
             After(0.5);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {}},
        {"0.99 s after the check",
         [] {
             After(0.49);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {}},
        {"1.01 s after it",
         [] {
             // Just 0.02 s after the previous call, yet it sends: a check that came too early must
             // not restart the one-second wait.
             After(0.02);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {team1}},
        {"team 0's garrison ran out meanwhile",
         [] {
             // Game time kNow + 200 is past team 0's end at kNow + 100, so two teams are now due
             // and go out in index order. Team 2, with state 0, is not reported.
             GameTime::ReTimeSyns(0, (kNow + 200) * 1000);
             After(1.01);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {team0, team1}},
    };
    ExpectSent(rows);
}

// The garrison of a resource point is found by the point key in the team's state extra, only
// while the team is in that state; a damaged or missing extra finds nothing.
TEST_F(RFightTeamsStates, AGarrisonIsFoundByItsPointKey) {
    RoleDataClass::Instance().DoRootChildUpdate("armys", TezJson::JsonMapper::ToObject(R"({
        "team3": {"index": 3, "state": 3, "working_time": )" + std::to_string(kNow + 50) +
                                                                                       R"(},
        "team4": {"index": 4, "state": 3, "working_time": )" + std::to_string(kNow + 60) +
                                                                                       R"(}})"));
    // Each value is JSON text inside a JSON string. Team 3's text is cut off and team 2 has none,
    // so the search must get past both to reach team 4.
    RoleDataClass::Instance().DoRootChildUpdate("strings", TezJson::JsonMapper::ToObject(R"({
        "ft_0_state_ext_stateObj": {"value": "{\"K\":\"rp_a\"}"},
        "ft_1_state_ext_stateObj": {"value": "{\"K\":\"rp_b\"}"},
        "ft_3_state_ext_stateObj": {"value": "{\"K\":"},
        "ft_4_state_ext_stateObj": {"value": "{\"K\":\"rp_d\"}"}})"));
    struct Case {
        const char* name;
        const char* key;
        int state;
        int tIndex;  // -1: none found
        int64_t endTime;
    };
    // The key alone is not enough: rp_a asked with state 2 finds nothing because team 0 is in
    // state 3. For a hit, endTime is the team's working_time.
    const Case cases[] = {
        {"team 0 garrisons rp_a", "rp_a", 3, 0, kNow + 100},      {"another state asked", "rp_a", 2, -1, 0},
        {"team 1's state has run out", "rp_b", 3, -1, 0},         {"a damaged extra", "rp_c", 3, -1, 0},
        {"a team past the damaged one", "rp_d", 3, 4, kNow + 60}, {"a key no team holds", "rp_x", 3, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FtTeamStateVal* found = RFightTeams::GetTeamStateVal(c.key, c.state);
        if (c.tIndex < 0) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        // Stops the test on null, since the lines below read through the pointer.
        ASSERT_NE(found, nullptr);
        // A hit is written into this one static object, so a caller must read it before the next
        // lookup overwrites it.
        EXPECT_EQ(found, &RFightTeams::cacheStateVal) << "the one shared answer";
        EXPECT_EQ(found->tIndex, c.tIndex);
        EXPECT_EQ(found->state, c.state);
        EXPECT_EQ(found->stateEndTime, c.endTime);
    }
}

}  // namespace
}  // namespace tez
