#include "net/requests/ReqFightTeam.h"

#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "net/requests/ReqInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

template <class... KeyValues>
void Put(std::string_view cmd, const KeyValues&... keyValues) {
    ReqInfo::Put(cmd, ReqFightTeam::paramJson, keyValues...);
}

}  // namespace

void ReqFightTeam::GenChange(int32_t index, const JsonData& json) {
    Put("c2s_gen_change", "index", index, "json", json);
}

void ReqFightTeam::GenIn(int32_t index, std::string_view genId, int32_t pos) {
    Put("c2s_gen_in", "index", index, "genId", genId, "pos", pos);
}

void ReqFightTeam::GenInList(int32_t index, const JsonData& genIdList, const JsonData& posList) {
    Put("c2s_gen_in_list", "index", index, "genIdList", genIdList, "posList", posList);
}

void ReqFightTeam::GenOut(int32_t index, int32_t pos) {
    Put("c2s_gen_out", "index", index, "pos", pos);
}

void ReqFightTeam::SwapTeamGen(int32_t index0, int32_t pos0, int32_t index1, int32_t pos1) {
    Put("c2s_team_gen_swap", "teamIndex0", index0, "teamIndex1", index1, "pos0", pos0, "pos1", pos1);
}

void ReqFightTeam::KingIn(int32_t index, std::string_view genId) {
    Put("c2s_king_in", "index", index, "genId", genId);
}
void ReqFightTeam::KingOut(int32_t index) {
    Put("c2s_king_out", "index", index);
}
void ReqFightTeam::DoctorIn(int32_t index, std::string_view genId) {
    Put("c2s_doctor_in", "index", index, "genId", genId);
}
void ReqFightTeam::DoctorOut(int32_t index) {
    Put("c2s_doctor_out", "index", index);
}

void ReqFightTeam::ViceGenIn(std::string_view genId, std::string_view viceGenId, int32_t pos) {
    Put("c2s_gen_vice_in", "genId", genId, "viceGenId", viceGenId, "pos", pos);
}

void ReqFightTeam::ViceGenOut(std::string_view genId, int32_t pos) {
    Put("c2s_gen_vice_out", "genId", genId, "pos", pos);
}
void ReqFightTeam::GenActive(std::string_view genId) {
    Put("c2s_gen_active", "genId", genId);
}
void ReqFightTeam::GenActiveAll() {
    Put("c2s_gen_active_all");
}

void ReqFightTeam::SwapTeam(int32_t index0, int32_t index1) {
    Put("c2s_team_swap", "teamIndex0", index0, "teamIndex1", index1);
}

void ReqFightTeam::ModifyName(int32_t _teamIndex, std::string_view teamName) {
    Put("c2s_team_modify_name", "teamIndex", _teamIndex, "teamName", teamName);
}

void ReqFightTeam::AddSoldier(int32_t index, const JsonData& redifList, const JsonData& specificsRedifList) {
    Put("c2s_army_add_soldier", "index", index, "redifList", redifList, "specificsRedifList",
        specificsRedifList);
}

void ReqFightTeam::AddSoldierOneKey(int32_t index) {
    Put("c2s_army_add_soldier_one_key", "index", index);
}

void ReqFightTeam::AddSoldierPropPre(int32_t teamIndex, int32_t addType) {
    Put("c2s_army_add_soldier_prop_pre", "teamIndex", teamIndex, "type", addType);
}

void ReqFightTeam::AddSoldierProp(int32_t teamIndex, int32_t addType) {
    Put("c2s_army_add_soldier_prop", "teamIndex", teamIndex, "type", addType);
}

void ReqFightTeam::MovingCity(int32_t _teamIndex, std::string_view _cityID) {
    Put("c2s_team_move", "teamIndex", _teamIndex, "cityId", _cityID);
}

void ReqFightTeam::StartAttackCity(std::string_view _cityID, int32_t _teamIndex, int32_t friendlyUse,
                                   int32_t diffRatio, const JsonData& extraJs) {
    auto& info = ReqInfo::Emptied(paramJson);
    ReqInfo::Write(info, "cityId", _cityID, "teamIndex", _teamIndex, "friendlyUse", friendlyUse, "diffRatio",
                   diffRatio);
    if (extraJs && extraJs.IsObject()) {
        // Copied, so that the preview's later changes never reach a command.
        for (const auto& m : extraJs.Members()) {
            info.SetJsonData(m.key.View(), TezJson::JsonObjectUtils::Clone(m.value));
        }
    }
    ReqInfo::Send("c2s_attack_city", info);
}

void ReqFightTeam::StartMopUp(std::string_view _cityID, int32_t _teamIndex, const JsonData& fightJson,
                              int32_t mopUpTimes) {
    Put("c2s_battle_mopup", "cityId", _cityID, "teamIndex", _teamIndex, "fightJson", fightJson, "mopUpTimes",
        mopUpTimes);
}

void ReqFightTeam::FightDataUp(const JsonData& FightJson) {
    Put("c2s_battle_data_up", "fightJson", FightJson);
}

void ReqFightTeam::SetFightResult(int32_t result, const JsonData& FightJson, bool withdraw) {
    if (WorldMapPVESceneBase::isTestDemo) {
        Logger::Warning("调试模式不提交战斗结果！！");
        return;
    }
    if (result == 1 && isLose()) result = 0;
    Put("c2s_battle_result", "result", result, "fightJson", FightJson, "withdraw", ReqInfo::Bit(withdraw));
}

void ReqFightTeam::GetRankWarCityData(std::string_view cityId) {
    Put("c2s_rank_war", "city", cityId);
}
void ReqFightTeam::GetRankWarData(std::string_view warKey) {
    Put("c2s_get_war", "warKey", warKey);
}

}  // namespace tez
