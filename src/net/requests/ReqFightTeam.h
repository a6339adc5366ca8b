// Commands of teams (generals in slots, king and doctor, vice generals, names, order), soldiers,
// moves on the world map, city attacks and mop-ups, battle progress and results, and stored
// battles. JSON arguments are attached as they are, except StartAttackCity's extra keys, which
// are deep-copied. In the world map's test-demo mode battle results are not sent.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqFightTeam {
  public:
    using JsonData = TezJson::JsonData;

    static inline ProgramState<JsonData> paramJson{"ReqFightTeam.paramJson", nullptr};

    // MapLogic.isLose: the battle board has declared the running battle forfeited; the board
    // installs it. Default false.
    static inline ServiceHook<bool()> isLose{"ReqFightTeam.isLose", [] { return false; }};

    // ---- team composition
    // json: {"genList": [{"id", "pos"}...], "starGenID", "doctorGenID"}.
    static void GenChange(int32_t index, const JsonData& json);
    static void GenIn(int32_t index, std::string_view genId, int32_t pos);
    static void GenInList(int32_t index, const JsonData& genIdList, const JsonData& posList);
    static void GenOut(int32_t index, int32_t pos);
    static void SwapTeamGen(int32_t index0, int32_t pos0, int32_t index1, int32_t pos1);
    static void KingIn(int32_t index, std::string_view genId);
    static void KingOut(int32_t index);
    static void DoctorIn(int32_t index, std::string_view genId);
    static void DoctorOut(int32_t index);
    // pos: the vice or wife slot.
    static void ViceGenIn(std::string_view genId, std::string_view viceGenId, int32_t pos);
    static void ViceGenOut(std::string_view genId, int32_t pos);
    static void GenActive(std::string_view genId);
    static void GenActiveAll();
    static void SwapTeam(int32_t index0, int32_t index1);
    static void ModifyName(int32_t _teamIndex, std::string_view teamName);

    // ---- soldiers
    static void AddSoldier(int32_t index, const JsonData& redifList, const JsonData& specificsRedifList);
    static void AddSoldierOneKey(int32_t index);
    // addType: 1 with the extra-recruitment option, 0 without.
    static void AddSoldierPropPre(int32_t teamIndex, int32_t addType);
    static void AddSoldierProp(int32_t teamIndex, int32_t addType);

    // ---- world map and battles
    static void MovingCity(int32_t _teamIndex, std::string_view _cityID);
    // The four keys, then every key of extraJs (an object, or none) deep-copied in its order; a
    // key that repeats one of the four replaces its value in place.
    static void StartAttackCity(std::string_view _cityID, int32_t _teamIndex, int32_t friendlyUse,
                                int32_t diffRatio, const JsonData& extraJs);
    static void StartMopUp(std::string_view _cityID, int32_t _teamIndex, const JsonData& fightJson,
                           int32_t mopUpTimes);
    static void FightDataUp(const JsonData& FightJson);
    // Nothing in test-demo mode (a warning instead); a victory after the board's forfeit goes out
    // as 0.
    static void SetFightResult(int32_t result, const JsonData& FightJson, bool withdraw);
    static void GetRankWarCityData(std::string_view cityId);
    static void GetRankWarData(std::string_view warKey);
};

}  // namespace tez
