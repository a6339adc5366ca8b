#include "net/requests/ReqFightTeam.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonData;
using TezJson::JsonMapper;

TEST_F(RequestLink, ReqFightTeamTeamComposition) {
    const JsonData team = JsonMapper::ToObject(R"({"genList":[{"id":"g1","pos":0},{"id":"g4","pos":2}],)"
                                               R"("starGenID":"g1","doctorGenID":""})");
    const JsonData ids = JsonMapper::ToObject(R"(["g1","g2"])");
    const JsonData slots = JsonMapper::ToObject("[0,1]");
    const Sent rows[] = {
        {"GenChange",
         [&] { ReqFightTeam::GenChange(1, team); },
         {Env("c2s_gen_change", R"({"index":1,"json":{"genList":[{"id":"g1","pos":0},{"id":"g4","pos":2}],)"
                                R"("starGenID":"g1","doctorGenID":""}})")}},
        {"GenIn",
         [] { ReqFightTeam::GenIn(0, "g3", 4); },
         {Env("c2s_gen_in", R"({"index":0,"genId":"g3","pos":4})")}},
        {"GenInList",
         [&] { ReqFightTeam::GenInList(2, ids, slots); },
         {Env("c2s_gen_in_list", R"({"index":2,"genIdList":["g1","g2"],"posList":[0,1]})")}},
        {"GenOut", [] { ReqFightTeam::GenOut(2, 1); }, {Env("c2s_gen_out", R"({"index":2,"pos":1})")}},
        {"SwapTeamGen",
         [] { ReqFightTeam::SwapTeamGen(0, 3, 1, 4); },
         {Env("c2s_team_gen_swap", R"({"teamIndex0":0,"teamIndex1":1,"pos0":3,"pos1":4})")}},
        {"KingIn",
         [] { ReqFightTeam::KingIn(1, "g7"); },
         {Env("c2s_king_in", R"({"index":1,"genId":"g7"})")}},
        {"KingOut", [] { ReqFightTeam::KingOut(1); }, {Env("c2s_king_out", R"({"index":1})")}},
        {"DoctorIn",
         [] { ReqFightTeam::DoctorIn(0, "g8"); },
         {Env("c2s_doctor_in", R"({"index":0,"genId":"g8"})")}},
        {"DoctorOut", [] { ReqFightTeam::DoctorOut(0); }, {Env("c2s_doctor_out", R"({"index":0})")}},
        {"ViceGenIn",
         [] { ReqFightTeam::ViceGenIn("g1", "g9", 2); },
         {Env("c2s_gen_vice_in", R"({"genId":"g1","viceGenId":"g9","pos":2})")}},
        {"ViceGenOut",
         [] { ReqFightTeam::ViceGenOut("g1", 2); },
         {Env("c2s_gen_vice_out", R"({"genId":"g1","pos":2})")}},
        {"GenActive", [] { ReqFightTeam::GenActive("g5"); }, {Env("c2s_gen_active", R"({"genId":"g5"})")}},
        {"GenActiveAll", [] { ReqFightTeam::GenActiveAll(); }, {Env("c2s_gen_active_all", "{}")}},
        {"SwapTeam",
         [] { ReqFightTeam::SwapTeam(2, 0); },
         {Env("c2s_team_swap", R"({"teamIndex0":2,"teamIndex1":0})")}},
        {"ModifyName",
         [] { ReqFightTeam::ModifyName(3, "虎豹骑"); },
         {Env("c2s_team_modify_name", R"({"teamIndex":3,"teamName":"虎豹骑"})")}},
    };
    ExpectSent(rows);
}

TEST_F(RequestLink, ReqFightTeamSoldiersLeaveTheCallersListsAlone) {
    JsonData redif = JsonMapper::ToObject("[100,0,50]");
    JsonData specifics = JsonMapper::ToObject("[0,0,10]");
    const Sent rows[] = {
        {"AddSoldier, then the caller changes a list",
         [&] {
             ReqFightTeam::AddSoldier(1, redif, specifics);
             redif.AddInt(7);
         },
         {Env("c2s_army_add_soldier",
              R"({"index":1,"redifList":[100,0,50],"specificsRedifList":[0,0,10]})")}},
        {"KingOut after AddSoldier",
         [] { ReqFightTeam::KingOut(1); },
         {Env("c2s_king_out", R"({"index":1})")}},
        {"AddSoldierOneKey",
         [] { ReqFightTeam::AddSoldierOneKey(0); },
         {Env("c2s_army_add_soldier_one_key", R"({"index":0})")}},
        {"AddSoldierPropPre",
         [] { ReqFightTeam::AddSoldierPropPre(2, 1); },
         {Env("c2s_army_add_soldier_prop_pre", R"({"teamIndex":2,"type":1})")}},
        {"AddSoldierProp",
         [] { ReqFightTeam::AddSoldierProp(2, 0); },
         {Env("c2s_army_add_soldier_prop", R"({"teamIndex":2,"type":0})")}},
    };
    ExpectSent(rows);
    EXPECT_EQ(redif.ToJson(), "[100,0,50,7]");
    EXPECT_EQ(specifics.ToJson(), "[0,0,10]");
}

TEST_F(RequestLink, ReqFightTeamWorldMapAndBattles) {
    const JsonData result = JsonMapper::ToObject(R"({"win":1,"round":7})");
    JsonData extra = JsonMapper::ToObject(R"({"friendlyUse":1,"trick":{"id":"t1"},"extra":[1,2]})");
    const Sent rows[] = {
        {"MovingCity",
         [] { ReqFightTeam::MovingCity(1, "c_wan"); },
         {Env("c2s_team_move", R"({"teamIndex":1,"cityId":"c_wan"})")}},
        {"StartAttackCity without a preview",
         [] { ReqFightTeam::StartAttackCity("c_wan", 1, 0, 0, nullptr); },
         {Env("c2s_attack_city", R"({"cityId":"c_wan","teamIndex":1,"friendlyUse":0,"diffRatio":0})")}},
        // A repeated key takes its place among the four, not a second place.
        {"StartAttackCity with {\"teamIndex\":5}",
         [] { ReqFightTeam::StartAttackCity("c_wan", 1, 0, 0, JsonMapper::ToObject(R"({"teamIndex":5})")); },
         {Env("c2s_attack_city", R"({"cityId":"c_wan","teamIndex":5,"friendlyUse":0,"diffRatio":0})")}},
        {"StartAttackCity with the preview's JSON, changed afterwards",
         [&] {
             ReqFightTeam::StartAttackCity("c_ye", 2, 1, 0, extra);
             extra["trick"].SetString("id", "t2");
             extra["extra"].AddInt(3);
         },
         {Env("c2s_attack_city", R"({"cityId":"c_ye","teamIndex":2,"friendlyUse":1,"diffRatio":0,)"
                                 R"("trick":{"id":"t1"},"extra":[1,2]})")}},
        {"StartMopUp",
         [&] { ReqFightTeam::StartMopUp("c_ye", 0, result, 1); },
         {Env("c2s_battle_mopup",
              R"({"cityId":"c_ye","teamIndex":0,"fightJson":{"win":1,"round":7},"mopUpTimes":1})")}},
        {"FightDataUp",
         [&] { ReqFightTeam::FightDataUp(result); },
         {Env("c2s_battle_data_up", R"({"fightJson":{"win":1,"round":7}})")}},
        {"GetRankWarCityData",
         [] { ReqFightTeam::GetRankWarCityData("c_ye"); },
         {Env("c2s_rank_war", R"({"city":"c_ye"})")}},
        {"GetRankWarData",
         [] { ReqFightTeam::GetRankWarData("w_77"); },
         {Env("c2s_get_war", R"({"warKey":"w_77"})")}},
    };
    ExpectSent(rows);
    // The preview keeps its own values; the copies went into the command.
    EXPECT_EQ(extra.ToJson(), R"({"friendlyUse":1,"trick":{"id":"t2"},"extra":[1,2,3]})");
}

TEST_F(RequestLink, ReqFightTeamResultsAfterAForfeitAndInTestDemoMode) {
    const JsonData fight = JsonMapper::ToObject(R"({"win":1})");
    const Sent rows[] = {
        {"victory",
         [&] { ReqFightTeam::SetFightResult(1, fight, false); },
         {Env("c2s_battle_result", R"({"result":1,"fightJson":{"win":1},"withdraw":0})")}},
        {"the board forfeits the battle", [] { ReqFightTeam::isLose.Install([] { return true; }); }, {}},
        {"victory after the forfeit",
         [&] { ReqFightTeam::SetFightResult(1, fight, false); },
         {Env("c2s_battle_result", R"({"result":0,"fightJson":{"win":1},"withdraw":0})")}},
        {"2 after the forfeit",
         [&] { ReqFightTeam::SetFightResult(2, fight, true); },
         {Env("c2s_battle_result", R"({"result":2,"fightJson":{"win":1},"withdraw":1})")}},
        {"test-demo mode", [] { WorldMapPVESceneBase::isTestDemo = true; }, {}},
        {"result in test-demo mode", [&] { ReqFightTeam::SetFightResult(2, fight, false); }, {}},
        {"other commands in test-demo mode",
         [&] { ReqFightTeam::FightDataUp(fight); },
         {Env("c2s_battle_data_up", R"({"fightJson":{"win":1}})")}},
    };
    ExpectSent(rows);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "调试模式不提交战斗结果！！"), 1);
}

}  // namespace
}  // namespace tez
