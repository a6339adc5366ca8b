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

constexpr int64_t kNow = 1'707'537'600;

class RFightTeamsStates : public test::RequestLink {
  protected:
    void SetUp() override {
        RequestLink::SetUp();
        ResetTeamsBaseForTests();
        GameTime::ReTimeSyns(0, kNow * 1000);
        RoleDataClass::ResetForTests();
        // Team 0 garrisons for 100 s more, team 1's timed state has run out, team 2 is
        // ready.
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"armys": {
            "team0": {"index": 0, "state": 3, "working_time": )" + std::to_string(kNow + 100) + R"(},
            "team1": {"index": 1, "state": 2, "working_time": )" + std::to_string(kNow - 5) + R"(},
            "team2": {"index": 2, "state": 0}}})"), "");
    }
    void TearDown() override {
        ResetTeamsBaseForTests();
        RoleDataClass::ResetForTests();
        GameTime::ResetForTests();
        RequestLink::TearDown();
    }
    static void After(double seconds) { test::FreshEngine::Clock().AdvanceSeconds(seconds); }
};

TEST_F(RFightTeamsStates, ARunOutStateIsReportedAboutOnceASecond) {
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(0).get()), 3);
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(1).get()), 0);
    EXPECT_EQ(RFightTeams::GetFtTeamState(nullptr), -1);
    const std::string team1 = Env("c2s_team_state_auto_rf", R"({"t_index":1})");
    const std::string team0 = Env("c2s_team_state_auto_rf", R"({"t_index":0})");
    const Sent rows[] = {
        {"the first check after start", [] { After(1.5); RFightTeams::CheckFightSateTimeFunc(); }, {team1}},
        {"0.5 s later", [] { After(0.5); RFightTeams::CheckFightSateTimeFunc(); }, {}},
        {"0.99 s after the check", [] { After(0.49); RFightTeams::CheckFightSateTimeFunc(); }, {}},
        {"1.01 s after it", [] { After(0.02); RFightTeams::CheckFightSateTimeFunc(); }, {team1}},
        {"team 0's garrison ran out meanwhile",
         [] {
             GameTime::ReTimeSyns(0, (kNow + 200) * 1000);
             After(1.01);
             RFightTeams::CheckFightSateTimeFunc();
         },
         {team0, team1}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
